/*
 * Carries a condition from its first event to completion. An event reaches OnEventHappened, which
 * asks the virtual CheckCompletion and then runs Complete.
 */
#include "gameplay/levels/AchievementCondition.h"

#include "core/Log.h"
#include "gameplay/levels/AchievementsLog.h"

namespace Vitrel::Gameplay {

AchievementCondition::AchievementCondition(std::shared_ptr<AchievementConditionData> data,
                                           std::shared_ptr<AchievementProgression> progression,
                                           IAchievementsEventsDispatcher& achievementEvents)
    : m_data(std::move(data)), m_progression(std::move(progression)), _achievementEvents(&achievementEvents) {
    _achievementEvents->AddAchievementEventRegistered(Handler());
    m_listening = true;
}

// The dispatcher is held by raw pointer, so it must outlive a condition that is still listening.
AchievementCondition::~AchievementCondition() {
    if (m_listening) _achievementEvents->RemoveAchievementEventRegistered(Handler());
}

// Builds an equal delegate each time, which lets removal find what the constructor added.
IAchievementsEventsDispatcher::EventRegisteredHandler AchievementCondition::Handler() {
    // The member pointer dispatches to the kind's override.
    return IAchievementsEventsDispatcher::EventRegisteredHandler(this, &AchievementCondition::OnEventHappened);
}

void AchievementCondition::OnEventHappened(const AchievementEventArgs&) {
    if (CheckCompletion()) Complete();
}

void AchievementCondition::Complete() {
    if (m_progression->IsCompleted()) return;
    Corvane::Core::Log::Info(AchievementsLogCategory(), "Achievement condition completed: {0}", KindName());
    MarkAsCompleted();
    Completed.Invoke(*this);
}

void AchievementCondition::MarkAsCompleted() {
    Corvane::Core::Log::Info(AchievementsLogCategory(), "Achievement condition marked as completed: {0}", KindName());
    if (m_listening) {
        // Cleared so that the destructor does not remove the handler a second time.
        m_listening = false;
        _achievementEvents->RemoveAchievementEventRegistered(Handler());
    }
    // Must precede Completed: the owning achievement reads this progression in its handler, and
    // would otherwise still find the condition open.
    m_progression->MarkCompleted();
}

}  // namespace Vitrel::Gameplay
