/*
 * Turns the completion of single conditions into one completion of the achievement. The
 * constructor subscribes to the unfinished conditions, and each one that finishes triggers a fresh
 * check of them all.
 */
#include "gameplay/levels/Achievement.h"

#include "core/Log.h"
#include "gameplay/levels/AchievementsLog.h"

namespace Vitrel::Gameplay {

Base::Delegate<void(AchievementCondition&)> Achievement::Handler(Achievement* achievement) {
    return Base::Delegate<void(AchievementCondition&)>(achievement, &Achievement::OnConditionCompleted);
}

Achievement::Achievement(const AchievementData& data, std::vector<std::unique_ptr<AchievementCondition>> conditions)
    : m_data(data), _conditions(std::move(conditions)) {
    // A condition already completed would not raise Completed again, so it gets no subscription.
    for (const auto& condition : _conditions)
        if (!condition->Progression()->IsCompleted()) condition->Completed.Add(Handler(this));
}

// The conditions go with the achievement; nothing to let go of.
Achievement::~Achievement() = default;

bool Achievement::CheckCompletion() const {
    for (const auto& condition : _conditions)
        if (!condition->Progression()->IsCompleted()) return false;
    return true;
}

void Achievement::OnConditionCompleted(AchievementCondition& condition) {
    // Its progression was marked before this call, so the check below already counts it.
    condition.Completed.Remove(Handler(this));
    if (CheckCompletion()) Complete();
}

void Achievement::Complete() {
    if (m_isCompleted) return;
    Corvane::Core::Log::Info(AchievementsLogCategory(), "Achievement completed: {0}", m_data.Title());
    // Marking comes before the event, so a handler that calls Complete again returns at the guard.
    MarkAsCompleted();
    Completed.Invoke(*this);
}

void Achievement::MarkAsCompleted() {
    Corvane::Core::Log::Info(AchievementsLogCategory(), "Achievement marked as completed: {0}", m_data.Title());
    m_isCompleted = true;
}

}  // namespace Vitrel::Gameplay
