#pragma once
// What the bat calls of the behaviours that steer it, launch, blow and storm.
// The behaviours sit one folder up and implement these; the bat finds them
// among its own behaviours.
namespace Vitrel::Gameplay {

// Reads the player's input and moves the bat's rig.
class IBatControl {
public:
    virtual ~IBatControl() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // Once per physics step, from the bat's own step.
    virtual void ManualUpdate() = 0;
};

// Swaps the co-op bats' sides.
class IBatShuffle {
public:
    virtual ~IBatShuffle() = default;
    virtual void Init() = 0;
};

// One running shard storm.
class IShardStormRun {
public:
    virtual ~IShardStormRun() = default;
    // Ends the storm at its next step.
    virtual void RequireDestroy() = 0;
};

// Starts the bat's shard storms.
class IBatShardStorm {
public:
    virtual ~IBatShardStorm() = default;
    // The running storm, or null.
    virtual IShardStormRun* CurrentShardStorm() const = 0;
};

// The bat's vortex and gust.
class IVortexGust {
public:
    virtual ~IVortexGust() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;
    // Off now and back on by itself after `seconds` (a brick stunned the
    // bat). The bat has already switched it off; without a timer of its own
    // the behaviour stays off until switched on.
    virtual void SetDisabled(float seconds) { (void)seconds; }
};

}  // namespace Vitrel::Gameplay
