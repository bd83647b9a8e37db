#pragma once
// One hand of the clock. The hand hangs on a hinge joint on the face and is
// held at its slot by tight limits about the slot's angle; the face steps it
// every frame: once `Speed` seconds have gathered, the slot moves by `Step`
// (at most once a frame, so a long frame catches up over the next ones).
// The hand ticks on even slots and tocks on odd ones, and lays the attack
// bricks on a circle around the face, slot 0 straight up and the slots
// following clockwise.
//
// Slots are counted without wrapping (Slot may be negative or above the
// slot count); the face reduces them to an index.
#include <memory>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Engine {
class HingeJoint2D;
class Transform;
}  // namespace Engine
namespace Vitrel::Gameplay {
class Brick;
class EntitiesFactory;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourClockShakable;

class EntityBehaviourClockBossHand final : public EntityBehaviour {
public:
    static constexpr BrickType _attackBrickType = BrickType::Node_ClockBoss_004;
    // Half the width of the limits that hold a hand at its slot (degrees).
    static constexpr float kSlotHold = 0.25f;

    EntityBehaviourClockBossHand(std::shared_ptr<GameEntity> gameEntity, Gameplay::EntitiesFactory* entitiesFactory,
                                 std::shared_ptr<EntityBehaviourClockShakable> shakableBeh);

    // Takes the joint that holds the hand and the face it turns about, and
    // puts the hand at the slot nearest its current angle. Without a joint
    // or with no slots the hand stays unset (Initialised false).
    void Init(float angleOffset, int numberOfSlots, Engine::HingeJoint2D* joint, Engine::Transform* face);
    bool Initialised() const { return _numSlots > 0 && _joint; }

    // The face's per-frame step, with the frame's (scaled) time.
    void Update(float deltaTime);
    // Ticks or tocks when the slot changed since the last call.
    void UpdateHandSound();
    // Lays an attack brick at slot index `moddedSlot` on the circle of
    // `radius` about `centre`, turned to face away from it; null when the
    // factory made none.
    std::shared_ptr<Brick> SpawnAtSlot(int moddedSlot, Engine::Vector2 centre, float radius);
    // Holds the hand at `slot`: limits on, [a - 0.25, a + 0.25] degrees about
    // a = angle offset - slot * 360 / slots.
    void SetSlot(int slot);

    // n * angle / 360, rounded to the nearest slot, halves to the even one.
    static int GetSlotFromAngle(float angle, int numSlots);
    float GetAngleFromSlot(int slot) const;
    void SetSpeed(float speed) { Speed = speed; }
    // Stores the negated step.
    void SetStep(int step) { Step = -step; }

    GameEntity& HandEntity() const { return gameEntity(); }
    EntityBehaviourClockShakable* Shakable() const { return _shakeBeh.get(); }
    Engine::HingeJoint2D* Joint() const { return _joint.get(); }

    // Seconds per step.
    float Speed = 0.0f;
    int Slot = 0;
    // A brick has been laid at the current slot since the hand came there.
    bool SpawnedAtSlotAlready = false;
    // Slots per step.
    int Step = 0;

private:
    Engine::Ref<Engine::Transform> _face;
    float _angleOffset = 0.0f;
    int _numSlots = 0;
    int _previousSlot = 0;
    float _timer = 0.0f;
    std::shared_ptr<EntityBehaviourClockShakable> _shakeBeh;
    Gameplay::EntitiesFactory* _entitiesFactory;
    Engine::Ref<Engine::HingeJoint2D> _joint;
};

}  // namespace Vitrel::Gameplay::Behaviours
