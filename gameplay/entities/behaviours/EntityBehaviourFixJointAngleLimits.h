#pragma once
// A jointed brick's hinge play and its level's material tweaks. At each
// level creation a brick hinged to more than three others gets twice its
// mass and, on every hinge whose limits are both zero, a play of 2.5
// degrees either way; the material its body shares (with every body that
// uses it) gets friction 1 and the level's bounciness. Two levels also pulse
// at their start: in world 9, level 7 (counted from 0) an unjointed brick is
// held back by a heavy drag for a second; in world 1, level 5 the material
// turns slippery and springy for a second.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFixJointAngleLimits final : public EntityBehaviour {
public:
    // More joints than this call for the play and the extra mass.
    static constexpr int MaxJointsWithoutPlay = 3;
    static constexpr float LimitPlayDegrees = 2.5f;
    static constexpr float PulseDrag = 1.5f;
    static constexpr float PulseSeconds = 1.0f;

    // Either service may be null: nothing is then tweaked, or nothing pulses.
    EntityBehaviourFixJointAngleLimits(std::shared_ptr<Brick> brick, WorldProgressController* worldProgressController,
                                       Mirel::Common::IUpdateProvider* updateProvider);
    void Destroy() override;

private:
    void OnLevelCreated();
    void OnLevelStarted();
    Base::Routine DragPulse();
    Base::Routine BouncePulse();

    bool _changeDrag = false;
    bool _changeBounce = false;
    float _cachedDrag = 0.0f;
    Engine::Coroutine m_dragRoutine;
    Engine::Coroutine m_bounceRoutine;
    Brick* _brick;
    WorldProgressController* _worldProgressController;
    Mirel::Common::IUpdateProvider* _updateProvider;
};

}  // namespace Vitrel::Gameplay::Behaviours
