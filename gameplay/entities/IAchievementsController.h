#pragma once
// Where play reports the events achievements are earned by. The achievements
// service (game flow) implements it.
namespace Vitrel::Gameplay {

class AchievementEventArgs {
public:
    virtual ~AchievementEventArgs() = default;
};

// The number of the player's balls on the field changed.
class AchievementEventArgsBallsOnFieldChanged final : public AchievementEventArgs {
public:
    explicit AchievementEventArgsBallsOnFieldChanged(int ballsOnField) : BallsOnField(ballsOnField) {}
    int BallsOnField;
};

// Fragments were scattered (the number spawned by one request).
class AchievmentEventArgsFragmentsSpawned final : public AchievementEventArgs {
public:
    explicit AchievmentEventArgsFragmentsSpawned(int spawned) : Spawned(spawned) {}
    int Spawned;
};

// A shard storm fired a part.
class AchievementEventArgsShardStormTriggered final : public AchievementEventArgs {};

class IAchievementsController {
public:
    virtual ~IAchievementsController() = default;
    virtual void RegisterEvent(const AchievementEventArgs& args) = 0;
};

}  // namespace Vitrel::Gameplay
