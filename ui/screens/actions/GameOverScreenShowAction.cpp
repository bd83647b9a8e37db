/*
 * Reacts to the progress controller's report that the allowed fails are used up. Init subscribes
 * Show to that event; Show plays the sound and starts the ShowGameOver coroutine, which waits for
 * the callout and then pushes results chosen by game mode and credits. Show is the entry point,
 * not Do. The bound objects are held as plain pointers and are not owned here.
 */
#include "ui/screens/actions/GameOverScreenShowAction.h"

#include "base/Exceptions.h"
#include "engine/content/ContentType.h"
#include "gameplay/entities/HUDLevelLabelUI.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/WorldController.h"
#include "shell/audio/IAudioController.h"
#include "shell/startup/IInputManager.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/WorldEndFlow.h"
#include "ui/screens/framework/UIViewData.h"

namespace Vitrel::UI::Actions {

using Gameplay::GameMode;

void GameOverScreenShowAction::Init(Gameplay::HUDLevelLabelUI* hudLevelLabel,
                                    Gameplay::WorldController* worldController,
                                    Gameplay::WorldProgressController* progressController,
                                    Gameplay::IScoreController*, int credits) {
    m_hudLevelLabel = hudLevelLabel;
    m_worldController = worldController;
    m_progressController = progressController;
    m_credits = credits;
    // With no progress controller nothing is subscribed, and Show runs only if it is called
    // directly.
    if (progressController) progressController->LevelFailsReached.Add(ShowHandler());
}

bool GameOverScreenShowAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    throw Base::NotImplementedException();
}

void GameOverScreenShowAction::Show() {
    // The handler comes off before anything else, so further reports of the same event do not
    // start a second callout.
    if (m_progressController) m_progressController->LevelFailsReached.Remove(ShowHandler());
    if (_context && _context->AudioController())
        _context->AudioController()->Play(Audio::AudioId::UIGAMEOVERSPLASHUP, false, 1.0f);
    // Without a world the mode falls back to Classic, so story results can still follow the
    // callout.
    const GameMode mode = m_worldController ? m_worldController->GameMode() : GameMode::Classic;
    // With 2 credits the callout uses LIVES_LOST and Classic later pushes _storyContinueData; with
    // 0 it uses GAMEOVER and _storyGameOverData. Mode and credits are passed by value, so the
    // coroutine keeps them even if Init binds the action anew during the wait.
    ShowGameOver(m_credits != 0 ? LIVES_LOST_KEY : GAME_OVER_KEY, mode, m_credits);
}

Base::Task<void> GameOverScreenShowAction::ShowGameOver(std::string key, GameMode mode, int credits) {
    Base::Task<bool> callout = AwaitCallout(m_hudLevelLabel, std::move(key), m_cancelled, "GameOverScreenShowAction");
    const bool shown = co_await callout;
    // A callout that answers false ends the flow here: the input mode is left alone and no results
    // are pushed.
    if (!shown) co_return;
    if (_context && _context->InputManager()) _context->InputManager()->SetMode(InputMode::UI);
    switch (mode) {
        case GameMode::Classic:
            PushResults(*this, "GameOverScreenShowAction", credits != 0 ? _storyContinueData : _storyGameOverData);
            break;
        case GameMode::BossRush:
            // Only boss rush cleans the stack and unpauses here, and it does so before its results
            // go up. Either action may be left unset.
            if (_cleanUiStackAction) _cleanUiStackAction->Do(nullptr);
            if (_unpauseAction) _unpauseAction->Do(nullptr);
            PushResults(*this, "GameOverScreenShowAction", credits != 0 ? _bossRushContinueData : _bossRushGameOverData);
            break;
        // Other modes have had the sound, the callout and the UI input mode by now, but get no
        // results from this coroutine.
        default: break;
    }
}

void GameOverScreenShowAction::RegisterContentType() {
    Engine::ContentType<GameOverScreenShowAction>("Vitrel.UI.Actions.GameOverScreenShowAction")
        .Base<AbstractUIAction>()
        .Field("_gameOverHintsViewDat", &GameOverScreenShowAction::_gameOverHintsViewDat)
        .Field("_cleanUiStackAction", &GameOverScreenShowAction::_cleanUiStackAction)
        .Field("_unpauseAction", &GameOverScreenShowAction::_unpauseAction)
        .Field("_storyContinueData", &GameOverScreenShowAction::_storyContinueData)
        .Field("_storyGameOverData", &GameOverScreenShowAction::_storyGameOverData)
        .Field("_bossRushContinueData", &GameOverScreenShowAction::_bossRushContinueData)
        .Field("_bossRushGameOverData", &GameOverScreenShowAction::_bossRushGameOverData);
}

}  // namespace Vitrel::UI::Actions
