/*
 * Builds the scoring parts for a game mode, forwards score calls to them and saves the world's
 * result. Create wires the facade to the world's LevelCreated and WorldCompleted events; from then
 * on a new level resets the multipliers and completion saves the scores with bonuses. A world left
 * early is saved by an action queued in _onDestroy, which completion clears, so only one of the
 * two saves takes effect. Destroy has to be called for the early save to happen, as the destructor
 * only detaches from the events.
 */
#include "gameplay/levels/ScoreControllerFacade.h"

#include "gameplay/data/WorldData.h"
#include "gameplay/levels/BossRushScoreController.h"
#include "gameplay/levels/ClassicScoreController.h"
#include "gameplay/levels/ScoreAccumulatorNullObject.h"

namespace Vitrel::Gameplay {

std::unique_ptr<ScoreControllerFacade> ScoreControllerFacade::Create(
    GameMode gameMode, ScoringWorld& worldController, Mirel::Common::IUpdateProvider& updateProvider,
    IAchievementsController& achievementsController, int numberOfPlayers, IScoresHolder& scoresHolder,
    ScoreViewType scoreViewType) {
    std::unique_ptr<ScoreControllerFacade> facade;
    // Remembers the counter past the branches, where its concrete type is out of scope; the
    // facade's owned list keeps the object alive.
    IFinalScoreCounter* counter = nullptr;
    if (gameMode == GameMode::BossRush) {
        // BossRushScoreController serves as both counter and timer, while the null object absorbs
        // the calls that would score points.
        auto bossRush = std::make_shared<BossRushScoreController>(worldController, achievementsController);
        auto accumulator = std::make_shared<ScoreAccumulatorNullObject>();
        counter = bossRush.get();
        // shared_ptr<void> keeps the deleter of the original type, so each part is destroyed
        // correctly although the list does not know its class.
        facade = std::make_unique<ScoreControllerFacade>(std::vector<std::shared_ptr<void>>{bossRush, accumulator},
                                                         *accumulator, *bossRush, *bossRush, scoresHolder,
                                                         worldController);
    } else {
        // One object fills all three roles here, so it appears once in the owned list and three
        // times as a reference.
        auto classic = std::make_shared<ClassicScoreController>(numberOfPlayers, updateProvider,
                                                                achievementsController, worldController, gameMode);
        counter = classic.get();
        facade = std::make_unique<ScoreControllerFacade>(std::vector<std::shared_ptr<void>>{classic}, *classic,
                                                         *classic, *classic, scoresHolder, worldController);
    }
    // The facade needs the counter in its constructor, so the link back can be made only now.
    counter->SetScoreController(facade.get());
    // Set directly rather than through ScoreTypeSet: nobody can have subscribed yet, so there is
    // no change to announce.
    facade->m_currentScoreViewType = scoreViewType;
    ScoreControllerFacade* raw = facade.get();
    worldController.LevelCreated.Add(Base::Action(raw, &ScoreControllerFacade::ResetMultipliers));
    // The cast picks the overload without arguments, the one that adds bonuses and cancels the
    // save on Destroy.
    worldController.WorldCompleted.Add(Base::Action(raw, static_cast<void (ScoreControllerFacade::*)()>(
                                                             &ScoreControllerFacade::SaveProgres)));
    // After the facade's save, so the classic counter's carried total grows
    // only once the world's result is saved.
    counter->Init();
    return facade;
}

// Stores references into the parts and the world, so the world and the scores holder must outlive
// the facade. The event subscriptions are made by Create, not here.
ScoreControllerFacade::ScoreControllerFacade(std::vector<std::shared_ptr<void>> owned,
                                             IScoreAccumulator& scoreAccumulator,
                                             IFinalScoreCounter& finalScoreCounter, IScoreTimer& scoreTimer,
                                             IScoresHolder& scoresHolder, ScoringWorld& worldController)
    : _worldController(worldController),
      _scoreTimer(scoreTimer),
      _finalScoreCounter(finalScoreCounter),
      _scoreAccumulator(scoreAccumulator),
      _scoresHolder(scoresHolder),
      m_owned(std::move(owned)) {
    // Queued for Destroy; SaveProgres() clears it when the world completes. Boss rush queues
    // nothing, so leaving it early saves nothing.
    if (_worldController.GameMode() != GameMode::BossRush) _onDestroy.push_back([this] { SaveWhithotBonus(); });
}

ScoreControllerFacade::~ScoreControllerFacade() {
    // A freshly built Action with the same object and method stands for the one Create added, so
    // no handle has to be stored.
    _worldController.LevelCreated.Remove(Base::Action(this, &ScoreControllerFacade::ResetMultipliers));
    _worldController.WorldCompleted.Remove(
        Base::Action(this, static_cast<void (ScoreControllerFacade::*)()>(&ScoreControllerFacade::SaveProgres)));
}

// This and the following pairs pass straight to the accumulator, so the facade takes no part when
// those events are raised.
void ScoreControllerFacade::AddModifierChanged(ModifierChangedHandler handler) {
    _scoreAccumulator.AddModifierChanged(std::move(handler));
}
void ScoreControllerFacade::RemoveModifierChanged(const ModifierChangedHandler& handler) {
    _scoreAccumulator.RemoveModifierChanged(handler);
}
void ScoreControllerFacade::AddScoreChanged(ScoreChangedHandler handler) {
    _scoreAccumulator.AddScoreChanged(std::move(handler));
}
void ScoreControllerFacade::RemoveScoreChanged(const ScoreChangedHandler& handler) {
    _scoreAccumulator.RemoveScoreChanged(handler);
}
void ScoreControllerFacade::AddComboScoreAdded(ComboScoreAddedHandler handler) {
    _scoreAccumulator.AddComboScoreAdded(std::move(handler));
}
void ScoreControllerFacade::RemoveComboScoreAdded(const ComboScoreAddedHandler& handler) {
    _scoreAccumulator.RemoveComboScoreAdded(handler);
}
void ScoreControllerFacade::AddComboEnded(ComboEndedHandler handler) {
    _scoreAccumulator.AddComboEnded(std::move(handler));
}
void ScoreControllerFacade::RemoveComboEnded(const ComboEndedHandler& handler) {
    _scoreAccumulator.RemoveComboEnded(handler);
}
void ScoreControllerFacade::AddTotalScoreChanged(TotalScoreChangedHandler handler) {
    _scoreAccumulator.AddTotalScoreChanged(std::move(handler));
}
void ScoreControllerFacade::RemoveTotalScoreChanged(const TotalScoreChangedHandler& handler) {
    _scoreAccumulator.RemoveTotalScoreChanged(handler);
}
// The view type belongs to the facade itself, so this event is kept here and not in the
// accumulator.
void ScoreControllerFacade::AddScoreViewTypeChanged(ScoreViewTypeChangedHandler handler) {
    ScoreViewTypeChanged.Add(std::move(handler));
}
void ScoreControllerFacade::RemoveScoreViewTypeChanged(const ScoreViewTypeChangedHandler& handler) {
    ScoreViewTypeChanged.Remove(handler);
}

void ScoreControllerFacade::ResetMultipliers() { _scoreAccumulator.ResetMultipliers(); }
void ScoreControllerFacade::AddToScoreMultiplier(float addition, float minMultiplier) {
    _scoreAccumulator.AddToScoreMultiplier(addition, minMultiplier);
}
void ScoreControllerFacade::SetScoreMultiplier(int value) { _scoreAccumulator.SetScoreMultiplier(value); }
void ScoreControllerFacade::FinishCombo() { _scoreAccumulator.FinishCombo(); }
void ScoreControllerFacade::IncrementStatistics(GameStatistics::Counted type) {
    _scoreAccumulator.IncrementStatistics(type);
}
void ScoreControllerFacade::AddScore(int playerIndx, const BrickData& brick) {
    _scoreAccumulator.AddScore(playerIndx, brick);
}
void ScoreControllerFacade::AddBossBrickScore(int playerIndx, int amount) {
    _scoreAccumulator.AddBossBrickScore(playerIndx, amount);
}
void ScoreControllerFacade::AddScoreBonusBallBounce(int playerIndx, int amount) {
    _scoreAccumulator.AddScoreBonusBallBounce(playerIndx, amount);
}
int ScoreControllerFacade::GetMultiplyer() const { return _scoreAccumulator.GetMultiplyer(); }
int64_t ScoreControllerFacade::GetScoreCount(int playerIndex) const {
    return _scoreAccumulator.GetScoreCount(playerIndex);
}
int64_t ScoreControllerFacade::GetTotalScoreCount() const { return _scoreAccumulator.GetTotalScoreCount(); }
int64_t ScoreControllerFacade::GetWorldScoreCount() const { return _scoreAccumulator.GetWorldScoreCount(); }

StatTimer& ScoreControllerFacade::Timer(int playerIndex) { return _scoreTimer.Timer(playerIndex); }
void ScoreControllerFacade::SetGameStatistics(std::shared_ptr<GameStatistics> gameStatistics) {
    _finalScoreCounter.SetGameStatistics(std::move(gameStatistics));
}
std::shared_ptr<GameStatistics> ScoreControllerFacade::GetGameStatistics() {
    return _finalScoreCounter.GetGameStatistics();
}

IScoreController::TotalScores ScoreControllerFacade::CountTotalScores(int playerIndex,
                                                                     const Gameplay::WorldData& worldData) {
    (void)worldData;
    // Scoring is closed before anything is read. The braced list below is evaluated left to right,
    // so the player's score is taken before the bonuses are counted.
    _finalScoreCounter.FinishScoreCount();
    return {_scoreAccumulator.GetScoreCount(playerIndex), _finalScoreCounter.CountEndgameBonuses()};
}

// The bonus goes into both figures: with a bonus of 500, a world score of 2000 and a total of
// 9000, it saves 2500 and 9500.
void ScoreControllerFacade::SaveProgres(int64_t bonusScores) {
    _scoresHolder.SaveTotalScores(_worldController.WorldData(), bonusScores + _scoreAccumulator.GetWorldScoreCount(),
                                  bonusScores + _scoreAccumulator.GetTotalScoreCount());
}

void ScoreControllerFacade::SaveProgres() {
    SaveProgres(_finalScoreCounter.CountBonusScores());
    // Drops the queued save without bonuses; otherwise Destroy would save the completed world
    // again with the lower scores.
    _onDestroy.clear();
}

void ScoreControllerFacade::SaveWhithotBonus() { SaveProgres(0); }

void ScoreControllerFacade::Destroy() {
    // Later calls do nothing, so the queued save and the parts' Destroy run at most once from
    // here.
    if (m_destroyed) return;
    m_destroyed = true;
    // Detached first, so a completion raised during or after the teardown cannot save through
    // parts already destroyed.
    _worldController.WorldCompleted.Remove(
        Base::Action(this, static_cast<void (ScoreControllerFacade::*)()>(&ScoreControllerFacade::SaveProgres)));
    // The actions run from a local list, so one that changes _onDestroy cannot disturb the loop.
    auto onDestroy = std::move(_onDestroy);
    _onDestroy.clear();
    // Must run before the parts are destroyed, because the save reads its scores from the
    // accumulator.
    for (auto& action : onDestroy) action();
    // In classic scoring these three calls reach the same object, and in boss rush the last two
    // do, so a part's Destroy must tolerate being repeated.
    _scoreAccumulator.Destroy();
    _scoreTimer.Destroy();
    _finalScoreCounter.Destroy();
}

void ScoreControllerFacade::ScoreTypeToggle() {
    // Only classic play switches between the world and mode scores; in other modes the call
    // changes nothing and raises no event.
    if (_worldController.GameMode() != GameMode::Classic) return;
    m_currentScoreViewType =
        m_currentScoreViewType == ScoreViewType::World ? ScoreViewType::Mode : ScoreViewType::World;
    ScoreViewTypeChanged.Invoke();
}

void ScoreControllerFacade::ScoreTypeSet(ScoreViewType scoreViewType) {
    // Setting the present value stays silent, so listeners hear only real changes. Unlike the
    // toggle, this works in every mode.
    if (scoreViewType == m_currentScoreViewType) return;
    m_currentScoreViewType = scoreViewType;
    ScoreViewTypeChanged.Invoke();
}

}  // namespace Vitrel::Gameplay
