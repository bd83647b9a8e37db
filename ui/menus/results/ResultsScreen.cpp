/*
 * Runs the life cycle, the buttons and the named actions of the results screen. OnIniting caches
 * the session, world and score service as raw pointers, prepares hidden and disabled buttons, then
 * starts a coroutine that waits for the object to become active and branches into the score tally
 * or the credits. From there animation events registered in Awake carry the sequence on, and
 * DoAction answers button presses. Because play can end under an open screen, the world and score
 * service are looked up through accessors that compare them with what the session currently holds,
 * while mode and world index are kept as copies.
 */
#include "ui/menus/results/ResultsScreen.h"

#include <exception>

#include "core/Log.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/levels/ScoreControllerFacade.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/audio/IAudioController.h"
#include "shell/platform/AnalyticsUtils.h"
#include "shell/startup/IInputManager.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/menus/results/BonusInfoPopup.h"
#include "ui/menus/results/ResultsScreenParts.h"
#include "ui/menus/widgets/LogID.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/generic/SelectionGroupHandler.h"
#include "ui/screens/generic/SelectableWidget.h"

namespace Vitrel::UI {

using namespace ResultsParts;

namespace {

// Tweens from whatever scale the object has now up to full size, so an object already at scale 1
// shows no visible change. A null transform is ignored.
void ScaleIn(Engine::Transform* transform, float seconds) {
    if (transform)
        Engine::Tweens::Scale(transform, Engine::Vector3{1, 1, 1}, seconds)->SetEase(Engine::Ease::OutSine);
}

}  // namespace

// Each string is the name an animation clip uses to reach the method, so renaming one here without
// the clips breaks that step of the sequence. The handlers capture the raw screen pointer.
void ResultsScreen::Awake() {
    RegisterAnimationEvent("PopulateNextBonus", [this] { PopulateNextBonus(); });
    RegisterAnimationEvent("AddBonusToScore", [this] { AddBonusToScore(); });
    RegisterAnimationEvent("PopulateNextHighScore", [this] { PopulateNextHighScore(); });
    RegisterAnimationEvent("HideMainButtons", [this] { HideMainButtons(); });
    RegisterAnimationEvent("HideAll", [this] { HideAll(); });
    RegisterAnimationEvent("OnUnlockIdle", [this] { OnUnlockIdle(); });
    RegisterAnimationEvent("OnBonusInfoOpened", [this] { OnBonusInfoOpened(); });
    RegisterAnimationEvent("OnBonusInfoHidden", [this] { OnBonusInfoHidden(); });
    RegisterAnimationEvent("RebuildBonusInfoLayout", [this] { RebuildBonusInfoLayout(); });
    RegisterAnimationEvent("SetupCreditsCounter", [this] { SetupCreditsCounter(); });
    RegisterAnimationEvent("OnCreditsIdle", [this] { OnCreditsIdle(); });
    RegisterAnimationEvent("DecrementCreditNumber", [this] { DecrementCreditNumber(); });
    RegisterAnimationEvent("DrainComplete", [this] { DrainComplete(); });
}

// Order matters here: the cached pointers, mode and world index have to be in place before the
// unlock check, the score containers and the funnel event, which depend on them. Without content
// data the method stops early and no results sequence starts.
void ResultsScreen::OnIniting(std::shared_ptr<Content> data) {
    AGenericScreen::OnIniting(data);
    if (Components::Hint* left = m_leftHint.get()) left->gameObject()->SetActive(false);
    if (!m_contentData) return;

    m_context = m_contentData->Context().get();
    // The cast yields null when the controller is of another type, and each pointer derived from
    // it below then becomes null too. In that case the mode stays Classic and the world index 0,
    // their initial values.
    m_session = m_context ? dynamic_cast<Gameplay::GameplaySessionController*>(m_context->GameplaySessionController())
                          : nullptr;
    m_worldController = m_session ? m_session->WorldController() : nullptr;
    m_scoreController = m_session ? dynamic_cast<Gameplay::ScoreControllerFacade*>(m_session->ScoreController()) : nullptr;
    m_achievementsController = m_session ? m_session->AchievementsController() : nullptr;
    // Kept: the mode and world still name the results after the world ends.
    if (m_worldController) {
        m_gameMode = m_worldController->GameMode();
        m_worldIndex = m_worldController->WorldData().WorldIndex();
    }

    if (m_context && m_context->AudioController()) m_context->AudioController()->TurnOffLowpassOnMusic(0.2f);
    SetMenuInput(InputMode::UI);

    // The buttons start out both hidden and non-interactable; ShowMainButtons reverses both once
    // the sequence reaches them.
    SetShown(m_ctaButtonParent, false);
    DisableMainButtons();
    SetShown(m_tapToSkip, m_contentData->Success());
    PopulateButtonTexts();
    CheckUnlocks();

    // Boss rush is measured in time, so its two totals begin at 0.0 seconds; the other modes use
    // score totals. The choice rests on the mode cached above.
    if (GameMode() == Gameplay::GameMode::BossRush) {
        m_worldScores = std::make_shared<Gameplay::TimeScoreData>(0.0f);
        m_amountScores = std::make_shared<Gameplay::TimeScoreData>(0.0f);
    } else {
        m_worldScores = std::make_shared<Gameplay::ClassicScoreData>();
        m_amountScores = std::make_shared<Gameplay::ClassicScoreData>();
    }
    AnalyticsUtils::SendResultsShownFunnelEvent(GameMode() == Gameplay::GameMode::Classic, WorldIndex());
    (void)ShowResults(Engine::Ref<ResultsScreen>(this));
}

void ResultsScreen::OnSetContext(std::shared_ptr<UIContext> context) {
    AGenericScreen::OnSetContext(std::move(context));
    // The parameter has been moved from by now, so the input comes from MenuInput and not from
    // `context`. OnDisposing removes the same object and method pair.
    if (IUIInput* input = MenuInput()) input->TabLeft.Add({this, &ResultsScreen::ToggleScoreViewType});
}

// Reports from the cached mode and index, so the event is right even if the world has already
// ended. The empty routine gives the caller nothing to wait for.
Base::Routine ResultsScreen::OnHiding() {
    AnalyticsUtils::SendResultsCompleteFunnelEvent(GameMode() == Gameplay::GameMode::Classic, WorldIndex());
    return {};
}

void ResultsScreen::OnDisposing() {
    // Set first so that a ShowResults still waiting for its first activation ends its wait and
    // starts nothing.
    m_disposed = true;
    StopFollowingScoreView();
    if (IUIInput* input = MenuInput()) {
        input->TabLeft.Remove({this, &ResultsScreen::ToggleScoreViewType});
        input->Cancel.Remove({this, &ResultsScreen::HideBonusInfoPopup});
    }
    AGenericScreen::OnDisposing();
}

void ResultsScreen::OnEnable() {
    Cloneable::OnEnable();
    // Back from the leaderboards screen opened from here: the carousel goes
    // on from the line it stopped at.
    if (!m_leaderboardsActive) return;
    // Cleared before resuming, so a later enable that has nothing to do with the leaderboards does
    // not start the carousel again.
    m_leaderboardsActive = false;
    ShowHighScores();
}

void ResultsScreen::OnDestroy() {
    // The tween exists only if a drain was started; killing it keeps it from running on after the
    // screen is destroyed.
    if (m_drainTween) m_drainTween->Kill();
    StopFollowingScoreView();
    Cloneable::OnDestroy();
}

void ResultsScreen::StopFollowingScoreView() {
    // The world's score service may already be gone with its world.
    if (m_subscribedToViewType && m_scoreController && m_session && m_session->ScoreController() == m_scoreController)
        ScoreFacade()->RemoveScoreViewTypeChanged({this, &ResultsScreen::OnScoreViewTypeChanged});
    // Cleared even when there was nothing left to unsubscribe from, which makes the second call,
    // from OnDestroy after OnDisposing, do nothing.
    m_subscribedToViewType = false;
}

// Compares addresses only and never reads through the cached pointer, which may dangle once the
// world is gone. Callers must handle null and should ask again after anything that can end play.
Gameplay::WorldController* ResultsScreen::World() const {
    // The world may end while the screen is still up (its buttons end play):
    // from then on the screen reads nothing of it.
    return m_session && m_session->WorldController() == m_worldController ? m_worldController : nullptr;
}

Gameplay::ScoreControllerFacade* ResultsScreen::ScoreFacade() const {
    // A non-null World() already implies a session, so `m_session` needs no check of its own. A
    // score service replaced within the same world also gives null.
    return World() && m_session->ScoreController() == m_scoreController ? m_scoreController : nullptr;
}

Gameplay::GameMode ResultsScreen::GameMode() const { return m_gameMode; }

int ResultsScreen::WorldIndex() const { return m_worldIndex; }

Gameplay::GameplayProgressionData* ResultsScreen::Progression() const {
    // Read through the service every time: a load replaces the document.
    Gameplay::GameplayProgression* progression = m_session ? m_session->GameplayProgression() : nullptr;
    return progression ? progression->ProgressionData.get() : nullptr;
}

void ResultsScreen::SetMenuInput(InputMode mode) const {
    if (m_context && m_context->InputManager()) m_context->InputManager()->SetMode(mode);
}

// Static, with the reference held by value in the coroutine frame, so it can outlive the screen
// and notice that through a null `get()`. OnIniting discards the returned task, hence the catch
// here: no caller would see the exception.
Base::Task<void> ResultsScreen::ShowResults(Engine::Ref<ResultsScreen> screen) {
    try {
        // The wait is built before the co_await: g++ 12 destroys a temporary
        // made inside the expression twice, and this one holds the screen.
        auto active = [screen] {
            ResultsScreen* s = screen.get();
            // A destroyed or disposed screen also counts as done; otherwise the wait would poll
            // forever for an activation that cannot come. The checks after the wait tell these
            // cases apart.
            return !s || s->m_disposed || s->gameObject()->activeInHierarchy();
        };
        Base::Task<void> shown = Base::Task<>::WaitUntil(active);
        co_await shown;
        // A screen closed before it was first shown starts nothing.
        ResultsScreen* s = screen.get();
        if (!s || s->m_disposed || !s->m_contentData) co_return;
        if (s->m_contentData->Success()) s->ShowScores();
        else s->ShowCredits();
    } catch (const std::exception& e) {
        Corvane::Core::Log::Error(LogID::UI(), "ResultsScreen: the results sequence ended: {0}", e.what());
    }
}

std::string ResultsScreen::UnsupportedLeftButton(Content::LeftButton value) {
    // The cast prints the raw number, so a value of 7 outside the enum reads "Unsupported left
    // button enum: 7".
    return Base::Format("Unsupported left button enum: {0}", static_cast<int32_t>(value));
}

std::string ResultsScreen::UnsupportedRightButton(Content::RightButton value) {
    return Base::Format("Unsupported right button enum: {0}", static_cast<int32_t>(value));
}

void ResultsScreen::PopulateButtonTexts() {
    if (!m_contentData) return;
    using Left = Content::LeftButton;
    using Right = Content::RightButton;
    // Stays null when the switch matches no case. That is logged, and the button keeps the text it
    // already had.
    const char* left = nullptr;
    switch (m_contentData->LeftBtn()) {
        case Left::RestartWorld: left = m_restartWorldKey; break;
        case Left::MainMenu: left = m_mainMenuKey; break;
        case Left::RestartMode: left = m_restartModeKey; break;
    }
    if (!left) Corvane::Core::Log::Error(LogID::UI(), UnsupportedLeftButton(m_contentData->LeftBtn()));
    else if (VitrelLocaliseSuperButtonText* button = m_btnLeft.get()) button->SetText(std::string(left));

    const char* right = nullptr;
    switch (m_contentData->RightBtn()) {
        case Right::Continue: right = m_continueKey; break;
        case Right::Retry: right = m_retryKey; break;
        case Right::RestartWorld: right = m_restartWorldKey; break;
        case Right::RestartMode: right = m_restartModeKey; break;
        case Right::Credits: right = m_creditsKey; break;
    }
    if (!right) Corvane::Core::Log::Error(LogID::UI(), UnsupportedRightButton(m_contentData->RightBtn()));
    else if (VitrelLocaliseSuperButtonText* button = m_btnRight.get()) button->SetText(std::string(right));
}

// The parent is activated first, then the buttons grow into place. The content decides whether the
// info and leaderboards buttons appear, and those two are made interactable here, since
// EnableMainButtons covers only left and right.
void ResultsScreen::ShowMainButtons() {
    SetShown(m_ctaButtonParent, true);
    if (VitrelLocaliseSuperButtonText* left = m_btnLeft.get()) ScaleIn(left->transform(), m_buttonScaleDuration);
    if (VitrelLocaliseSuperButtonText* right = m_btnRight.get()) ScaleIn(right->transform(), m_buttonScaleDuration);
    if (Engine::GameObject* hint = m_hintSelect.get()) ScaleIn(hint->transform(), m_buttonScaleDuration);

    const bool info = m_contentData && m_contentData->InfoButton();
    const bool leaderboards = m_contentData && m_contentData->LeaderboardsButton();
    SetShown(m_btnInfoParent, info);
    SetObjectShown(m_btnLeaderboards, leaderboards);
    for (Corvane::UI::SuperButton* button : {m_btnInfo.get(), m_btnLeaderboards.get()}) {
        if (!button) continue;
        ScaleIn(button->transform(), m_buttonScaleDuration);
        button->SetInteractable(true);
    }
    EnableMainButtons();
}

void ResultsScreen::EnableMainButtons() {
    SetInteractable(ButtonOf(m_btnRight), true);
    SetInteractable(ButtonOf(m_btnLeft), true);
    // The initial selection goes to the right button only once, so later calls do not pull the
    // selection away from the player. If the widget is not found the flag stays set and the next
    // call tries again.
    if (!m_setSelectionToRightButton) return;
    VitrelLocaliseSuperButtonText* right = m_btnRight.get();
    auto* widget = right ? right->gameObject()->GetComponent<SelectableWidget>() : nullptr;
    if (!widget) return;
    m_setSelectionToRightButton = false;
    if (SelectionGroupHandler* handler = m_selectionGroupHandler.get()) handler->SetSelectionTo(widget);
}

void ResultsScreen::DisableMainButtons() {
    SetInteractable(m_btnInfo.get(), false);
    SetInteractable(m_btnLeaderboards.get(), false);
    SetInteractable(ButtonOf(m_btnLeft), false);
    SetInteractable(ButtonOf(m_btnRight), false);
}

// The left and right buttons slide to the hidden height and stay active objects, whereas the info
// button is switched off at once.
void ResultsScreen::HideMainButtons() {
    for (VitrelLocaliseSuperButtonText* button : {m_btnLeft.get(), m_btnRight.get()})
        if (button)
            Engine::Tweens::MoveY(button->transform(), kHiddenButtonsY, m_buttonScaleDuration)
                ->SetEase(Engine::Ease::OutSine);
    SetObjectShown(m_btnInfo, false);
}

void ResultsScreen::HideAll() {
    // The list holds pointers to the references, which avoids copying each one just to hide its
    // object.
    for (const Engine::Ref<Engine::GameObject>* object :
         {&m_headerContainer, &m_totalContainer, &m_bonusContainer, &m_unlocksContainer, &m_creditContainer,
          &m_hintSelect, &m_btnBack, &m_hintBack})
        SetShown(*object, false);
    SetObjectShown(m_btnLeft, false);
    SetObjectShown(m_btnRight, false);
    SetObjectShown(m_btnInfo, false);
}

// Names handled with a return never reach the content's action sets. "Right" is taken here only
// while an override is installed; with none it falls through to the content's "Right" set, as
// other names do.
void ResultsScreen::DoAction(const std::string& name) {
    if (name == "Info") {
        ShowBonusInfoPopup();
        return;
    }
    if (name == "Back") {
        HideBonusInfoPopup();
        return;
    }
    if (name == "Right" && m_rightButtonAction) {
        // The action may replace itself (the unlock notices clear it).
        std::function<void()> action = m_rightButtonAction;
        action();
        return;
    }
    if (name == "TapToSkip") {
        // Asks for triple speed instead of jumping to the end: a three-second clip would take one
        // second.
        SetAnimatorSpeed(3.0f);
        return;
    }
    // No return here: the content's action still has to run and open the leaderboards. The flag is
    // set beforehand so that OnEnable finds it when the player comes back.
    if (name == "Leaderboard") m_leaderboardsActive = true;
    if (!m_contentData) return;
    // A name without an action set yields null and is ignored.
    if (const Content::ActionSet* set = m_contentData->GetActionSet(name)) set->Do();
}

}  // namespace Vitrel::UI
