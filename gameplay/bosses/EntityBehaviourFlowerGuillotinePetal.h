#pragma once
// The petal the flower sends out at the bat: its hinge's connected anchor
// slides along the petal's own y, so the petal flies out along the line
// from the head and back again while the ring holds still. Out, the petal
// cannot be hurt; back in, it is healed and vulnerable again.
#include <memory>

#include "engine/runtime/Ref.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Engine {
class HingeJoint2D;
}
namespace Vitrel::Gameplay {
class Brick;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFlowerGuillotinePetal final : public EntityBehaviour {
public:
    explicit EntityBehaviourFlowerGuillotinePetal(std::shared_ptr<Brick> brick);

    // Aims the slide at `headToPaddleDistance` past the head (plus 10) at
    // `fireSpeed` units a second, starting from the anchor's present y.
    void Init(float fireSpeed, float headToPaddleDistance, Engine::HingeJoint2D* joint);
    // One step of the slide; true once the target is reached (at once when
    // the joint is gone).
    bool Update(float timeDelta);
    // The slide turns back toward where it started.
    void Retract();
    // Vulnerable: the ball, storm and bat modifiers back up and the petal
    // healed to its kind's full health; otherwise all three at 0.
    void SetVulnerable(bool vulnerable);
    void SetJointLocalAnchorY(float y);
    void PlayAttackAnim();

    float Speed() const { return guillotine_speed; }
    float Origin() const { return guillotine_origin; }
    float Target() const { return guillotine_target; }
    Brick& PetalBrick() const { return *_brick; }

private:
    std::shared_ptr<Brick> _brick;
    Engine::Ref<Engine::HingeJoint2D> _joint;
    float guillotine_speed = 0.0f;
    float guillotine_origin = 0.0f;
    float guillotine_target = 0.0f;
};

}  // namespace Vitrel::Gameplay::Behaviours
