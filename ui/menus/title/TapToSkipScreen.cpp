/*
 * Turns Submit into a two-step skip and hands Cancel and Pause straight to the content. Activate
 * and Deactivate add and remove the three handlers, while the hint coroutine runs independently of
 * them and governs m_canSkip, which OnSubmit reads. OnSetContext must have stored the input before
 * Activate, or nothing is subscribed.
 */
#include "ui/menus/title/TapToSkipScreen.h"

#include "engine/tween/Tweens.h"

namespace Vitrel::UI {

void TapToSkipScreen::OnIniting(std::shared_ptr<Data::Content::StartScreenData> data) {
    if (data) data->Init();
    if (Engine::CanvasGroup* group = m_canvasGroup.get()) group->SetAlpha(0.0f);
}

void TapToSkipScreen::OnSetContext(std::shared_ptr<UIContext> context) {
    if (context) m_input = context->UIInput();
}

void TapToSkipScreen::Activate() {
    if (!m_input || m_subscribed) return;
    m_subscribed = true;
    m_input->Submit.Add({this, &TapToSkipScreen::OnSubmit});
    m_input->Cancel.Add({this, &TapToSkipScreen::OnCancel});
    m_input->Pause.Add({this, &TapToSkipScreen::OnPause});
}

// A running hint goes on; only the input stops.
void TapToSkipScreen::Deactivate(Mirel::UI::Data::DeactivateMode) { Unsubscribe(); }

void TapToSkipScreen::Unsubscribe() {
    if (!m_input || !m_subscribed) return;
    m_subscribed = false;
    m_input->Submit.Remove({this, &TapToSkipScreen::OnSubmit});
    m_input->Cancel.Remove({this, &TapToSkipScreen::OnCancel});
    m_input->Pause.Remove({this, &TapToSkipScreen::OnPause});
}

void TapToSkipScreen::OnSubmit() {
    if (m_canSkip) {
        if (_data) _data->Submit();
        return;
    }
    // The stored coroutine marks a hint in progress: a Submit during the fade-in neither skips nor
    // starts another.
    if (!m_showHintRoutine) m_showHintRoutine = StartCoroutine(ShowHintRoutine());
}

void TapToSkipScreen::OnCancel() {
    if (_data) _data->Cancel();
}

void TapToSkipScreen::OnPause() {
    if (_data) _data->Pause();
}

Base::Routine TapToSkipScreen::FadeHint(float alpha) {
    Engine::CanvasGroup* group = m_canvasGroup.get();
    if (!group) {
        // Without a hint to fade the timing stays the same.
        co_yield Base::WaitForSecondsRealtime{m_hintFadeDuration};
        co_return;
    }
    // The tween's lambdas hold a Ref rather than the raw pointer, so a group destroyed mid-fade is
    // noticed.
    Engine::Ref<Engine::CanvasGroup> ref = group;
    auto tween = Engine::Tweens::To<float>(
        [ref] { return ref ? ref->alpha() : 0.0f; },
        [ref](float value) {
            if (ref) ref->SetAlpha(value);
        },
        alpha, m_hintFadeDuration);
    tween->SetTarget(gameObject())->SetIgnoreTimeScale(true);
    co_yield tween->WaitForCompletion();
}

// With the default durations m_canSkip is true from 0.25 s to 1.5 s after the first Submit (0.25 +
// 1.0 + 0.25): the fade-out still accepts a skip. Clearing the handle last lets the next Submit
// show the hint anew.
Base::Routine TapToSkipScreen::ShowHintRoutine() {
    co_yield FadeHint(1.0f);
    m_canSkip = true;
    co_yield Base::WaitForSecondsRealtime{m_hintStayDuration};
    co_yield FadeHint(0.0f);
    m_canSkip = false;
    m_showHintRoutine = {};
}

}  // namespace Vitrel::UI
