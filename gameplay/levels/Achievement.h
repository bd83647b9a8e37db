#pragma once
// One achievement of the run: completed, once, when every one of its
// conditions is met. Kept in memory only.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "gameplay/levels/AchievementCondition.h"
#include "gameplay/levels/AchievementData.h"

namespace Vitrel::Gameplay {

class Achievement {
public:
    // Waits for every condition not completed yet.
    Achievement(const AchievementData& data, std::vector<std::unique_ptr<AchievementCondition>> conditions);
    ~Achievement();
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    bool IsCompleted() const { return m_isCompleted; }
    const AchievementData& Data() const { return m_data; }

    Base::Event<Achievement&> Completed;

    // Every condition's progression is completed (true without conditions).
    bool CheckCompletion() const;
    // When not yet completed: logged with the title, marked, Completed raised.
    void Complete();
    // Logged with the title and flagged; raises nothing.
    void MarkAsCompleted();

private:
    void OnConditionCompleted(AchievementCondition& condition);
    static Base::Delegate<void(AchievementCondition&)> Handler(Achievement* achievement);

    AchievementData m_data;
    std::vector<std::unique_ptr<AchievementCondition>> _conditions;
    bool m_isCompleted = false;
};

}  // namespace Vitrel::Gameplay
