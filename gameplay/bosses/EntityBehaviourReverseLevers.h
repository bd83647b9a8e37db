#pragma once
// Swings the mothership's levers the other way: every lever motor turns
// round, the hull's opening sound plays while they move, and once the first
// lever has left its limit and come within a degree of one again the
// behaviour goes (its sound fading out over 0.3 s).
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Engine {
class HingeJoint2D;
}
namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class BricksController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourReverseLevers final : public EntityBehaviour {
public:
    // Degrees from a limit that count as at it.
    static constexpr float LimitTolerance = 1.0f;
    static constexpr float SoundFade = 0.3f;

    EntityBehaviourReverseLevers(std::shared_ptr<Brick> brick, const BricksController* bricksController,
                                 Mirel::Common::IUpdateProvider* updateProvider);

    // Whether the hinge stands within the tolerance of one of its limits,
    // the tolerance itself counted as in (`inclusive`) or not.
    static bool AtLimit(const Engine::HingeJoint2D& hinge, bool inclusive);

    void Destroy() override;

private:
    Base::Routine Reverse();

    std::shared_ptr<Brick> _brick;
    const BricksController* _bricksController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Coroutine m_routine;
};

}  // namespace Vitrel::Gameplay::Behaviours
