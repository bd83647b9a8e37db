#pragma once
// An in-app web page with a close control, shown by the platform over the
// game. The platform answers with "OnWebViewLoaded", "OnWebViewError"
// (with an error text) and "OnWebViewClosed" sent to the view's listener
// object ("WebViewListener_<n>", kept across scene loads until Dispose).
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/platform/JavaValue.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Corvane::Core {

class WebView;

class IWebViewPlatform {
public:
    virtual ~IWebViewPlatform() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void ScrollEnabled(bool enabled) = 0;
    virtual void Dispose() = 0;
};

// "com.corvane.web.WebView" through the Java bridge.
class WebView_Android final : public IWebViewPlatform {
public:
    static constexpr const char* JavaClass = "com.corvane.web.WebView";

    WebView_Android(const std::string& listenerName, const std::string& closeText, Engine::Vector2 hitboxProportion,
                    bool useOverlayHitbox);
    void Show() override;
    void Hide() override;
    void Load(const std::string& url) override;
    void ScrollEnabled(bool) override {}
    void Dispose() override { m_javaObject = {}; }

private:
    Engine::JavaObject m_javaObject;
};

class WebView_Stub final : public IWebViewPlatform {
public:
    void Show() override {}
    void Hide() override {}
    void Load(const std::string&) override {}
    void ScrollEnabled(bool) override {}
    void Dispose() override {}
};

class WebViewEventsComponent : public Engine::Component {
public:
    static constexpr const char* WebViewLoadedMessage = "OnWebViewLoaded";
    static constexpr const char* WebViewErrorMessage = "OnWebViewError";
    static constexpr const char* WebViewClosedMessage = "OnWebViewClosed";
    static int WebViewCategory();

    void Awake() override;
    Corvane::Core::WebView* WebView() const { return m_webView; }
    void SetWebView(Corvane::Core::WebView* webView) { m_webView = webView; }

private:
    Corvane::Core::WebView* m_webView = nullptr;
};

class WebView {
public:
    static constexpr Engine::Vector2 DefaultLandscapeHitbox{0.25f, 0.5f};
    static constexpr Engine::Vector2 DefaultPortraitHitbox{1.0f, 0.33333334f};

    // closeButtonFilename is accepted for the other platforms' sake and not
    // used. The hitbox proportion is the landscape one on a screen wider
    // than tall, else the portrait one.
    explicit WebView(const std::string& closeButtonFilename, const std::string& closeText = "",
                     bool useOverlayHitbox = false,
                     std::optional<Engine::Vector2> landscapeHitboxScreenProportion = std::nullopt,
                     std::optional<Engine::Vector2> portraitHitboxScreenProportion = std::nullopt);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    void Show();
    void Hide();
    void Load(const std::string& url);
    void ScrollEnabled(bool enabled);
    // Releases the platform view and destroys the listener. Idempotent.
    void Dispose();

    bool Closed() const { return m_closed; }
    bool Loaded() const { return m_loaded; }

    // Called by the listener.
    void OnLoaded(bool success);
    void OnClosed();

    Engine::GameObject* SceneObject() const { return m_sceneObject.get(); }

    Base::Event<bool> WebViewLoaded;
    Base::Event<> WebViewClosed;
    static int s_webViewCount;

private:
    std::unique_ptr<IWebViewPlatform> m_webview;
    Engine::Ref<Engine::GameObject> m_sceneObject;
    Engine::Ref<WebViewEventsComponent> m_component;
    bool m_closed = false;
    bool m_loaded = false;
};

}  // namespace Corvane::Core
