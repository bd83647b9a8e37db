#pragma once
// The nine kinds of achievement condition. Each reads the events of its
// kind, keeps its state, and is met by its own rule (CheckCompletion); the
// base completes it after every event heard while the rule holds.
#include <cstdint>
#include <memory>
#include <utility>

#include "gameplay/levels/AchievementCondition.h"

namespace Vitrel::Gameplay {

// Met when the world cleared last is the required one (its index + 1).
class AchievementConditionWorldClear final : public AchievementCondition {
public:
    AchievementConditionWorldClear(std::shared_ptr<AchievementConditionDataWorldClear> data,
                                   std::shared_ptr<AchievementProgressionWorldClear> progression,
                                   IAchievementsEventsDispatcher& achievementEvents);
    const char* KindName() const override { return "AchievementConditionWorldClear"; }
    bool CheckCompletion() const override;
    void OnEventHappened(const AchievementEventArgs& args) override;

private:
    std::shared_ptr<AchievementConditionDataWorldClear> m_settings;
    std::shared_ptr<AchievementProgressionWorldClear> m_worldProgression;
};

// Met while at least the setting's number of balls is on the field; a
// setting of 0 or less is met from the start.
class AchievementConditionBallsOnField final : public AchievementCondition {
public:
    AchievementConditionBallsOnField(std::shared_ptr<AchievementConditionDataBallsOnField> data,
                                     std::shared_ptr<AchievementProgression> progression,
                                     IAchievementsEventsDispatcher& achievementEvents);
    const char* KindName() const override { return "AchievementConditionBallsOnField"; }
    bool CheckCompletion() const override;
    void OnEventHappened(const AchievementEventArgs& args) override;

private:
    std::shared_ptr<AchievementConditionDataBallsOnField> m_settings;
    int m_ballsOnField = 0;
};

// Met by the first overkill.
class AchievementConditionOverkill final : public AchievementCondition {
public:
    AchievementConditionOverkill(std::shared_ptr<AchievementConditionData> data,
                            std::shared_ptr<AchievementProgression> progression,
                            IAchievementsEventsDispatcher& achievementEvents)
        : AchievementCondition(std::move(data), std::move(progression), achievementEvents) {}
    const char* KindName() const override { return "AchievementConditionOverkill"; }
    bool CheckCompletion() const override;
    void OnEventHappened(const AchievementEventArgs& args) override;

private:
    bool m_happened = false;
};

// Met when a score reached in the setting's mode is at least its amount;
// scores of other modes are not heard.
class AchievementConditionReachScore final : public AchievementCondition {
public:
    AchievementConditionReachScore(std::shared_ptr<AchievementConditionDataReachScore> data,
                                   std::shared_ptr<AchievementProgression> progression,
                                   IAchievementsEventsDispatcher& achievementEvents);
    const char* KindName() const override { return "AchievementConditionReachScore"; }
    bool CheckCompletion() const override;
    void OnEventHappened(const AchievementEventArgs& args) override;

private:
    std::shared_ptr<AchievementConditionDataReachScore> m_settings;
    int64_t m_highestScore = 0;
};

// Met at a level's completion when at least the setting's percentage of the
// fragments spawned in the level were collected. The sums restart at every
// level start and completion; a level without fragments does not meet it.
class AchievementConditionFragmentsCollectedOnLevel final : public AchievementCondition {
public:
    AchievementConditionFragmentsCollectedOnLevel(
        std::shared_ptr<AchievementConditionDataFragmentsCollectedOnLevelEnd> data,
        std::shared_ptr<AchievementProgression> progression, IAchievementsEventsDispatcher& achievementEvents);
    const char* KindName() const override { return "AchievementConditionFragmentsCollectedOnLevel"; }
    bool CheckCompletion() const override;
    void OnEventHappened(const AchievementEventArgs& args) override;

private:
    std::shared_ptr<AchievementConditionDataFragmentsCollectedOnLevelEnd> m_settings;
    int m_collected = 0;
    int m_spawned = 0;
    bool m_met = false;
};

// Met by the first shard storm.
class AchievementConditionStormWarning final : public AchievementCondition {
public:
    AchievementConditionStormWarning(std::shared_ptr<AchievementConditionData> data,
                            std::shared_ptr<AchievementProgression> progression,
                            IAchievementsEventsDispatcher& achievementEvents)
        : AchievementCondition(std::move(data), std::move(progression), achievementEvents) {}
    const char* KindName() const override { return "AchievementConditionStormWarning"; }
    bool CheckCompletion() const override;
    void OnEventHappened(const AchievementEventArgs& args) override;

private:
    bool m_triggered = false;
};

// Met when a world is cleared that was started without spending a credit.
class AchievementConditionUntouchaball final : public AchievementCondition {
public:
    AchievementConditionUntouchaball(std::shared_ptr<AchievementConditionData> data,
                            std::shared_ptr<AchievementProgression> progression,
                            IAchievementsEventsDispatcher& achievementEvents)
        : AchievementCondition(std::move(data), std::move(progression), achievementEvents) {}
    const char* KindName() const override { return "AchievementConditionUntouchaball"; }
    bool CheckCompletion() const override;
    void OnEventHappened(const AchievementEventArgs& args) override;

private:
    bool m_worldCompleted = false;
    bool m_creditUsed = false;
};

// Met when a classic level other than a boss or bonus level is completed
// without gust, vortex or shard storm since the last such level; one where
// they were used starts the count again. Boss and bonus levels (7 and 8, in
// the last world only 8) change nothing.
class AchievementConditionOldSchool final : public AchievementCondition {
public:
    AchievementConditionOldSchool(std::shared_ptr<AchievementConditionData> data,
                            std::shared_ptr<AchievementProgression> progression,
                            IAchievementsEventsDispatcher& achievementEvents)
        : AchievementCondition(std::move(data), std::move(progression), achievementEvents) {}
    const char* KindName() const override { return "AchievementConditionOldSchool"; }
    bool CheckCompletion() const override;
    void OnEventHappened(const AchievementEventArgs& args) override;

private:
    bool m_gustUsed = false;
    bool m_vortexUsed = false;
    bool m_stormUsed = false;
    bool m_met = false;
};

// Met by a boss-rush world counted within the setting's seconds (equal
// included); a slower one is forgotten.
class AchievementConditionTheBoss final : public AchievementCondition {
public:
    AchievementConditionTheBoss(std::shared_ptr<AchievementConditionDataTheBoss> data,
                                std::shared_ptr<AchievementProgression> progression,
                                IAchievementsEventsDispatcher& achievementEvents);
    const char* KindName() const override { return "AchievementConditionTheBoss"; }
    bool CheckCompletion() const override;
    void OnEventHappened(const AchievementEventArgs& args) override;

private:
    std::shared_ptr<AchievementConditionDataTheBoss> m_settings;
    bool m_met = false;
};

}  // namespace Vitrel::Gameplay
