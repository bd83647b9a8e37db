#pragma once
// The tutorial's text panel: a title and a body whose key follows player
// one's input kind (touch, controller, mouse or keyboard) while shown.
// Faded in and out on real time.
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "engine/runtime/Component.h"
#include "shell/startup/IInputManager.h"

namespace Engine {
class CanvasGroup;
class Tween;
}  // namespace Engine

namespace Vitrel::UI {
class VitrelLocaliseSmartText;
}

namespace Vitrel::Tutorial {

class TutorialTextTips : public Engine::Cloneable<TutorialTextTips> {
public:
    static constexpr float FadeDuration = 0.5f;

    // Stores the keys and shows their texts; fades in and starts following
    // input-kind changes only when not showing already.
    void Show(const std::string& pointerTextKey, const std::string& pointerTitleKey, const std::string& controllerTextKey,
              const std::string& mouseTextKey, const std::string& keyboardTextKey);
    // The title, and the body key the Controller and Keyboard bits pick.
    void UpdateText(ActiveInputType activeInputType);
    void HideFade();
    void Hide();
    bool IsShowing() const { return m_showing; }
    float Alpha() const;
    // The body key for an input kind.
    const std::string& BodyKey(ActiveInputType activeInputType) const;

    void OnDestroy() override;

    static void RegisterContentType();

    Engine::CanvasGroup* m_canvasGroup = nullptr;
    UI::VitrelLocaliseSmartText* m_title = nullptr;
    UI::VitrelLocaliseSmartText* m_text = nullptr;

private:
    void Follow(bool follow);
    void FadeTo(float alpha, bool hideAtEnd);

    std::string m_pointerTitleKey, m_pointerTextKey, m_controllerTextKey, m_mouseTextKey, m_keyboardTextKey;
    std::shared_ptr<Engine::Tween> m_fadeTween;
    bool m_showing = false;
    bool m_following = false;
};

}  // namespace Vitrel::Tutorial
