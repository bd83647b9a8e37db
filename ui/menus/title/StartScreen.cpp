/*
 * Runs the title as one coroutine, from the posed still to the delayed sound, and passes input on
 * to the content. OnSetContext has to come before OnShowing, since TitleRoutine uses the input and
 * audio pointers it stored. Listen holds the subscription and m_inputActive the activation; a
 * Submit or Cancel reaches _data only with both on.
 */
#include "ui/menus/title/StartScreen.h"

#include "shell/audio/IAudioController.h"
#include "shell/platform/AnalyticsUtils.h"
#include "ui/menus/title/FunnelSteps.h"

namespace Vitrel::UI {

void StartScreen::OnIniting(std::shared_ptr<Data::Content::StartScreenData> data) {
    if (data) data->Init();
}

void StartScreen::OnSetContext(std::shared_ptr<UIContext> context) {
    if (!context) return;
    _input = context->UIInput();
    if (std::shared_ptr<Vitrel::Services> services = context->Services()) m_audioController = services->AudioController;
}

Base::Routine StartScreen::OnShowing() { return TitleRoutine(); }

Base::Routine StartScreen::OnHiding() { co_yield Base::NextFrame{}; }

void StartScreen::OnDisposing() { Listen(false); }

Base::Routine StartScreen::TitleRoutine() {
    AnalyticsUtils::SendFunnelEvent(FunnelSteps::VitrelLogoScreen);

    // Posed on the first frame until the logo is there.
    Engine::Animation* animation = m_startAnimation.get();
    // Sample has to come between Play and Stop: it applies the pose while the clip is playing, and
    // Stop keeps it from running on during the wait.
    if (animation) {
        animation->Play();
        animation->Sample();
        animation->Stop();
    }
    // A screen without a logo has nothing to wait for. The logo reports
    // loaded also when its bundle failed, so the title never stays deaf.
    auto loaded = [this] {
        VitrelLocaliseAssetBundleImage* logo = m_logo.get();
        return !logo || logo->IsLoaded();
    };
    while (!loaded()) co_yield Base::NextFrame{};

    Listen(true);
    if (m_audioController) m_audioController->Play(m_startMusic, true, 1.0f);
    // Read again, as frames may have passed in the wait and the component may be gone.
    if ((animation = m_startAnimation.get())) animation->Play();
    if (OnAnimationStart.HasHandlers()) OnAnimationStart.Invoke();

    // Counted in real time, so the time scale does not stretch it.
    co_yield Base::WaitForSecondsRealtime{m_soundStartDelay};
    if (m_audioController) m_audioController->Play(m_startAudio, false, 1.0f);
}

void StartScreen::Listen(bool listen) {
    // A call that changes nothing stops here: handlers are not added twice, and disposing before
    // the logo has loaded removes none.
    if (!_input || listen == m_listening) return;
    m_listening = listen;
    if (listen) {
        _input->Submit.Add({this, &StartScreen::OnSubmit});
        _input->Cancel.Add({this, &StartScreen::OnCancel});
    } else {
        _input->Submit.Remove({this, &StartScreen::OnSubmit});
        _input->Cancel.Remove({this, &StartScreen::OnCancel});
    }
}

void StartScreen::OnSubmit() {
    if (m_inputActive && _data) _data->Submit();
}

void StartScreen::OnCancel() {
    if (m_inputActive && _data) _data->Cancel();
}

}  // namespace Vitrel::UI
