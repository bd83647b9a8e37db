#pragma once
// A native alert dialog with up to three buttons. The platform answers by
// sending "OnAlertResponse" with the pressed button's index as text to the
// alert's listener object ("AlertViewListener_<n>", a child of the caller's
// object), whose AlertViewEventsComponent hands it back here.
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/platform/JavaValue.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Engine {
class GameObject;
}

namespace Corvane::Core {

class AlertView;

class IAlertViewPlatform {
public:
    virtual ~IAlertViewPlatform() = default;
    virtual void Initialise(const std::string& messageReceiver) = 0;
    virtual void Show(const std::string& title, const std::string& message, const std::optional<std::string>& button0,
                      const std::optional<std::string>& button1, const std::optional<std::string>& button2,
                      bool displayAlways) = 0;
    virtual bool IsVisible() = 0;
    virtual void Hide() = 0;
};

// "com.corvane.AlertView" through the Java bridge; releases its Java object
// when destroyed.
class AlertViewPlatform_Android final : public IAlertViewPlatform {
public:
    static constexpr const char* JavaClass = "com.corvane.AlertView";

    void Initialise(const std::string& messageReceiver) override;
    void Show(const std::string& title, const std::string& message, const std::optional<std::string>& button0,
              const std::optional<std::string>& button1, const std::optional<std::string>& button2,
              bool displayAlways) override;
    bool IsVisible() override;
    void Hide() override;

private:
    Engine::JavaObject m_javaObject;
};

// Other platforms: shows nothing, never visible.
class AlertViewPlatform_Stub final : public IAlertViewPlatform {
public:
    void Initialise(const std::string&) override {}
    void Show(const std::string&, const std::string&, const std::optional<std::string>&,
              const std::optional<std::string>&, const std::optional<std::string>&, bool) override {}
    bool IsVisible() override { return false; }
    void Hide() override {}
};

class AlertViewEventsComponent : public Engine::Component {
public:
    static constexpr const char* AlertResponseMessage = "OnAlertResponse";

    void Awake() override;
    // The alert this listener answers; null once the alert has gone.
    Corvane::Core::AlertView* AlertView() const { return m_alertView; }
    void SetAlertView(Corvane::Core::AlertView* alertView) { m_alertView = alertView; }

    // The platform's answer: a decimal button index. Any other text is
    // taken as an unrecognised code.
    void OnAlertResponse(const std::string& response);

private:
    Corvane::Core::AlertView* m_alertView = nullptr;
};

class AlertView {
public:
    static int AlertViewCategory();

    // The listener is made under parentObject (a root object when null).
    explicit AlertView(Engine::GameObject* parentObject);
    ~AlertView();
    AlertView(const AlertView&) = delete;
    AlertView& operator=(const AlertView&) = delete;

    void Show(const std::string& title, const std::string& message, const std::string& button0);
    void Show(const std::string& title, const std::string& message, const std::string& button0,
              const std::string& button1);
    void Show(const std::string& title, const std::string& message, const std::string& button0,
              const std::string& button1, const std::string& button2);
    // One button, displayed even when the platform would otherwise skip it.
    void ShowAlways(const std::string& title, const std::string& message, const std::string& button0);
    bool IsVisible();
    void Hide();

    // Raises ButtonPressed for 0 to 2; logs any other code.
    void OnResponseCode(int responseCode);

    Engine::GameObject* SceneObject() const { return m_sceneObject.get(); }

    Base::Event<int> ButtonPressed;
    static int s_alertViewCount;

private:
    std::unique_ptr<IAlertViewPlatform> m_alertView;
    Engine::Ref<Engine::GameObject> m_sceneObject;
    Engine::Ref<AlertViewEventsComponent> m_component;
};

}  // namespace Corvane::Core
