#include "ui/menus/popups/PopupInGameScreen.h"

#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/framework/IUIManager.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI {

namespace {

ITimeController* TimeOf(const std::shared_ptr<Data::Content::PopupContentData>& data) {
    return data && data->UIContext() ? data->UIContext()->TimeController() : nullptr;
}

}  // namespace

Gameplay::GameplaySessionController* PopupInGameScreen::Session() const {
    if (!m_contentData || !m_contentData->UIContext()) return nullptr;
    return dynamic_cast<Gameplay::GameplaySessionController*>(m_contentData->UIContext()->GameplaySessionController());
}

Base::Routine PopupInGameScreen::OnShowing() {
    OnPopupShowing.Invoke();
    if (Components::Hint* hint = m_rightHint.get()) hint->SetActive(false);
    UnsubscribeWorldEnded();
    if ((m_session = Session())) m_session->OnWorldEnded.Add({this, &PopupInGameScreen::OnWorldEnded});
    if (ITimeController* time = TimeOf(m_contentData)) time->Pause();
    co_yield PlayAndWait(m_showAnimation);
    if (m_contentData) m_contentData->AfterShow();
    if (Components::Hint* hint = m_rightHint.get()) hint->ShowFadeIn(kHintFadeSeconds);
}

Base::Routine PopupInGameScreen::OnHiding() {
    OnPopupDismissed.Invoke();
    if (Components::Hint* hint = m_rightHint.get()) hint->HideFadeOut(kHintFadeSeconds);
    UnsubscribeWorldEnded();
    // With the world gone there is nothing to animate back to. Either way
    // the screen below is looked at from the next frame on: the stack makes
    // it current only after this screen's close has begun.
    if (m_worldEnded) co_yield Base::NextFrame{};
    else co_yield PlayAndWait(m_hideAnimation);
    // Only play takes time back: a popup closed onto a menu leaves it paused.
    const Actions::UIActionsContext* actions = m_contentData ? m_contentData->UIContext().get() : nullptr;
    Mirel::UI::IUIManager* manager = actions ? actions->Manager() : nullptr;
    if (manager && Data::UIIdConverter::ToEnum(manager->GetCurrentUiId()) == Data::VitrelUIId::GameplayMain)
        if (ITimeController* time = actions->TimeController()) time->UnPause();
}

Base::Routine PopupInGameScreen::PlayAndWait(std::string state) {
    TimeScaleIndependentAnimation* animation = m_animation.get();
    if (!animation || state.empty()) co_return;
    animation->Play(state, nullptr);
    while (m_animation && m_animation->IsPlaying()) co_yield Base::NextFrame{};
}

void PopupInGameScreen::DoAction(const std::string& name) {
    // A press during the show or hide animation is not an answer.
    if (m_animation && m_animation->IsPlaying()) return;
    PopupScreen::DoAction(name);
}

void PopupInGameScreen::UnsubscribeWorldEnded() {
    if (m_session) m_session->OnWorldEnded.Remove({this, &PopupInGameScreen::OnWorldEnded});
    m_session = nullptr;
}

void PopupInGameScreen::OnDestroy() {
    UnsubscribeWorldEnded();
    PopupScreen::OnDestroy();
}

}  // namespace Vitrel::UI
