/*
 * Drives the end of a game through handlers on the game-over screen's events. Init binds the
 * screen, world and credits, and Do then picks one of two chains. With credits, CountdownStarted
 * leads to the count screen and FinalAnimationEnded to the world's callback; without them,
 * GameOverScoresHided leads to the stop action. Each handler removes itself as it runs, so a chain
 * advances once per Do.
 */
#include "ui/screens/actions/GameOverCountdownShowAction.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "gameplay/levels/WorldController.h"
#include "ui/screens/framework/IUIManager.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"
#include "ui/screens/hud/GameOverScreen.h"

namespace Vitrel::UI::Actions {

void GameOverCountdownShowAction::Init(GameOverScreen* gameOverScreen, Gameplay::WorldController* worldController,
                                       int credits) {
    // Must come before the screen is replaced: the reset reaches only the screen currently bound,
    // so handlers on the old one would otherwise stay there.
    ResetSubscriptions();
    m_gameOverScreen = gameOverScreen;
    m_worldController = worldController;
    m_credits = credits;
}

bool GameOverCountdownShowAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    GameOverScreen* screen = m_gameOverScreen.get();
    if (!screen) {
        Corvane::Core::Log::Error(LogID::UI(), "GameOverCountdownShowAction: not bound to a game-over screen; nothing is shown");
        return false;
    }
    // With 2 credits the screen is given 2 and the action waits for CountdownStarted; with 0 it
    // works with the scores and waits for GameOverScoresHided. The test is for non-zero, so a
    // negative count would take the first path too.
    if (m_credits != 0) {
        screen->SetCredits(m_credits);
        screen->CountdownStarted.Add({this, &GameOverCountdownShowAction::OnCountdownStarted});
    } else {
        screen->HideGameOverScores(false);
        screen->GameOverScoresHided.Add({this, &GameOverCountdownShowAction::StopGameplay});
    }
    return true;
}

void GameOverCountdownShowAction::OnCountdownStarted() {
    GameOverScreen* screen = m_gameOverScreen.get();
    // Without this, a second countdown start would push the count screen again.
    if (screen) screen->CountdownStarted.Remove({this, &GameOverCountdownShowAction::OnCountdownStarted});
    if (_cleanUiStackAction) _cleanUiStackAction->Do(nullptr);
    if (_unpauseAction) _unpauseAction->Do(nullptr);
    if (_context && _context->Manager()) {
        // The clean-up action runs before this push; in the other order it would act on a stack
        // that already holds the count screen.
        _context->Manager()->Push(Data::UIIdConverter::ToId(Data::VitrelUIId::GameOverCount), _continueCountHintsViewDat);
    } else {
        Corvane::Core::Log::Error(LogID::UI(), "GameOverCountdownShowAction: no screen manager; the count screen is not shown");
    }
    if (screen) {
        // The later handlers are added even when no manager was there to push the count screen, so
        // the final animation can still stop the world.
        screen->CountedToZero.Add({this, &GameOverCountdownShowAction::OnCountedToZero});
        screen->FinalAnimationEnded.Add({this, &GameOverCountdownShowAction::OnFinalAnimEnded});
    }
}

// Reaching zero stops nothing by itself; the world is stopped from OnFinalAnimEnded.
void GameOverCountdownShowAction::OnCountedToZero() {
    if (GameOverScreen* screen = m_gameOverScreen.get())
        screen->CountedToZero.Remove({this, &GameOverCountdownShowAction::OnCountedToZero});
}

void GameOverCountdownShowAction::OnFinalAnimEnded() {
    if (GameOverScreen* screen = m_gameOverScreen.get())
        screen->FinalAnimationEnded.Remove({this, &GameOverCountdownShowAction::OnFinalAnimEnded});
    // StopGameplay() yields a callback that may be empty, so it is tested before the second pair
    // of parentheses runs it.
    if (m_worldController && m_worldController->StopGameplay()) m_worldController->StopGameplay()();
}

void GameOverCountdownShowAction::StopGameplay() {
    if (GameOverScreen* screen = m_gameOverScreen.get())
        screen->GameOverScoresHided.Remove({this, &GameOverCountdownShowAction::StopGameplay});
    if (_worldStopAction) _worldStopAction->Do(nullptr);
}

// Removes all four handlers whichever chain Do chose, so the caller need not know how far it got.
// With no screen bound there is nothing to detach from.
void GameOverCountdownShowAction::ResetSubscriptions() {
    GameOverScreen* screen = m_gameOverScreen.get();
    if (!screen) return;
    screen->CountdownStarted.Remove({this, &GameOverCountdownShowAction::OnCountdownStarted});
    screen->CountedToZero.Remove({this, &GameOverCountdownShowAction::OnCountedToZero});
    screen->FinalAnimationEnded.Remove({this, &GameOverCountdownShowAction::OnFinalAnimEnded});
    screen->GameOverScoresHided.Remove({this, &GameOverCountdownShowAction::StopGameplay});
}

void GameOverCountdownShowAction::RegisterContentType() {
    Engine::ContentType<GameOverCountdownShowAction>("Vitrel.UI.Actions.GameOverCountdownShowAction")
        .Base<AbstractUIAction>()
        .Field("_continueCountHintsViewDat", &GameOverCountdownShowAction::_continueCountHintsViewDat)
        .Field("_worldStopAction", &GameOverCountdownShowAction::_worldStopAction)
        .Field("_cleanUiStackAction", &GameOverCountdownShowAction::_cleanUiStackAction)
        .Field("_unpauseAction", &GameOverCountdownShowAction::_unpauseAction);
}

}  // namespace Vitrel::UI::Actions
