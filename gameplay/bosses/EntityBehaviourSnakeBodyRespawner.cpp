/*
 * Watches its segment's PreDestroy and answers a break in game by building one new brick at the
 * far end of the chain. OnPreDestroy decides whether the break counts and finds the tail,
 * GrowAtTail creates and hinges the brick, and PlacementFor works out where it goes and how it is
 * turned.
 */
#include "gameplay/bosses/EntityBehaviourSnakeBodyRespawner.h"

#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/levels/EntitiesFactory.h"

namespace Vitrel::Gameplay::Behaviours {

// Up to 15 degrees and from 345 up, the tail counts as straight and the new segment keeps its
// angle. A tail at 40 gives a segment at 25, with the offset turned to about (-14.5, 3.9); a tail
// at 300 gives 315 and about (-14.5, -3.9). Exactly 180 takes the second way and gives 195.
EntityBehaviourSnakeBodyRespawner::Placement EntityBehaviourSnakeBodyRespawner::PlacementFor(float z) {
    if (!(TAIL_INCLINE_ANGLE < z && z < 2.0f * PI_IN_DEG - TAIL_INCLINE_ANGLE)) return {BASE_SPAWN_POS, z};
    const bool turnedUp = z < PI_IN_DEG;
    const Engine::Vector3 axis(0.0f, 0.0f, turnedUp ? -1.0f : 1.0f);
    return {Engine::Quaternion::AngleAxis(TAIL_INCLINE_ANGLE, axis) * BASE_SPAWN_POS,
            turnedUp ? z - TAIL_INCLINE_ANGLE : z + TAIL_INCLINE_ANGLE};
}

EntityBehaviourSnakeBodyRespawner::EntityBehaviourSnakeBodyRespawner(std::shared_ptr<GameEntity> entity,
                                                                     Levels::EntitiesFactory* entitiesFactory)
    : EntityBehaviour(std::move(entity)), _entitiesFactory(entitiesFactory) {
    gameEntity().PreDestroy.Add(
        Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourSnakeBodyRespawner::OnPreDestroy));
}

void EntityBehaviourSnakeBodyRespawner::OnPreDestroy(IDestroyable*, bool isIngame) {
    GameEntity& segment = gameEntity();
    // A segment with no link on one side is an end of the chain. The subscription stays in place
    // on this return, and Destroy removes it.
    if (!isIngame || segment.JointsTo().empty() || segment.JointsFrom().empty()) return;
    const std::shared_ptr<GameEntity> tail = Bosses::EndOfChain(segment);
    if (tail && tail.get() != &segment) GrowAtTail(*tail);
    if (auto* brick = dynamic_cast<Brick*>(&segment)) brick->PlaySoundEvent(Audio::AudioEventId::BossesSnakeBodySmash);
    Unsubscribe();
    segment.RemoveBehaviour(this);
}

void EntityBehaviourSnakeBodyRespawner::GrowAtTail(GameEntity& tail) {
    Engine::Transform* at = tail.TransformRef();
    if (!_entitiesFactory || !at) return;
    const Engine::Vector3 euler = at->localEulerAngles();
    const Placement placement = PlacementFor(euler.z);
    // The offset is in the tail's own space, so it is taken to world space before the brick is
    // recorded there.
    const Engine::Vector3 p = at->TransformPoint(placement.offset);
    const Engine::Vector3 rotation(euler.x, euler.y, placement.z);
    const LevelBrickData record(p, rotation, at->localScale(), BrickType::Node_Brick_008, -1, 1.0f, "", true);
    const std::shared_ptr<GameEntity> grown = _entitiesFactory->CreateEntity(record);
    // Without a new brick there is nothing to hinge, and the tail stays as it was.
    if (!grown) return;
    const Engine::Vector3 from = tail.WorldPosition();
    // The hinge goes halfway between the two centres: for an unturned, unscaled tail at x = 100
    // the segment lands at 85 and the hinge at 92.5.
    const LevelRevoluteJointData hinge(from + (p - from) * 0.5f, rotation, Engine::Vector3::one(), -1, -1, false,
                                       0.0f, 0.0f, false, 0.0f, 0.0f, false);
    Levels::EntitiesFactory::SpawnHingeJoint(tail, *grown, hinge, false);
}

void EntityBehaviourSnakeBodyRespawner::Unsubscribe() {
    gameEntity().PreDestroy.Remove(
        Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourSnakeBodyRespawner::OnPreDestroy));
}

void EntityBehaviourSnakeBodyRespawner::Destroy() {
    Unsubscribe();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
