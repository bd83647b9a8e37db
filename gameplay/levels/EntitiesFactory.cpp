/*
 * Turns a level record into a live entity in three steps: KindOf classifies the record by its
 * runtime type, CreateEntity switches on that kind, and the chosen Create method spawns through a
 * sub-controller of the shared entities controller. The record then goes to AddFirstBehaviours,
 * and CreateEntity hands over the behaviour factory last, so that factory has to be set before
 * entities are made. SpawnHingeJoint stands apart: it works on two entities that already have
 * bodies and uses no factory state.
 */
#include "gameplay/levels/EntitiesFactory.h"

#include <cmath>
#include <typeinfo>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/KilnToVitrel.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"

namespace Vitrel::Gameplay::Levels {

namespace {

// 180 divided by pi. Joint records hold their limit angles in radians, while body rotations and
// hinge limits are in degrees.
constexpr float kRadiansToDegrees = 57.29578f;
// Motor torques smaller than this are authored as "no limit".
constexpr float kNoTorqueLimitBelow = 0.0001f;

// Compares the runtime type, so a record of a class derived from T does not match. A match
// therefore makes the static_cast to T in CreateEntity valid.
template <class T>
bool IsExactly(const LevelEntityData& entityData) {
    return typeid(entityData) == typeid(T);
}

}  // namespace

// The entities controller is kept as a plain pointer that is not owned, and the Create methods
// dereference it without a test. It must be non-null and outlive this factory.
EntitiesFactory::EntitiesFactory(Gameplay::GameMode gameMode, LevelEntitiesController* entitiesController,
                                 std::shared_ptr<GameEntitiesResources> entitiesResources)
    : _entitiesController(entitiesController), _entitiesResources(std::move(entitiesResources)), _gameMode(gameMode) {}

std::shared_ptr<GameEntity> EntitiesFactory::CreateEntity(const LevelEntityData* entityData) {
    if (!entityData) throw Base::ArgumentOutOfRangeException("entityData");
    return CreateEntity(*entityData);
}

EntitiesFactory::EntityKind EntitiesFactory::KindOf(const LevelEntityData& entityData) {
    if (IsExactly<LevelBrickData>(entityData)) return EntityKind::Brick;
    if (IsExactly<LevelBatData>(entityData)) return EntityKind::Bat;
    // Pits are the one kind matched by dynamic_cast, so records derived from LevelPitData count as
    // pits too. Changing this to IsExactly would send those to Unknown and make CreateEntity
    // throw.
    if (dynamic_cast<const LevelPitData*>(&entityData)) return EntityKind::Pit;
    if (IsExactly<LevelWallData>(entityData)) return EntityKind::Wall;
    if (IsExactly<LevelBallData>(entityData)) return EntityKind::Ball;
    if (IsExactly<LevelFragmentData>(entityData)) return EntityKind::Fragments;
    // One record class yields two kinds: the IsShardStorm flag, not the type, decides which spawn
    // call is used.
    if (IsExactly<LevelShardData>(entityData))
        return static_cast<const LevelShardData&>(entityData).IsShardStorm ? EntityKind::ShardStorm : EntityKind::Shard;
    if (IsExactly<LevelPowerupData>(entityData)) return EntityKind::Powerup;
    return EntityKind::Unknown;
}

// The casts in the switch rely on KindOf having tested the same type just before. A new kind needs
// its test in KindOf, a case here and a line in Makes, or the typed CreateEntity will refuse it.
std::shared_ptr<GameEntity> EntitiesFactory::CreateEntity(const LevelEntityData& entityData) {
    std::shared_ptr<GameEntity> made;
    switch (KindOf(entityData)) {
        case EntityKind::Brick: made = CreateBrick(static_cast<const LevelBrickData&>(entityData)); break;
        case EntityKind::Bat: made = CreateBat(static_cast<const LevelBatData&>(entityData)); break;
        case EntityKind::Pit: made = CreatePit(dynamic_cast<const LevelPitData&>(entityData)); break;
        case EntityKind::Wall: made = CreateWall(static_cast<const LevelWallData&>(entityData)); break;
        case EntityKind::Ball: made = CreateBall(static_cast<const LevelBallData&>(entityData)); break;
        // Fragments have no single entity to hand back, so this returns early and skips the
        // behaviour factory step below.
        case EntityKind::Fragments: CreateFragments(static_cast<const LevelFragmentData&>(entityData)); return nullptr;
        case EntityKind::ShardStorm: made = CreateShardStorm(static_cast<const LevelShardData&>(entityData)); break;
        case EntityKind::Shard: made = CreateShard(static_cast<const LevelShardData&>(entityData)); break;
        case EntityKind::Powerup: {
            using Switches = Tutorial::VitrelTutorialSwitches;
            // Tested before the spawn, so a disabled power-up leaves nothing behind. Callers have
            // to accept null for a valid power-up record.
            if (Switches::HasGamePlayIntervention(Switches::GamePlayInterventionFlags::DisablePowerUps)) return nullptr;
            made = CreatePowerup(static_cast<const LevelPowerupData&>(entityData));
            break;
        }
        case EntityKind::Unknown: throw Base::ArgumentOutOfRangeException("entityData");
    }
    // After the first behaviours: what they were built with is the same
    // factory the entity keeps for the rest of its life.
    if (made) made->SetBehavioursFactory(m_behavioursFactory);
    return made;
}

std::shared_ptr<GameEntity> EntitiesFactory::CreateBrick(const LevelBrickData& entityData) {
    std::shared_ptr<GameEntity> brick = _entitiesController->BricksController().SpawnBrick(entityData);
    AddFirstBehaviours(brick, entityData);
    return brick;
}

std::shared_ptr<GameEntity> EntitiesFactory::CreateBat(const LevelBatData& entityData) {
    std::shared_ptr<GameEntity> bat = _entitiesController->BatsController().SpawnBat(entityData);
    AddFirstBehaviours(bat, entityData);
    return bat;
}

std::shared_ptr<GameEntity> EntitiesFactory::CreatePit(const LevelPitData& entityData) {
    std::shared_ptr<GameEntity> pit = _entitiesController->PitController().SpawnPit(entityData);
    AddFirstBehaviours(pit, entityData);
    return pit;
}

std::shared_ptr<GameEntity> EntitiesFactory::CreateWall(const LevelWallData& entityData) {
    std::shared_ptr<GameEntity> wall = _entitiesController->WallController().SpawnWall(
        entityData.WallType(), entityData.Position(), entityData.Scale());
    AddFirstBehaviours(wall, entityData);
    return wall;
}

std::shared_ptr<GameEntity> EntitiesFactory::CreateBall(const LevelBallData& entityData) {
    std::shared_ptr<Ball> ball = _entitiesController->BallsController().SpawnBall(
        entityData.BallType(), entityData.PitType(), entityData.PlayerIndex(), entityData.Position(),
        entityData.Rotation());
    // Set before the first behaviours are attached, so a behaviour added there already finds the
    // right player.
    if (ball) ball->SetPlayerIndex(entityData.PlayerIndex());
    AddFirstBehaviours(ball, entityData);
    return ball;
}

void EntitiesFactory::CreateFragments(const LevelFragmentData& entityData) {
    _entitiesController->FragmentsController().SpawnFragments(entityData.Position(), entityData.Amount);
}

std::shared_ptr<GameEntity> EntitiesFactory::CreateShardStorm(const LevelShardData& entityData) {
    std::shared_ptr<GameEntity> part = _entitiesController->ShardsController().SpawnShardStorm(
        entityData.Position(), entityData.Rotation(), entityData.DamageAmount);
    AddFirstBehaviours(part, entityData);
    return part;
}

std::shared_ptr<GameEntity> EntitiesFactory::CreateShard(const LevelShardData& entityData) {
    std::shared_ptr<GameEntity> shard = _entitiesController->ShardsController().SpawnShard(
        entityData.Position(), entityData.Rotation(), entityData.DamageAmount);
    AddFirstBehaviours(shard, entityData);
    return shard;
}

std::shared_ptr<GameEntity> EntitiesFactory::CreatePowerup(const LevelPowerupData& entityData) {
    // Each drop belongs to one player, so it is made for a single one.
    std::shared_ptr<GameEntity> powerup =
        _entitiesController->PowerupsController().SpawnPowerup(entityData.Position(), entityData.OwnerIndex, 1);
    AddFirstBehaviours(powerup, entityData);
    return powerup;
}

Engine::HingeJoint2D* EntitiesFactory::SpawnHingeJoint(GameEntity& first, GameEntity& second,
                                                       const LevelRevoluteJointData& revoluteJointData,
                                                       bool anchorInEditorCoords) {
    Engine::Rigidbody2D* firstBody = first.Rigidbody2D();
    Engine::Rigidbody2D* secondBody = second.Rigidbody2D();
    // Both bodies are checked before the component is added, so a null result leaves neither
    // entity changed.
    if (!firstBody || !secondBody) return nullptr;

    auto* hinge = firstBody->gameObject()->AddComponent<Engine::HingeJoint2D>();
    // Turned off so that the connected anchor worked out below is the one that stands.
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetConnectedBody(secondBody);
    // The link is recorded on both sides, outgoing on the first entity and incoming on the second,
    // so swapping the arguments changes the joint's direction. Both entities must already be owned
    // by a shared_ptr, or shared_from_this throws.
    first.JointsTo().push_back(second.shared_from_this());
    second.JointsFrom().push_back(first.shared_from_this());

    const Engine::Vector3 anchor = anchorInEditorCoords
                                       ? KilnToVitrel::KilnToVitrelCoords(revoluteJointData.AnchorPoint)
                                       : revoluteJointData.AnchorPoint;
    // The same world point is expressed in each body's local space, so the two anchors coincide in
    // the present pose. Move the bodies into place before calling this.
    const Engine::Vector3 connectedLocal = secondBody->transform()->InverseTransformPoint(anchor);
    const Engine::Vector3 firstLocal = firstBody->transform()->InverseTransformPoint(anchor);
    hinge->SetConnectedAnchor({connectedLocal.x, connectedLocal.y});
    hinge->SetAnchor({firstLocal.x, firstLocal.y});
    hinge->SetEnableCollision(revoluteJointData.CollideConnected);

    if (revoluteJointData.EnableLimit) {
        // The limits are around the angle the bodies stand at now, taken the
        // short way round.
        float offset = secondBody->rotation() - firstBody->rotation();
        // For example, a first body at 170 and a second at -170 degrees give -340, which becomes
        // 20. An offset of exactly 180 or -180 is left as it is.
        if (offset > 180.0f) offset -= 360.0f;
        if (offset < -180.0f) offset += 360.0f;
        // Subtracting swaps the ends: the upper angle gives the lower limit. With an offset of 20
        // and angles of -0.5 and 1 radian, the limits are about -37.3 and 48.6 degrees.
        hinge->SetLimits({offset - revoluteJointData.UpperAngle * kRadiansToDegrees,
                          offset - revoluteJointData.LowerAngle * kRadiansToDegrees});
        hinge->SetUseLimits(true);
    } else {
        hinge->SetUseLimits(false);
    }

    // The motor is kept as authored even when it starts off: a brick's
    // joint-motor behaviour switches it on once the level starts.
    const float torque = std::abs(revoluteJointData.MotorTorque);
    // The torque's sign is dropped, so -50 becomes 50. A torque of 0 falls below the threshold and
    // means unlimited, not a motor without force.
    hinge->SetMotor({revoluteJointData.MotorSpeed,
                     torque < kNoTorqueLimitBelow ? Engine::HingeJoint2D::kUnlimitedTorque : torque});
    hinge->SetUseMotor(revoluteJointData.EnableMotor);
    return hinge;
}

}  // namespace Vitrel::Gameplay::Levels
