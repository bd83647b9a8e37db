/*
 * Handles the one-way step to reached: a derived condition calls MarkAsReached, which ends its
 * watching before any listener hears of it.
 */
#include "gameplay/levels/LevelEndCondition.h"

#include "core/ConsoleLogConfig.h"
#include "core/Log.h"

namespace Vitrel::Gameplay {

int LevelEndCondition::LogCategory() {
    static const int id = Corvane::Core::LogCategories::CreateCategory("Gameplay", Corvane::Core::ColourEnum::Red,
                                                                        Corvane::Core::LogLevel::NoVerbose);
    return id;
}

void LevelEndCondition::Destroy(bool isIngame) {
    StopWatching();
    m_destroyed.Invoke(this, isIngame);
}

void LevelEndCondition::MarkAsReached() {
    if (m_isReached) return;
    StopWatching();
    Corvane::Core::Log::Info(LogCategory(), "LevelGoal reached! Goal = {0}", Name());
    // Set before the event is raised, so a listener asking IsReached already gets true.
    m_isReached = true;
    Reached.Invoke(this);
}

}  // namespace Vitrel::Gameplay
