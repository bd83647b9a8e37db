/*
 * Builds the Android achievements from authored data and acts as the event source their conditions
 * listen to. The constructor turns each piece of condition data into a condition that holds this
 * controller as its dispatcher, groups the conditions into an Achievement and files it by id.
 * After that, play feeds events in through RegisterEvent, and AchievementEventRegistered passes
 * them on. The conditions lean on that event until they are destroyed, so the achievements must go
 * before it.
 */
#include "gameplay/levels/AchievementsController.h"

#include "base/Exceptions.h"
#include "core/Log.h"
#include "gameplay/levels/AchievementConditions.h"
#include "gameplay/levels/AchievementsLog.h"

namespace Vitrel::Gameplay {

namespace {

// Tries one data kind and returns null when the data is of another, so attempts can be chained.
// Null data would look the same as a wrong kind, so the caller must rule it out first. Each
// condition gets a fresh progression of its own.
template <typename Condition, typename Data, typename Progression = AchievementProgression>
std::unique_ptr<AchievementCondition> Make(const std::shared_ptr<AchievementConditionData>& conditionData,
                                           IAchievementsEventsDispatcher& dispatcher) {
    auto data = std::dynamic_pointer_cast<Data>(conditionData);
    if (!data) return nullptr;
    return std::make_unique<Condition>(std::move(data), std::make_shared<Progression>(), dispatcher);
}

}  // namespace

AchievementsController::AchievementsController(const std::vector<AchievementData>& achievementsData) {
    for (const AchievementData& data : achievementsData) {
        // Tested before the conditions are looked at, so bad condition data in a skipped entry
        // throws nothing. Platforms of 10 (PC and PS4) have no bit 16 and are skipped; 18 (PC and
        // Android) is built.
        if (!AchievementPlatformExtensions::IsAvailable(data.Platforms())) continue;
        std::vector<std::unique_ptr<AchievementCondition>> conditions;
        for (const auto& conditionData : data.ConditionsData()) {
            std::unique_ptr<AchievementCondition> condition = GetAchievementCondition(conditionData);
            // Met before any event (a threshold of 0): completed quietly.
            if (condition->CheckCompletion()) condition->MarkAsCompleted();
            conditions.push_back(std::move(condition));
        }
        auto achievement = std::make_unique<Achievement>(data, std::move(conditions));
        // Taken before the pointer moves into the map. The object itself stays where it is, so the
        // reference holds after the move.
        Achievement& built = *achievement;
        if (!_achievements.emplace(data.Id(), std::move(achievement)).second)
            throw Base::ArgumentException(std::string("An item with the same key has already been added. Key: ") +
                                          ToString(data.Id()));
        // An achievement complete from the start is marked before the handler is added, so
        // OnCompleted has no subscription to drop for it.
        if (built.CheckCompletion()) {
            built.MarkAsCompleted();
        } else {
            built.Completed.Add(Base::Delegate<void(Achievement&)>(this, &AchievementsController::OnCompleted));
        }
    }
    Corvane::Core::Log::Info(AchievementsLogCategory(), "Achievements Controller initialised with achievement count of {0}",
                             static_cast<int>(_achievements.size()));
}

AchievementsController::~AchievementsController() {
    // The conditions unsubscribe from the event as they go, which must still exist.
    _achievements.clear();
}

// The data's runtime type picks the condition: the casts are tried in turn and the first match
// wins. World clear alone needs its own progression type.
std::unique_ptr<AchievementCondition> AchievementsController::GetAchievementCondition(
    const std::shared_ptr<AchievementConditionData>& conditionData) {
    if (!conditionData) throw Base::ArgumentNullException("Value cannot be null. (Parameter 'conditionData')");
    IAchievementsEventsDispatcher& self = *this;
    std::unique_ptr<AchievementCondition> made =
        Make<AchievementConditionWorldClear, AchievementConditionDataWorldClear, AchievementProgressionWorldClear>(
            conditionData, self);
    if (!made) made = Make<AchievementConditionBallsOnField, AchievementConditionDataBallsOnField>(conditionData, self);
    if (!made) made = Make<AchievementConditionOverkill, AchievementConditionDataOverkill>(conditionData, self);
    if (!made) made = Make<AchievementConditionReachScore, AchievementConditionDataReachScore>(conditionData, self);
    // The condition and data names differ here, as they do for the storm pair below, so the
    // pairing cannot be read off the name.
    if (!made)
        made = Make<AchievementConditionFragmentsCollectedOnLevel, AchievementConditionDataFragmentsCollectedOnLevelEnd>(
            conditionData, self);
    if (!made)
        made = Make<AchievementConditionStormWarning, AchievementConditionDataShardStormTriggered>(conditionData, self);
    if (!made) made = Make<AchievementConditionUntouchaball, AchievementConditionDataUntouchaball>(conditionData, self);
    if (!made) made = Make<AchievementConditionOldSchool, AchievementConditionDataOldSchool>(conditionData, self);
    if (!made) made = Make<AchievementConditionTheBoss, AchievementConditionDataTheBoss>(conditionData, self);
    // A new data kind needs a line above as well as its content registration. Plain
    // AchievementConditionData also ends here, since it matches none of the casts.
    if (!made) throw Base::ArgumentException("Unknown achievement condition data kind");
    return made;
}

void AchievementsController::RegisterEvent(const AchievementEventArgs& args) { AchievementEventRegistered.Invoke(args); }

bool AchievementsController::IsAchievementCompleted(AchievementId id) const {
    auto found = _achievements.find(id);
    return found != _achievements.end() && found->second->IsCompleted();
}

// Names the same object and method as the constructor's Add, so that Remove takes off that very
// handler.
void AchievementsController::OnCompleted(Achievement& achievement) {
    achievement.Completed.Remove(Base::Delegate<void(Achievement&)>(this, &AchievementsController::OnCompleted));
}

void AchievementsController::AddAchievementEventRegistered(EventRegisteredHandler handler) {
    AchievementEventRegistered.Add(std::move(handler));
}

void AchievementsController::RemoveAchievementEventRegistered(const EventRegisteredHandler& handler) {
    AchievementEventRegistered.Remove(handler);
}

}  // namespace Vitrel::Gameplay
