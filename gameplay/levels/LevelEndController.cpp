/*
 * Turns goal records into conditions and gathers their Reached events into one GoalsReached.
 * AddGoal picks the condition class by the record's exact type, stores the condition and listens
 * to it; OnLevelGoalReached then records it and decides whether enough have been reached. The
 * conditions watch play by themselves, so this class only passes them the controllers they need.
 * Those pointers are not owned here.
 */
#include "gameplay/levels/LevelEndController.h"

#include <string>
#include <typeinfo>

#include "core/Log.h"
#include "engine/runtime/ComponentType.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/levels/LevelEndConditionBalls.h"
#include "gameplay/levels/LevelEndConditionBricks.h"
#include "gameplay/levels/LevelEndConditionLives.h"
#include "gameplay/levels/LevelEndConditionScore.h"
#include "gameplay/levels/LevelEndConditionTime.h"

namespace Vitrel::Gameplay {

namespace {

constexpr const char* kCantCreate = "LevelGoalsController can't create LevelGoal with data {0}";

using ReachedHandler = Base::Event<LevelEndCondition*>::Handler;

// The record's class name without its namespaces, as the error prints it.
std::string KindName(const LevelGoalData& data) {
    std::string name = Engine::ComponentType::Demangle(typeid(data));
    // The last separator counts: "Vitrel::Gameplay::LevelGoalTimeData" becomes
    // "LevelGoalTimeData", the 2 skipping both colons. A name without one is kept whole.
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Matches the record's dynamic type itself, unlike dynamic_cast, which would also accept a class
// derived from T. A new record kind therefore needs its own branch in AddGoal, even if it derives
// from a known one.
template <typename T>
const T* Exactly(const LevelGoalData& data) {
    return typeid(data) == typeid(T) ? static_cast<const T*>(&data) : nullptr;
}

}  // namespace

LevelEndController::LevelEndController(BricksController* bricks, BallsController* balls, IScoreController* score,
                                       LivesController* lives, PowerupsController* powerups,
                                       Mirel::Common::IUpdateProvider* updateProvider,
                                       Gameplay::WorldProgressController* worldProgressController)
    : _bricksController(bricks), _ballsController(balls), _scoreController(score), _livesController(lives),
      _powerupsController(powerups), _updateProvider(updateProvider),
      _worldProgressController(worldProgressController) {}

// The conditions are shared and may outlive this object through a copied pointer, so the handlers
// that hold this are removed.
LevelEndController::~LevelEndController() {
    for (const auto& condition : _conditions)
        condition->Reached.Remove(ReachedHandler(this, &LevelEndController::OnLevelGoalReached));
}

void LevelEndController::AddGoal(const std::shared_ptr<LevelGoalData>& goalData) {
    if (!goalData) {
        Corvane::Core::Log::Error(LevelEndCondition::LogCategory(), kCantCreate, std::string());
        return;
    }
    const LevelGoalData& data = *goalData;
    std::shared_ptr<LevelEndCondition> condition;
    if (const auto* bonus = Exactly<LevelGoalBonusData>(data))
        condition = std::make_shared<LevelEndConditionBalls>(*bonus, _ballsController);
    else if (const auto* bricks = Exactly<LevelGoalBricksData>(data))
        condition = std::make_shared<LevelEndConditionBricks>(*bricks, _bricksController);
    else if (const auto* score = Exactly<LevelGoalScoreData>(data))
        condition = std::make_shared<LevelEndConditionScore>(*score, _scoreController);
    else if (const auto* lives = Exactly<LevelGoalLivesData>(data))
        condition = std::make_shared<LevelEndConditionLives>(*lives, _livesController, _powerupsController);
    else if (const auto* time = Exactly<LevelGoalTimeData>(data))
        condition = std::make_shared<LevelEndConditionTime>(*time, _updateProvider, _worldProgressController);
    if (!condition) {
        Corvane::Core::Log::Error(LevelEndCondition::LogCategory(), kCantCreate, KindName(data));
        return;
    }
    _conditions.push_back(condition);
    condition->Reached.Add(ReachedHandler(this, &LevelEndController::OnLevelGoalReached));
}

LevelEndCondition* LevelEndController::GetLastReached() const {
    // A plain pointer owned through _conditions, from which nothing is ever removed, so it stays
    // good as long as this controller lives.
    return _reachedConditions.empty() ? nullptr : _reachedConditions.back();
}

void LevelEndController::AllGoalsReached() { GoalsReached.Invoke(); }

float LevelEndController::Progress() const {
    if (_conditions.empty()) return 0.0f;
    float sum = 0.0f;
    // Every condition weighs the same. A score goal at 1 beside a time goal, which always reports
    // 0, gives 0.5.
    for (const auto& condition : _conditions) sum += condition->Progress();
    return sum / static_cast<float>(_conditions.size());
}

void LevelEndController::Destroy() {
    for (const auto& condition : _conditions) {
        // Unhooked first, so that nothing done while a condition is being destroyed can count as a
        // goal reached.
        condition->Reached.Remove(ReachedHandler(this, &LevelEndController::OnLevelGoalReached));
        condition->Destroy(false);
    }
    GoalsReached.Clear();
}

void LevelEndController::OnLevelGoalReached(LevelEndCondition* condition) {
    // Each condition is heard once, so the size of the reached list can be compared with the
    // number of conditions.
    condition->Reached.Remove(ReachedHandler(this, &LevelEndController::OnLevelGoalReached));
    _reachedConditions.push_back(condition);
    // With three conditions, the first two stop here (1 < 3, 2 < 3) and the third raises the
    // event. With the flag off, each condition reached raises it.
    if (NeedToCompleteAllConditions && _reachedConditions.size() < _conditions.size()) return;
    GoalsReached.Invoke();
}

}  // namespace Vitrel::Gameplay
