#pragma once
// One condition of an achievement: it hears every event the dispatcher
// re-broadcasts from its construction until it is completed, keeps its own
// small state in its progression, and raises Completed once.
#include <memory>

#include "base/Event.h"
#include "gameplay/levels/AchievementConditionData.h"
#include "gameplay/levels/AchievementProgression.h"
#include "gameplay/levels/IAchievementsEventsDispatcher.h"

namespace Vitrel::Gameplay {

class AchievementCondition {
public:
    virtual ~AchievementCondition();
    AchievementCondition(const AchievementCondition&) = delete;
    AchievementCondition& operator=(const AchievementCondition&) = delete;

    const std::shared_ptr<AchievementConditionData>& Data() const { return m_data; }
    const std::shared_ptr<AchievementProgression>& Progression() const { return m_progression; }
    // The kind's class name, for the log lines.
    virtual const char* KindName() const = 0;

    Base::Event<AchievementCondition&> Completed;

    // Whether the condition is met; at least once its progression is completed.
    virtual bool CheckCompletion() const { return m_progression->IsCompleted(); }
    // Completes the condition when it is met.
    virtual void OnEventHappened(const AchievementEventArgs& args);

    // When not yet completed: logged, marked completed, then Completed raised.
    void Complete();
    // Logged, no longer listening, progression completed; raises nothing.
    void MarkAsCompleted();

protected:
    AchievementCondition(std::shared_ptr<AchievementConditionData> data,
                         std::shared_ptr<AchievementProgression> progression,
                         IAchievementsEventsDispatcher& achievementEvents);

private:
    IAchievementsEventsDispatcher::EventRegisteredHandler Handler();

    std::shared_ptr<AchievementConditionData> m_data;
    std::shared_ptr<AchievementProgression> m_progression;
    IAchievementsEventsDispatcher* _achievementEvents;
    bool m_listening = false;
};

}  // namespace Vitrel::Gameplay
