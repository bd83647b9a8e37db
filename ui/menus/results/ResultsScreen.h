#pragma once
// The screen that ends every world. After a won world it tallies the total
// and each end-of-world bonus line, cycles a carousel of best scores and
// rivals, announces what the world unlocked and may offer the rate-the-game
// popup before its two buttons appear. After a failed level it shows the
// score the run reached and the credits left, and its right button drains
// the score to what a continue keeps before the content's "Right" set runs.
//
// The pacing is authored: the code fires the animator's triggers and the
// clips call the public event operations below; the code keeps the order,
// the texts and the arithmetic. One class, its concerns in separate files:
// ResultsScreen.cpp (life cycle, buttons, actions), ResultsTally.cpp,
// ResultsHighScores.cpp, ResultsRateGame.cpp, ResultsUnlocks.cpp and
// ResultsCredits.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "base/Task.h"
#include "engine/animation/AnimationTarget.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/levels/FinalBonus.h"
#include "gameplay/levels/ScoreData.h"
#include "shell/audio/AudioEventId.h"
#include "shell/startup/INativeInputController.h"
#include "ui/menus/widgets/VitrelLocaliseSuperButtonText.h"
#include "ui/menus/widgets/VitrelLocaliseTextBase.h"
#include "ui/screens/data/ResultsContentData.h"
#include "ui/screens/generic/AGenericScreen.h"

namespace Engine {
class Animator;
class GameObject;
class MeshTextLabel;
class RuntimeAnimatorController;
class Tween;
}  // namespace Engine
namespace Corvane::UI {
class SmartText;
class SuperButton;
}  // namespace Corvane::UI
namespace Vitrel {
class IAchievementsController;
}
namespace Vitrel::Gameplay {
class GameplayProgressionData;
class GameplaySessionController;
class ScoreControllerFacade;
class WorldController;
}  // namespace Vitrel::Gameplay
namespace Vitrel::UI::Actions {
class UIActionsContext;
}
namespace Vitrel::UI::Data {
class UIViewData;
}

namespace Vitrel::UI {

class BonusInfoPopup;
class SelectionGroupHandler;
class UnlockElement;

class ResultsScreen final
    : public Engine::Cloneable<ResultsScreen, AGenericScreen<Data::Content::ResultsContentData>>,
      public Engine::AnimationTarget {
public:
    using Content = Data::Content::ResultsContentData;

    // One carousel line: the title key, the player's name (empty for the
    // player's own line) and the score.
    struct HighScore {
        std::string TitleKey;
        std::optional<std::string> Name;
        int64_t Score = -1;
    };

    static constexpr const char* m_worldScoreTitleKey = "ENDSCREEN_WORLD_SCORE_TOTAL";
    static constexpr const char* m_worldHighScoreTitleKey = "YOUR_HIGH_SCORE_WORLD";
    static constexpr const char* m_modeHighScoreTitleKey = "YOUR_HIGH_SCORE_MODE";
    static constexpr const char* m_modeFastTimeTitleKey = "YOUR_FASTEST_TIME";
    static constexpr const char* m_friendTargetScoreModeTitleKey = "FRIEND_TARGET_SCORE_MODE";
    static constexpr const char* m_friendTargetScoreWorldTitleKey = "FRIEND_TARGET_SCORE_WORLD";
    static constexpr const char* m_restartWorldKey = "INGAME_RESTART_WORLD_OPTION";
    static constexpr const char* m_restartModeKey = "RESTART_MODE";
    static constexpr const char* m_mainMenuKey = "MAIN_MENU";
    static constexpr const char* m_continueKey = "HTP_MENU_CONTINUE_OPTION";
    static constexpr const char* m_retryKey = "HINT_RETRY_TOUCH";
    static constexpr const char* m_creditsKey = "HAO_CREDITS_OPTION";
    static constexpr const char* m_playerScoreKeyPrefix = "PLAYER_SCORE_";
    static constexpr const char* m_creditsModeScoreHeaderKey = "CREDITS_MODE_SCORE_TOTAL";
    static constexpr const char* m_creditsWorldScoreHeaderKey = "CREDITS_WORLD_SCORE_TOTAL";
    static constexpr const char* m_creditsTimeHeaderKey = "CONTINUE_TIME";
    static constexpr const char* m_retryScoreTipKey = "RESULTS_RETRY_TIP";
    static constexpr const char* m_retryTimeTipKey = "RESULTS_BOSSRUSH_RETRY_TIP";
    static constexpr const char* m_restartTipKey = "RESULTS_RESTARTWORLD_TIP";
    static constexpr const char* kNoCompletionData = "Launching the results screen before the world is complete??";
    // The remote-configuration resource that switches the rate popup.
    static constexpr const char* kRateGameResource = "rategame";
    static constexpr int kRateGameDelayMilliseconds = 1000;
    static constexpr float kDrainSeconds = 1.5f;
    static constexpr float kGameOverRightDelay = 0.3f;
    static constexpr int kMonoSpacing = 50;
    // Where HideMainButtons sends the two main buttons (world space).
    static constexpr float kHiddenButtonsY = -160.0f;

    ResultsScreen() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Animation events of the success tally.
    void PopulateNextBonus();
    void AddBonusToScore();
    void PopulateNextHighScore();
    void HideMainButtons();
    void HideAll();
    // Animation events of the unlock notices and the information popup.
    void OnUnlockIdle();
    void OnBonusInfoOpened();
    void OnBonusInfoHidden();
    void RebuildBonusInfoLayout();
    // Animation events of the continue tally.
    void SetupCreditsCounter();
    void OnCreditsIdle();
    void DecrementCreditNumber();
    void DrainComplete();

    void ShowUnlocks();
    void ShowBonusInfoPopup();
    void HideBonusInfoPopup();
    void ProgressCredits();
    void ToggleScoreViewType();
    void OnScoreViewTypeChanged();

    static std::string FormatScore(Gameplay::GameMode mode, int64_t score);
    static std::string FormatScoreMonoSpaced(Gameplay::GameMode mode, int64_t score);
    static std::string UnsupportedLeftButton(Content::LeftButton value);
    static std::string UnsupportedRightButton(Content::RightButton value);

    // What tests and the screen's own parts read.
    Gameplay::GameMode GameMode() const;
    int WorldIndex() const;
    const Gameplay::IScoreData* WorldScores() const { return m_worldScores.get(); }
    const Gameplay::IScoreData* AmountScores() const { return m_amountScores.get(); }
    const std::vector<HighScore>& HighScores() const { return m_highScores; }
    int HighScoreIndex() const { return m_highScoreIndex; }
    bool HasUnlocks() const { return m_hasUnlocks; }
    bool BonusesComplete() const { return m_bonusesComplete; }
    bool HasRightButtonAction() const { return static_cast<bool>(m_rightButtonAction); }
    int64_t CreditScoreToShow() const { return m_creditScoreToShow; }
    const std::string& CreditScoreTitle() const { return m_creditScoreTitle; }
    void DoAction(const std::string& name) override;

    // Authored.
    Engine::Ref<Engine::Animator> m_animator;
    std::shared_ptr<Engine::RuntimeAnimatorController> m_regularController;
    std::shared_ptr<Engine::RuntimeAnimatorController> m_gameOverController;
    Engine::Ref<Engine::GameObject> m_headerContainer;
    Engine::Ref<VitrelLocaliseTextBase> m_headerText;
    Engine::Ref<Engine::GameObject> m_ctaButtonParent;
    Engine::Ref<VitrelLocaliseSuperButtonText> m_btnLeft;
    Engine::Ref<VitrelLocaliseSuperButtonText> m_btnRight;
    Engine::Ref<Engine::GameObject> m_hintSelect;
    float m_buttonScaleDuration = 1.0f;
    Engine::Ref<Engine::GameObject> m_tapToSkip;
    Engine::Ref<SelectionGroupHandler> m_selectionGroupHandler;
    Engine::Ref<Engine::GameObject> m_btnInfoParent;
    Engine::Ref<Corvane::UI::SuperButton> m_btnInfo;
    Engine::Ref<Corvane::UI::SuperButton> m_btnLeaderboards;
    Engine::Ref<Engine::GameObject> m_hintBack;
    Engine::Ref<Engine::GameObject> m_btnBack;
    Engine::Ref<BonusInfoPopup> m_infoPopup;
    Audio::AudioEventId m_backAudio = Audio::AudioEventId::UIButtonBack;
    Engine::Ref<Engine::GameObject> m_totalContainer;
    Engine::Ref<VitrelLocaliseTextBase> m_totalHeader;
    Engine::Ref<Corvane::UI::SmartText> m_totalNumber;
    Engine::Ref<Engine::GameObject> m_bonusContainer;
    Engine::Ref<VitrelLocaliseTextBase> m_bonusHeader;
    Engine::Ref<Corvane::UI::SmartText> m_bonusNumber;
    Engine::Ref<Engine::GameObject> m_unlocksContainer;
    std::vector<Engine::Ref<Engine::GameObject>> m_unlockElementContainers;
    std::vector<Engine::Ref<UnlockElement>> m_unlockElements;
    Engine::Ref<Engine::GameObject> m_creditContainer;
    Engine::Ref<VitrelLocaliseTextBase> m_creditHeader;
    Engine::Ref<Corvane::UI::SmartText> m_creditScoreName;
    Engine::Ref<Engine::MeshTextLabel> m_creditScoreText;
    Engine::Ref<VitrelLocaliseTextBase> m_creditLeftTip;
    Engine::Ref<VitrelLocaliseTextBase> m_creditRightTip;
    Engine::Ref<Engine::Animator> m_creditCounterAnimator;
    Engine::Ref<Corvane::UI::SmartText> m_creditNumber;
    Engine::Color m_disabledColor{0, 0, 0, 1};
    std::shared_ptr<Data::UIViewData> m_rateGameData;

protected:
    void OnIniting(std::shared_ptr<Content> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    Base::Routine OnHiding() override;
    void OnDisposing() override;

private:
    // ResultsScreen.cpp
    static Base::Task<void> ShowResults(Engine::Ref<ResultsScreen> screen);
    void PopulateButtonTexts();
    void ShowMainButtons();
    void EnableMainButtons();
    void DisableMainButtons();
    void SetMenuInput(InputMode mode) const;
    Gameplay::GameplayProgressionData* Progression() const;
    // The world and score service the screen was opened for, while they live.
    Gameplay::WorldController* World() const;
    Gameplay::ScoreControllerFacade* ScoreFacade() const;
    IUIInput* MenuInput() const { return BoundInput(); }

    // ResultsTally.cpp
    void ShowScores();
    void PopulateHeader();
    void PopulateTotalScores();
    void ShowBonuses();
    std::string FormatScore(int64_t score) const { return FormatScore(GameMode(), score); }
    void SetAnimatorSpeed(float speed) const;

    // ResultsHighScores.cpp
    void ShowHighScores();
    std::vector<HighScore> GetHighScores() const;
    static void TryAddHighScore(std::vector<HighScore>& lines, HighScore line);

    // ResultsRateGame.cpp
    bool ShouldShowRateGame() const;
    static Base::Task<void> ShowRateGameAfterScores(Engine::Ref<ResultsScreen> screen);
    void OpenRateGame();

    // ResultsUnlocks.cpp
    void CheckUnlocks();

    // ResultsCredits.cpp
    void ShowCredits();
    void RefreshCreditsScore();
    int64_t DrainTarget() const;
    Base::Routine DrainCompletion();
    void ShowCreditScore(int64_t score);
    void StopFollowingScoreView();

    const Content* ContentData() const { return m_contentData.get(); }

    Actions::UIActionsContext* m_context = nullptr;
    Gameplay::GameplaySessionController* m_session = nullptr;
    Gameplay::WorldController* m_worldController = nullptr;
    Gameplay::ScoreControllerFacade* m_scoreController = nullptr;
    IAchievementsController* m_achievementsController = nullptr;
    Gameplay::GameMode m_gameMode = Gameplay::GameMode::Classic;
    int m_worldIndex = 0;
    std::shared_ptr<Gameplay::IScoreData> m_worldScores;
    std::shared_ptr<Gameplay::IScoreData> m_amountScores;
    std::vector<int64_t> m_playerScores;
    std::queue<std::shared_ptr<Gameplay::IFinalBonus>> m_bonusQueue;
    std::shared_ptr<Gameplay::IFinalBonus> m_currentBonus;
    bool m_bonusesComplete = false;
    std::vector<HighScore> m_highScores;
    int m_highScoreIndex = 0;
    bool m_hasUnlocks = false;
    std::function<void()> m_rightButtonAction;
    bool m_setSelectionToRightButton = true;
    bool m_leaderboardsActive = false;
    bool m_subscribedToViewType = false;
    bool m_disposed = false;

    // The unlock check's snapshot.
    int m_openedWorldIndex = -1;
    int m_openedWorldShownHintIndex = -1;
    bool m_bonusModeShowHint = false;
    bool m_bossRushShowHints = false;
    bool m_endlessModeShowHint = false;
    bool m_timeAttackShowHint = false;

    // The continue tally.
    std::string m_creditScoreTitle;
    int64_t m_creditScoreToShow = 0;
    std::shared_ptr<Engine::Tween> m_drainTween;
};

}  // namespace Vitrel::UI
