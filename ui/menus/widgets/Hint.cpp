/*
 * Shows and hides a hint label, at once or by tweening its canvas group's alpha. One tween slot
 * serves both fades, and each fade stops the previous one before starting its own.
 */
#include "ui/menus/widgets/Hint.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Vitrel::UI::Components {

void Hint::SetAlpha(float alpha) {
    if (m_canvasGroup) m_canvasGroup->SetAlpha(alpha);
}

void Hint::StopFade() {
    if (m_tween) m_tween->Kill(false);
    m_tween.reset();
}

void Hint::Initialize(const std::shared_ptr<Data::IUIItemData>& data, bool show) {
    if (!data) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(show);
    SetAlpha(show ? 1.0f : 0.0f);
    if (m_localiseSmartText) m_localiseSmartText->SetText(data->LocalisedText());
}

void Hint::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
    SetAlpha(isActive ? 1.0f : 0.0f);
}

void Hint::ShowFadeIn(float duration) {
    // A fade-out left running would pull the alpha down and deactivate the object when it
    // completed.
    StopFade();
    gameObject()->SetActive(true);
    // With no canvas group there is nothing to fade, so the hint simply appears.
    if (!m_canvasGroup) return;
    // The tween's callbacks hold this reference rather than the hint, and test it on each use
    // because the group may be destroyed during the fade.
    Engine::Ref<Engine::CanvasGroup> ref = m_canvasGroup;
    m_tween = Engine::Tweens::To<float>([ref] { return ref ? ref->alpha() : 0.0f; },
                                        [ref](float a) { if (ref) ref->SetAlpha(a); }, 1.0f, duration)
                  ->SetIgnoreTimeScale(true);
}

void Hint::HideFadeOut(float duration) {
    StopFade();
    Engine::Ref<Engine::GameObject> self = gameObject();
    if (!m_canvasGroup) {
        gameObject()->SetActive(false);
        return;
    }
    Engine::Ref<Engine::CanvasGroup> ref = m_canvasGroup;
    m_tween = Engine::Tweens::To<float>([ref] { return ref ? ref->alpha() : 0.0f; },
                                        [ref](float a) { if (ref) ref->SetAlpha(a); }, 0.0f, duration)
                  ->SetIgnoreTimeScale(true)
                  ->OnComplete([self] {
                      // Deactivation waits for the end of the fade, since an inactive object would
                      // not be seen fading.
                      if (self) self->SetActive(false);
                  });
}

void SetUpHint(Hint* hint, const std::shared_ptr<Data::IUIItemData>& item) {
    if (!hint) return;
    hint->gameObject()->SetActive(item != nullptr);
    if (item) hint->Initialize(item, true);
}

}  // namespace Vitrel::UI::Components
