/*
 * Keeps the score of a run and pays out its combo. A hit enters through AddScore, which credits
 * the player and the shared world score at once and parks the combo part in the player's
 * ComboScore. FinishCombo pays the parked part when the combo clock lapses, when a level ends or
 * when a bonus level reaches its goals. World events drive the rest: level starts and ends run the
 * stopwatches and tallies, and world completion folds everything into the carried total in player
 * 0's statistics.
 */
#include "gameplay/levels/ClassicScoreController.h"

#include "engine/runtime/Time.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/AchievementEventArgs.h"
#include "gameplay/entities/EndlessLevelController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay {

ClassicScoreController::ClassicScoreController(int numPlayers, Mirel::Common::IUpdateProvider& updateProvider,
                                               IAchievementsController& achievementsController,
                                               ScoringWorld& worldController, GameMode gameMode)
    : m_scores(static_cast<size_t>(numPlayers)),
      m_playerStatistics(static_cast<size_t>(numPlayers)),
      m_updateProvider(updateProvider),
      m_achievementsController(achievementsController),
      m_worldController(worldController),
      m_gameMode(gameMode) {
    m_updateProvider.SubscribeUpdate(Base::Action(this, &ClassicScoreController::UpdateComboClock));
    for (PlayerStatistics& statistics : m_playerStatistics) {
        // Entry i belongs to player i, as in m_scores and m_playerStatistics. All three are filled
        // here and never resized, so one player index fits them all.
        m_bonusScores.push_back(std::make_unique<BonusScoresController>(statistics.Stats, gameMode, worldController));
    }
    // The tallies first, so a level's bonuses are counted before its combo
    // is paid and its stopwatches stop.
    m_worldController.LevelEnded.Add(Base::Action(this, &ClassicScoreController::TallyLevels));
    m_worldController.LevelStarted.Add(
        Base::Delegate<void(bool)>(this, &ClassicScoreController::OnLevelStarted));
    m_worldController.LevelEnded.Add(Base::Action(this, &ClassicScoreController::OnLevelEnded));
    m_worldController.LevelCreated.Add(Base::Action(this, &ClassicScoreController::OnLevelCreated));
}

ClassicScoreController::~ClassicScoreController() { Destroy(); }

// Returns 2 only in an endless or time attack run whose current power-up is the multiplier,
// otherwise 1. The cast yields null when there is no level or it is of another type, and that also
// counts as 1.
int64_t ClassicScoreController::ModeFactor() const {
    if (!GameModeExtensions::IsEndlessOrTimeAttack(m_gameMode)) return 1;
    const auto* endless = dynamic_cast<const EndlessLevelController*>(m_worldController.CurrentLevelController());
    if (endless == nullptr) return 1;
    const auto powerup = endless->CurrentPowerupType();
    return powerup && *powerup == PowerupType::Node_PUMultiplier_001 ? 2 : 1;
}

// Example with factor 1: a brick of 5 points at multiplier 2 is worth 5 * 2 * 10 = 100, credited
// at once. If the combo stands at 1.5 after this hit, 1.5 * 100 * 10 = 1500 more is parked for
// later. The multiplier is truncated to a whole number first, so while it is below 1 a globally
// multiplied hit is worth 0.
void ClassicScoreController::AddScore(int playerIndx, int64_t value, bool includeCombo, bool multipliedGlobally) {
    const int64_t factor = ModeFactor();
    if (multipliedGlobally) value = value * static_cast<int64_t>(m_worldScore.Multiplier) * 10;
    if (includeCombo) {
        // The combo grows by what was left on its clock.
        if (m_worldScore.ComboMultiplierTimer > 0.0f) m_worldScore.ComboMultiplier += m_worldScore.ComboMultiplierTimer;
        // The clock is refilled after its remainder was added, so quick hits add more than slow
        // ones. The first hit finds it at zero and adds nothing.
        m_worldScore.ComboMultiplierTimer = WorldScore::ComboMultiplierTimerFull;
        const float combo = m_worldScore.ComboMultiplier;
        // The mode factor is left out of the parked amount on purpose of the sum: FinishCombo pays
        // through AddScore, which applies the factor then. Applying it here too would count it
        // twice.
        AddComboScore(playerIndx, combo > 1.0f ? static_cast<int64_t>(combo * static_cast<float>(value)) * 10 : 0);
    }
    PlayerScore& score = m_scores[static_cast<size_t>(playerIndx)];
    score.AddScore(factor * value);
    m_worldScore.AddScore(factor * value);
    ScoreChanged.Invoke(playerIndx, score.Score);
    // The total shown depends on the current view: with the carried total from earlier worlds in
    // mode view, this world's score alone otherwise.
    const bool modeView = m_scoreController != nullptr && m_scoreController->CurrentScoreViewType() == ScoreViewType::Mode;
    TotalScoreChanged.Invoke(modeView ? GetTotalScoreCount() : GetWorldScoreCount());
    m_achievementsController.RegisterEvent(AchievementEventArgsReachedScore(m_gameMode, m_worldScore.Score));
}

void ClassicScoreController::AddScore(int playerIndx, const BrickData& brick) {
    AddScore(playerIndx, brick.Points, true, true);
}

void ClassicScoreController::AddComboScore(int playerIndx, int64_t comboScore) {
    // Zero and negative amounts are dropped, so no ComboScoreAdded event is raised for a hit
    // without a combo.
    if (comboScore <= 0) return;
    PlayerScore& score = m_scores[static_cast<size_t>(playerIndx)];
    score.ComboScore += comboScore;
    ComboScoreAdded.Invoke(playerIndx, score.ComboScore);
}

void ClassicScoreController::AddBossBrickScore(int playerIndx, int amount) { AddComboScore(playerIndx, amount); }

void ClassicScoreController::AddScoreBonusBallBounce(int playerIndx, int amount) {
    // Raises the multiplier by one, and to at least 1.
    AddToScoreMultiplier(1.0f, 1.0f);
    AddComboScore(playerIndx, amount);
}

void ClassicScoreController::AddToScoreMultiplier(float addition, float minMultiplier) {
    // The floor applies to the sum, not to the addition. At multiplier 3, adding -1 with a minimum
    // of 3 leaves 3. The event is raised even when the value did not change.
    const float sum = m_worldScore.Multiplier + addition;
    m_worldScore.Multiplier = sum < minMultiplier ? minMultiplier : sum;
    ModifierChanged.Invoke(m_worldScore.Multiplier);
}

void ClassicScoreController::SetScoreMultiplier(int value) {
    m_worldScore.Multiplier = static_cast<float>(value);
    ModifierChanged.Invoke(m_worldScore.Multiplier);
}

void ClassicScoreController::ResetMultipliers() {
    m_worldScore.Multiplier = 0.0f;
    ModifierChanged.Invoke(0.0f);
}

// The parked score is paid with both flags off, because it was multiplied when it was parked and
// must not start a new combo. It can be cleared after the payment since that path does not touch
// ComboScore. ComboEnded is raised for every player, also for those with nothing parked.
void ClassicScoreController::FinishCombo() {
    m_worldScore.ComboMultiplier = 0.0f;
    m_worldScore.ComboMultiplierTimer = 0.0f;
    for (size_t player = 0; player < m_scores.size(); ++player) {
        const int index = static_cast<int>(player);
        AddScore(index, m_scores[player].ComboScore, false, false);
        m_scores[player].ComboScore = 0;
        ComboEnded.Invoke(index);
    }
}

void ClassicScoreController::UpdateComboClock() {
    // The clock counts down by frame time and may pass below zero; both branches below bring it
    // back to exactly zero.
    if (m_worldScore.ComboMultiplierTimer > 0.0f) m_worldScore.ComboMultiplierTimer -= Engine::Time::deltaTime();
    if (m_worldScore.ComboMultiplierTimer <= 0.0f) {
        // A combo that never passed 1 keeps its value for the next hits.
        if (m_worldScore.ComboMultiplier > 1.0f) {
            // This resets the combo multiplier to 0, so the next frame takes the other branch and
            // the payout is not repeated.
            FinishCombo();
        } else {
            // Any parked score also stays where it is and waits for the next FinishCombo.
            m_worldScore.ComboMultiplierTimer = 0.0f;
        }
    }
}

void ClassicScoreController::IncrementStatistics(GameStatistics::Counted type) {
    m_playerStatistics.front().AddStats(type);
}

// Drops the fraction, so 2.9 reads as 2, the same truncation AddScore uses.
int ClassicScoreController::GetMultiplyer() const { return static_cast<int>(m_worldScore.Multiplier); }

int64_t ClassicScoreController::GetScoreCount(int playerIndex) const {
    return m_scores[static_cast<size_t>(playerIndex)].Score;
}

int64_t ClassicScoreController::GetWorldScoreCount() const {
    int64_t sum = 0;
    for (const PlayerScore& score : m_scores) sum += score.Score;
    return sum;
}

int64_t ClassicScoreController::GetTotalScoreCount() const {
    // The carried total lives in player 0's statistics only, so it is added once however many
    // players there are.
    return GetWorldScoreCount() + m_playerStatistics.front().TotalScore();
}

void ClassicScoreController::OnLevelCreated() {
    // Bonus levels, and every level in Bonus mode, start from multiplier 0 and pay their combo as
    // soon as the goals are reached. Other levels keep the multiplier they arrive with.
    if (!m_worldController.CurrentIsBonusLevel() && m_gameMode != GameMode::Bonus) return;
    ResetMultipliers();
    if (Base::Event<>* goals = m_worldController.LevelGoalsReached()) {
        goals->Add(Base::Action(this, &ClassicScoreController::OnBonusLevelGoalsReached));
    }
}

void ClassicScoreController::OnBonusLevelGoalsReached() {
    if (Base::Event<>* goals = m_worldController.LevelGoalsReached()) {
        // The handler withdraws itself, so it runs once per level and OnLevelCreated can add it
        // afresh for the next one.
        goals->Remove(Base::Action(this, &ClassicScoreController::OnBonusLevelGoalsReached));
    }
    FinishCombo();
}

void ClassicScoreController::OnLevelStarted(bool isLevelRestart) {
    StartGameplayTimers(isLevelRestart);
    // Spending a credit restarts the run's total.
    if (isLevelRestart) m_playerStatistics.front().SetTotalScore(0);
    const LevelController* level = m_worldController.CurrentLevelController();
    // Set here and not cleared at level end, because the tally runs at the end of this level and
    // of those that follow.
    if (level != nullptr && level->IsBossLevel()) m_bossTallies = true;
}

void ClassicScoreController::TallyLevels() {
    for (auto& bonus : m_bonusScores) {
        if (m_bossTallies) {
            bonus->TallyBossLevelScores();
        } else {
            bonus->TallyLevelScores();
        }
    }
}

void ClassicScoreController::OnLevelEnded() { StopGameplayTimers(); }

void ClassicScoreController::StartGameplayTimers(bool isLevelRestart) {
    for (PlayerStatistics& statistics : m_playerStatistics) statistics.StartGameplayTimers(isLevelRestart);
}

void ClassicScoreController::StopGameplayTimers() {
    // Pays what is still parked, so that no combo is lost or carried over into the next level.
    FinishCombo();
    for (PlayerStatistics& statistics : m_playerStatistics) statistics.StopGameplayTimers(true);
}

void ClassicScoreController::Init() {
    // Subscribed here and not in the constructor: until Init has run, completing a world does not
    // save the total.
    m_worldController.WorldCompleted.Add(Base::Action(this, &ClassicScoreController::OnWorldCompleted));
}

void ClassicScoreController::OnWorldCompleted() { SaveTotalScore(); }

void ClassicScoreController::SaveTotalScore() {
    // With 1000 carried, 500 scored in this world and 200 in bonuses, the new carried total is
    // 1700. It must run once per world: a second call would start from 1700 and add the 500 and
    // 200 again.
    m_playerStatistics.front().SetTotalScore(GetTotalScoreCount() + CountBonusScores());
}

void ClassicScoreController::SetGameStatistics(std::shared_ptr<GameStatistics> gameStatistics) {
    // Null leaves the current total as it is.
    if (gameStatistics) m_playerStatistics.front().SetTotalScore(gameStatistics->TotalScore());
}

std::shared_ptr<GameStatistics> ClassicScoreController::GetGameStatistics() {
    return m_playerStatistics.front().Stats;
}

void ClassicScoreController::FinishScoreCount() { IncrementStatistics(GameStatistics::Counted::WORLD_CLEAR); }

ScoreControllerFacade::FinalBonuses ClassicScoreController::CountEndgameBonuses() {
    // Only player 0's bonus lines are used, so the sum in CountBonusScores and the saved total are
    // based on that player too.
    return m_bonusScores.front()->GetFinalBonuses();
}

int64_t ClassicScoreController::CountBonusScores() {
    int64_t sum = 0;
    // The loop empties its own queue by popping, and gets a fresh one from CountEndgameBonuses on
    // each call. No lines give 0.
    for (auto bonuses = CountEndgameBonuses(); !bonuses.empty(); bonuses.pop()) {
        sum += bonuses.front()->ScoreAddition().LongValue();
    }
    return sum;
}

int64_t ClassicScoreController::GetFailStateScore() {
    // The same choice of view as in AddScore, so the score on the fail screen agrees with the last
    // total announced.
    const bool modeView = m_scoreController != nullptr && m_scoreController->CurrentScoreViewType() == ScoreViewType::Mode;
    return modeView ? GetTotalScoreCount() : GetWorldScoreCount();
}

StatTimer& ClassicScoreController::Timer(int playerIndex) {
    return m_playerStatistics[static_cast<size_t>(playerIndex)].Stats->statTimer;
}

void ClassicScoreController::Destroy() {
    // The destructor calls Destroy as well, so an earlier explicit call must not withdraw the
    // subscriptions twice.
    if (m_destroyed) return;
    m_destroyed = true;
    m_updateProvider.UnsubscribeUpdate(Base::Action(this, &ClassicScoreController::UpdateComboClock));
    m_worldController.LevelEnded.Remove(Base::Action(this, &ClassicScoreController::TallyLevels));
    m_worldController.LevelStarted.Remove(Base::Delegate<void(bool)>(this, &ClassicScoreController::OnLevelStarted));
    m_worldController.LevelEnded.Remove(Base::Action(this, &ClassicScoreController::OnLevelEnded));
    m_worldController.LevelCreated.Remove(Base::Action(this, &ClassicScoreController::OnLevelCreated));
    m_worldController.WorldCompleted.Remove(Base::Action(this, &ClassicScoreController::OnWorldCompleted));
    if (Base::Event<>* goals = m_worldController.LevelGoalsReached()) {
        goals->Remove(Base::Action(this, &ClassicScoreController::OnBonusLevelGoalsReached));
    }
}

}  // namespace Vitrel::Gameplay
