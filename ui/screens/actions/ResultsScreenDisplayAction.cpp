/*
 * Turns a world's completion event into the screen that follows it. Init subscribes to the world,
 * and the completion handler then picks one of three routes: a callout followed by results,
 * results at once, or the outro followed by results. The routes meet in LaunchResultsScreen, which
 * chooses the view data and pushes it. The callout and outro routes finish later, through a
 * coroutine and an event, and either can end without results.
 */
#include "ui/screens/actions/ResultsScreenDisplayAction.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/HUDLevelLabelUI.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/LevelEndConditionTime.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldMono.h"
#include "gameplay/levels/WorldProgressController.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/PlayOutroAction.h"
#include "ui/screens/actions/WorldEndFlow.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIViewData.h"

namespace Vitrel::UI::Actions {

using Gameplay::GameMode;

// Both pointers are kept without ownership and read again when the world completes. A null world
// controller leaves the action unsubscribed.
void ResultsScreenDisplayAction::Init(Gameplay::WorldController* worldController,
                                      Gameplay::HUDLevelLabelUI* hudLevelLabel) {
    m_worldController = worldController;
    m_hudLevelLabel = hudLevelLabel;
    // The world's events die with the world; nothing to undo.
    if (worldController)
        worldController->WorldCompleted.Add(
            Base::Delegate<void(const Gameplay::WorldCompleteData&)>(this, &ResultsScreenDisplayAction::OnWorldCompleted));
}

// Only a time attack can end with TIME_UP, and only when the goal last reached is the time
// condition. Any gap on the way from world to level to goals gives LIVES_LOST instead.
std::string ResultsScreenDisplayAction::CalloutKey(GameMode mode) const {
    if (!Gameplay::GameModeExtensions::IsTimeAttack(mode) || !m_worldController) return LIVES_LOST;
    Gameplay::Levels::WorldProgressController* progress = m_worldController->ProgressController();
    Gameplay::Levels::LevelController* level = progress ? progress->CurrentLevelController() : nullptr;
    Gameplay::LevelEndController* goals = level ? level->LevelGoalsController() : nullptr;
    const bool timeRanOut = goals && dynamic_cast<Gameplay::LevelEndConditionTime*>(goals->GetLastReached());
    return timeRanOut ? TIME_UP : LIVES_LOST;
}

void ResultsScreenDisplayAction::OnWorldCompleted(const Gameplay::WorldCompleteData&) {
    if (!m_worldController) return;
    const GameMode mode = m_worldController->GameMode();
    const bool lastWorld = m_worldController->WorldData().IsLastWorld();
    // A Classic world that is not the last goes straight to results and the last one gets the
    // outro, while Bonus on a last world still goes straight to results.
    if (Gameplay::GameModeExtensions::IsEndlessOrTimeAttack(mode))
        ShowCalloutAndResults(CalloutKey(mode), mode);
    else if (!lastWorld || mode != GameMode::Classic)
        LaunchResultsScreen(mode, lastWorld);
    else
        ShowOutro();
}

// The key is taken by value because the coroutine can outlive the caller's string while it waits
// for the callout.
Base::Task<void> ResultsScreenDisplayAction::ShowCalloutAndResults(std::string key, GameMode mode) {
    Base::Task<bool> callout = AwaitCallout(m_hudLevelLabel, std::move(key), m_cancelled, "ResultsScreenDisplayAction");
    const bool shown = co_await callout;
    // A callout that did not complete ends the flow here, with no results pushed.
    if (!shown) co_return;
    // The last-world flag matters only to Classic, so false is enough here.
    LaunchResultsScreen(mode, false);
}

void ResultsScreenDisplayAction::ShowOutro() {
    // The world's visual and gameplay camera are switched off before the cinematic starts, so they
    // do not draw along with it. Nothing in this class switches them on again.
    if (Gameplay::WorldMono* world = m_worldController->WorldMono()) {
        if (Gameplay::WorldVisual* visual = world->WorldVisual()) visual->gameObject()->SetActive(false);
        if (Engine::Camera* camera = world->GameplayCamera()) camera->gameObject()->SetActive(false);
    }
    if (!m_playOutroAction) {
        // Without a cinematic the player still gets the results.
        Corvane::Core::Log::Error(LogID::UI(), "ResultsScreenDisplayAction: no outro action to play");
        OnOutroStopped(false);
        return;
    }
    // Subscribed before Do, so a stop raised while the outro is starting is not missed.
    m_playOutroAction->Stopped.Add(Base::Delegate<void(bool)>(this, &ResultsScreenDisplayAction::OnOutroStopped));
    m_playOutroAction->Do(nullptr);
}

// Reached through the outro's event, or directly from ShowOutro when there is no outro action,
// hence the null check.
void ResultsScreenDisplayAction::OnOutroStopped(bool dontContinueExecution) {
    // Removed before the argument is looked at, so it happens on both outcomes. A handler left
    // behind would launch the results twice after the next outro.
    if (m_playOutroAction)
        m_playOutroAction->Stopped.Remove(Base::Delegate<void(bool)>(this, &ResultsScreenDisplayAction::OnOutroStopped));
    if (dontContinueExecution) return;
    // The UI stack is cleaned before the results are pushed; the other way round, the cleaning
    // could take the new screen with it.
    if (m_cleanUIStackAction) m_cleanUIStackAction->Do(nullptr);
    LaunchResultsScreen(GameMode::Classic, true);
}

// Maps the mode to its view data; the co-op variants share the data of their solo modes. Classic
// with lastWorld false takes m_storySuccessData, with true m_storySuccessLastWorldData.
void ResultsScreenDisplayAction::LaunchResultsScreen(GameMode mode, bool lastWorld) {
    std::shared_ptr<Data::UIViewData> data;
    switch (mode) {
        case GameMode::Classic: data = lastWorld ? m_storySuccessLastWorldData : m_storySuccessData; break;
        case GameMode::TimeAttack:
        case GameMode::TimeAttackCoop: data = m_timeAttackData; break;
        case GameMode::Endless:
        case GameMode::EndlessCoop: data = m_endlessData; break;
        case GameMode::Bonus: data = m_bonusData; break;
        case GameMode::BossRush: data = m_bossRushSuccessData; break;
        default:
            // A mode without a results screen is logged and nothing is pushed.
            Corvane::Core::Log::Error(LogID::UI(), "Unsupported game mode: {0}", Gameplay::ToString(mode));
            return;
    }
    PushResults(*this, "ResultsScreenDisplayAction", data);
}

void ResultsScreenDisplayAction::RegisterContentType() {
    Engine::ContentType<ResultsScreenDisplayAction>("Vitrel.UI.Actions.ResultsScreenDisplayAction")
        .Base<AbstractUIAction>()
        .Field("m_storySuccessData", &ResultsScreenDisplayAction::m_storySuccessData)
        .Field("m_storySuccessLastWorldData", &ResultsScreenDisplayAction::m_storySuccessLastWorldData)
        .Field("m_bossRushSuccessData", &ResultsScreenDisplayAction::m_bossRushSuccessData)
        .Field("m_endlessData", &ResultsScreenDisplayAction::m_endlessData)
        .Field("m_timeAttackData", &ResultsScreenDisplayAction::m_timeAttackData)
        .Field("m_bonusData", &ResultsScreenDisplayAction::m_bonusData)
        .Field("m_playOutroAction", &ResultsScreenDisplayAction::m_playOutroAction)
        .Field("m_cleanUIStackAction", &ResultsScreenDisplayAction::m_cleanUIStackAction);
}

}  // namespace Vitrel::UI::Actions
