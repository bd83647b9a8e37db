/*
 * Swaps the tutorial panel's body text as player one changes input device, and fades the panel in
 * and out. Show stores the keys, picks the text and subscribes UpdateText to the input manager's
 * change event; HideFade, Hide and OnDestroy unsubscribe through Follow. m_showing drops as soon
 * as a fade-out starts, so a panel still fading already counts as hidden and can be shown again.
 */
#include "ui/screens/tutorial/TutorialTextTips.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/screens/tutorial/TutorialFade.h"
#include "input/InputManager.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"

namespace Vitrel::Tutorial {

namespace {
ActiveInputType PlayerOneInputType() {
    // A lookup with find leaves the shared map unchanged; without an entry for player 0 the kind
    // reads as None.
    auto it = Input::InputManager::LastActiveInputType.find(0);
    return it == Input::InputManager::LastActiveInputType.end() ? ActiveInputType::None : it->second;
}
bool Has(ActiveInputType type, ActiveInputType bit) { return (static_cast<int>(type) & static_cast<int>(bit)) != 0; }
}  // namespace

float TutorialTextTips::Alpha() const { return m_canvasGroup ? m_canvasGroup->alpha() : 0.0f; }

const std::string& TutorialTextTips::BodyKey(ActiveInputType type) const {
    const bool controller = Has(type, ActiveInputType::Controller), keyboard = Has(type, ActiveInputType::Keyboard);
    // The pair is tested first because each single test below would also match it. Both bits give
    // the keyboard key, Keyboard alone the mouse key, neither the pointer key.
    if (controller && keyboard) return m_keyboardTextKey;
    if (controller) return m_controllerTextKey;
    if (keyboard) return m_mouseTextKey;
    return m_pointerTextKey;
}

void TutorialTextTips::Show(const std::string& pointerTextKey, const std::string& pointerTitleKey,
                            const std::string& controllerTextKey, const std::string& mouseTextKey,
                            const std::string& keyboardTextKey) {
    m_pointerTextKey = pointerTextKey;
    m_pointerTitleKey = pointerTitleKey;
    m_controllerTextKey = controllerTextKey;
    m_mouseTextKey = mouseTextKey;
    m_keyboardTextKey = keyboardTextKey;
    UpdateText(PlayerOneInputType());
    // A repeat call ends here with its new texts in place, without a second fade.
    if (m_showing) return;
    Follow(true);
    m_showing = true;
    gameObject()->SetActive(true);
    FadeTo(1.0f, false);
}

void TutorialTextTips::UpdateText(ActiveInputType activeInputType) {
    if (m_title) m_title->SetText(m_pointerTitleKey);
    if (m_text) m_text->SetText(BodyKey(activeInputType));
}

void TutorialTextTips::HideFade() {
    m_showing = false;
    Follow(false);
    FadeTo(0.0f, true);
}

void TutorialTextTips::Hide() {
    m_showing = false;
    // A fade still running could write alpha again after it is set to 0 below.
    if (m_fadeTween) m_fadeTween->Kill();
    m_fadeTween = nullptr;
    if (m_canvasGroup) m_canvasGroup->SetAlpha(0.0f);
    gameObject()->SetActive(false);
    Follow(false);
}

void TutorialTextTips::Follow(bool follow) {
    // Keeps Add and Remove paired: Hide after HideFade removes nothing twice.
    if (follow == m_following) return;
    m_following = follow;
    const Base::Event<ActiveInputType>::Handler handler(this, &TutorialTextTips::UpdateText);
    if (follow)
        Input::InputManager::OnActiveInputTypeChanged.Add(handler);
    else
        Input::InputManager::OnActiveInputTypeChanged.Remove(handler);
}

void TutorialTextTips::FadeTo(float alpha, bool hideAtEnd) {
    FadeOnRealTime(m_fadeTween, m_canvasGroup, alpha, FadeDuration, this, hideAtEnd);
}

// The event outlives the panel and must not keep a handler to it.
void TutorialTextTips::OnDestroy() { Follow(false); }

void TutorialTextTips::RegisterContentType() {
    Engine::ContentType<TutorialTextTips>("Vitrel.Tutorial.TutorialTextTips")
        .Field("m_canvasGroup", &TutorialTextTips::m_canvasGroup)
        .Field("m_title", &TutorialTextTips::m_title)
        .Field("m_text", &TutorialTextTips::m_text);
}

}  // namespace Vitrel::Tutorial
