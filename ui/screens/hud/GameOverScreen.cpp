/*
 * Drives the end-of-level announcement and the move to a continue countdown, reporting each stage
 * through events. Init must come first, since it supplies the label, the context used for
 * localising and the link to the countdown screen. ContinueToCountdown then stores the credits and
 * ShowCountdown displays them, in that order. The countdown screen's two events are passed on as
 * this class's own.
 */
#include "ui/screens/hud/GameOverScreen.h"

#include "engine/content/ContentType.h"
#include "core/Log.h"
#include "engine/runtime/GameObject.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/hud/ContinueCountScreen.h"
#include "ui/screens/hud/HUDLevelLabelUI.h"

namespace Vitrel::UI {

// The animation base is built fresh because its handlers capture the original's this; Awake
// registers the copy's own. Event subscribers, the score controller and the context are not copied
// either, so a clone needs its own Init.
GameOverScreen::GameOverScreen(const GameOverScreen& other)
    : Engine::Cloneable<GameOverScreen>(other),
      Engine::AnimationTarget(),
      _livesLostLocaleName(other._livesLostLocaleName),
      _gameOverLocaleName(other._gameOverLocaleName),
      _scoreLocaleName(other._scoreLocaleName),
      _continueLocaleName(other._continueLocaleName),
      _continueCountLocaleName(other._continueCountLocaleName),
      _credits(other._credits),
      _levelLabel(other._levelLabel),
      _continueScreen(other._continueScreen) {}

void GameOverScreen::Awake() {
    RegisterAnimationEvent("OnGameOverShowed", [this] { OnGameOverShowed(); });
    RegisterAnimationEvent("OnGameOverScoresHided", [this] { OnGameOverScoresHided(); });
}

void GameOverScreen::Init(HUDLevelLabelUI* levelLabel, Gameplay::IScoreController* scoreController,
                          std::shared_ptr<Actions::UIActionsContext> context) {
    _levelLabel = levelLabel;
    _scoreController = scoreController;
    _context = std::move(context);
    if (ContinueCountScreen* screen = _continueScreen.get()) {
        // Init may come once per world: never subscribe twice.
        screen->ZeroCountedFinalAnimEnded.Remove(FinalAnimHandler());
        screen->CountedToZero.Remove(CountedToZeroHandler());
        screen->ZeroCountedFinalAnimEnded.Add(FinalAnimHandler());
        screen->CountedToZero.Add(CountedToZeroHandler());
        screen->gameObject()->SetActive(false);
    }
}

// The handlers carry a raw this, so they must leave the countdown screen before this object goes.
// Remove is given a newly built action that matches the one Init added.
void GameOverScreen::OnDestroy() {
    if (ContinueCountScreen* screen = _continueScreen.get()) {
        screen->CountedToZero.Remove(CountedToZeroHandler());
        screen->ZeroCountedFinalAnimEnded.Remove(FinalAnimHandler());
    }
}

// A non-zero count selects the lives-lost text, so 1 and -1 both do; 0 gives the game-over text.
const std::string& GameOverScreen::LocaleToShowOnEnd(int credits) const {
    return credits != 0 ? _livesLostLocaleName : _gameOverLocaleName;
}

void GameOverScreen::ShowGameOverLivesLost(int credits) { StartCoroutine(ShowGameOverRoutine(credits)); }

// Without a label nothing is yielded and GameOverShowed fires straight away, so listeners waiting
// for it still move on.
Base::Routine GameOverScreen::ShowGameOverRoutine(int credits) {
    if (HUDLevelLabelUI* label = _levelLabel.get()) {
        Base::Routine sequence = label->ShowSequence(LocaleToShowOnEnd(credits), "", "", {});
        co_yield sequence;
    }
    GameOverShowed.Invoke();
}

void GameOverScreen::ContinueToCountdown(int credits, bool) { _credits = credits; }

void GameOverScreen::ShowCountdown() {
    SwitchToContinueScreen(Actions::UIActionsContext::Localize(_context.get(), _continueLocaleName),
                           Actions::UIActionsContext::Localize(_context.get(), _continueCountLocaleName));
}

void GameOverScreen::SwitchToContinueScreen(const Locale& continueLocale, const Locale& continuesCountLocale) {
    Corvane::Core::Log::Info(LogID::UI(), "THIS IS NULL {0}", false);
    Corvane::Core::Log::Info(LogID::UI(), "THIS GO IS NULL {0}", gameObject() == nullptr);
    if (ContinueCountScreen* screen = _continueScreen.get()) {
        // Init left this object inactive, so it is switched on before Show. CountdownStarted below
        // is raised even with no countdown screen.
        screen->gameObject()->SetActive(true);
        screen->Show(continueLocale, continuesCountLocale, _credits);
    }
    CountdownStarted.Invoke();
}

void GameOverScreen::RegisterContentType() {
    Engine::ContentType<GameOverScreen>("GameOverScreen")
        .Field("_livesLostLocaleName", &GameOverScreen::_livesLostLocaleName)
        .Field("_gameOverLocaleName", &GameOverScreen::_gameOverLocaleName)
        .Field("_scoreLocaleName", &GameOverScreen::_scoreLocaleName)
        .Field("_continueLocaleName", &GameOverScreen::_continueLocaleName)
        .Field("_continueCountLocaleName", &GameOverScreen::_continueCountLocaleName)
        .Field("_credits", &GameOverScreen::_credits)
        .Field("_levelLabel", &GameOverScreen::_levelLabel)
        .Field("_continueScreen", &GameOverScreen::_continueScreen);
}

}  // namespace Vitrel::UI
