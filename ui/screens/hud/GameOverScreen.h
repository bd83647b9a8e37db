#pragma once
// The first-generation game-over display: announces a failed level on the
// HUD's label ("LIVES_LOST" while credits remain, "GAMEOVER" without) and
// then shows the continue countdown. The countdown action follows it
// through its events. Nothing binds it in this game; it is kept so that
// templates and actions that name it stay whole.
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/animation/AnimationTarget.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "localisation/IRxLocale.h"

namespace Vitrel::Gameplay {
class IScoreController;
}

namespace Vitrel::UI {

namespace Actions {
class UIActionsContext;
}
class ContinueCountScreen;
class HUDLevelLabelUI;

class GameOverScreen final : public Engine::Cloneable<GameOverScreen>, public Engine::AnimationTarget {
public:
    using Locale = std::shared_ptr<Mirel::Localization::IRxLocale>;

    GameOverScreen() = default;
    GameOverScreen(const GameOverScreen& other);

    void Init(HUDLevelLabelUI* levelLabel, Gameplay::IScoreController* scoreController,
              std::shared_ptr<Actions::UIActionsContext> context);
    // Runs the label with LocaleToShowOnEnd(credits), then GameOverShowed.
    void ShowGameOverLivesLost(int credits);
    const std::string& LocaleToShowOnEnd(int credits) const;
    void ContinueToCountdown(int credits, bool immediatelyHide);
    void HideGameOverScores(bool) {}
    void ShowCountdown();
    void SwitchToContinueScreen(const Locale& continueLocale, const Locale& continuesCountLocale);
    int Credits() const { return _credits; }
    void SetCredits(int credits) { _credits = credits; }

    // Raisers, also reached by animation events.
    void OnGameOverShowed() { GameOverShowed.Invoke(); }
    void OnGameOverScoresHided() { GameOverScoresHided.Invoke(); }
    void ContinueScreen_OnCountedToZero() { CountedToZero.Invoke(); }
    void ContinueScreen_OnZeroCountedFinalAnimEnded() { FinalAnimationEnded.Invoke(); }

    void Awake() override;
    void OnDestroy() override;

    static void RegisterContentType();

    Base::Event<> GameOverShowed;
    Base::Event<> CountdownStarted;
    Base::Event<> CountedToZero;
    Base::Event<> FinalAnimationEnded;
    Base::Event<> GameOverScoresHided;

    std::string _livesLostLocaleName = "LIVES_LOST";
    std::string _gameOverLocaleName = "GAMEOVER";
    std::string _scoreLocaleName = "SCORE";
    std::string _continueLocaleName = "CONTINUE_SCREEN_TITLE";
    std::string _continueCountLocaleName = "CONTINUE_SCREEN_COUNT";
    int _credits = 0;
    Engine::Ref<HUDLevelLabelUI> _levelLabel;
    Engine::Ref<ContinueCountScreen> _continueScreen;

private:
    Base::Routine ShowGameOverRoutine(int credits);
    Base::Action CountedToZeroHandler() { return {this, &GameOverScreen::ContinueScreen_OnCountedToZero}; }
    Base::Action FinalAnimHandler() { return {this, &GameOverScreen::ContinueScreen_OnZeroCountedFinalAnimEnded}; }

    Gameplay::IScoreController* _scoreController = nullptr;
    std::shared_ptr<Actions::UIActionsContext> _context;
};

}  // namespace Vitrel::UI
