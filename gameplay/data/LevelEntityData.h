#pragma once
// The placed-entity records of a level: where each brick, ball, wall, pit and
// joint stands. Imported once and read at play time; behaviours also build a
// few at run time (shards, fragments, power-ups, spawned bricks and balls)
// and hand them to the entities factory. Positions are playfield coordinates.
#include <cstdint>
#include <string>

#include "engine/content/Asset.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/data/EntityTypes.h"

namespace Engine {
class HingeJoint2D;
}

namespace Vitrel::Gameplay {

// Base of every placed record. Scale is uniform: the constructor keeps the
// x component of the given scale for all three.
class LevelEntityData : public Engine::ContentObject {
public:
    LevelEntityData() = default;
    LevelEntityData(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale)
        : position(position), rotation(rotation), scale(scale.x, scale.x, scale.x) {}

    Engine::Vector3 Position() const { return position; }
    Engine::Vector3 Rotation() const { return rotation; }  // Euler degrees; entities use z
    Engine::Vector3 Scale() const { return scale; }

    Engine::Vector3 position;
    Engine::Vector3 rotation;
    Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};

class LevelBrickData : public LevelEntityData {
public:
    LevelBrickData() = default;
    LevelBrickData(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale,
                   Gameplay::BrickType brickType, int32_t id, float spawnAnimTime, std::string name,
                   bool playSpawnAnimation)
        : LevelEntityData(position, rotation, scale), Id(id), Name(std::move(name)), BrickType(brickType),
          PlaySpawnAnimation(playSpawnAnimation), SpawnAnimTime(spawnAnimTime) {}

    int32_t Id = 0;  // joints refer to bricks by it
    std::string Name;
    Gameplay::BrickType BrickType = static_cast<Gameplay::BrickType>(0);
    bool UseJointMotor = false;  // the first brick of a motorised hinge
    bool PlaySpawnAnimation = true;
    float SpawnAnimTime = 0.0f;
};

class LevelBallData : public LevelEntityData {
public:
    LevelBallData() = default;
    LevelBallData(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale,
                  Gameplay::BallType ballType, Gameplay::PitType pitType, int32_t playerIndex)
        : LevelEntityData(position, rotation, scale), _ballType(ballType), _pitType(pitType),
          _playerIndex(playerIndex) {}

    Gameplay::BallType BallType() const { return _ballType; }
    Gameplay::PitType PitType() const { return _pitType; }  // gives the start speed
    int32_t PlayerIndex() const { return _playerIndex; }

    Gameplay::BallType _ballType = Gameplay::BallType::Node_Ball_001;
    Gameplay::PitType _pitType = static_cast<Gameplay::PitType>(0);
    int32_t _playerIndex = 0;
};

// Base of the two joint kinds: the bricks it joins, by their level ids.
class LevelJointData : public LevelEntityData {
public:
    LevelJointData() = default;
    LevelJointData(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale, int32_t instance1Id,
                   int32_t instance2Id, bool collideConnected)
        : LevelEntityData(position, rotation, scale), Instance1Id(instance1Id), Instance2Id(instance2Id),
          CollideConnected(collideConnected) {}

    int32_t Instance1Id = 0;  // the body that carries the joint
    int32_t Instance2Id = 0;  // the connected body
    bool CollideConnected = false;
};

// A hinge. Anchors from level files are in editor coordinates, those of
// run-time spawns in playfield coordinates. Limits are in radians.
class LevelRevoluteJointData : public LevelJointData {
public:
    static constexpr float kDegreesToRadians = 0.017453292f;

    LevelRevoluteJointData() = default;
    LevelRevoluteJointData(Engine::Vector3 anchorWorldPosition, Engine::Vector3 rotation, Engine::Vector3 scale,
                           int32_t instance1Id, int32_t instance2Id, bool collideConnected, float lowerAngle,
                           float upperAngle, bool enableLimit, float motorTorque, float motorSpeed, bool enableMotor)
        : LevelJointData(anchorWorldPosition, rotation, scale, instance1Id, instance2Id, collideConnected),
          AnchorPoint(anchorWorldPosition), LowerAngle(lowerAngle), UpperAngle(upperAngle), EnableLimit(enableLimit),
          MotorTorque(motorTorque), MotorSpeed(motorSpeed), EnableMotor(enableMotor) {}
    explicit LevelRevoluteJointData(Engine::Vector3 anchorWorldPos) : AnchorPoint(anchorWorldPos) {}
    // Remembers a live hinge's settings so that it can be rebuilt later; the
    // anchor point stays zero.
    explicit LevelRevoluteJointData(const Engine::HingeJoint2D& joint);

    Engine::Vector3 AnchorPoint;
    float LowerAngle = 0.0f;
    float UpperAngle = 0.0f;
    bool EnableLimit = false;
    float MotorTorque = 0.0f;  // below 0.0001 in magnitude: unlimited when built
    float MotorSpeed = 0.0f;
    bool EnableMotor = false;
};

// A fixed-length link; the level builder takes its length from the bricks'
// centres, so the anchors are kept as written and never converted.
class LevelDistanceJointData : public LevelJointData {
public:
    LevelDistanceJointData() = default;
    LevelDistanceJointData(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale,
                           int32_t instance1Id, int32_t instance2Id, bool collideConnected,
                           Engine::Vector3 anchorPoint1, Engine::Vector3 anchorPoint2)
        : LevelJointData(position, rotation, scale, instance1Id, instance2Id, collideConnected),
          AnchorPoint1(anchorPoint1), AnchorPoint2(anchorPoint2) {}

    Engine::Vector3 AnchorPoint1;
    Engine::Vector3 AnchorPoint2;
};

// The pit, which also fixes where the bats move.
class LevelPitData : public LevelEntityData {
public:
    LevelPitData() = default;
    LevelPitData(Gameplay::PitType type, Engine::Vector3 position, Engine::Vector3 scale,
                 std::string batMoveAnimation, bool isBonusLevel)
        : LevelEntityData(position, Engine::Vector3(), scale), _type(type),
          _batMoveAnimation(std::move(batMoveAnimation)), _position(position), _isBonusLevel(isBonusLevel) {}

    Gameplay::PitType Type() const { return _type; }
    const std::string& BatMoveAnimation() const { return _batMoveAnimation; }
    bool IsBonusLevel() const { return _isBonusLevel; }

    Gameplay::PitType _type = static_cast<Gameplay::PitType>(0);
    std::string _batMoveAnimation;  // the importer stores the pit's template name
    Engine::Vector3 _position;      // a second copy of the position, not read
    bool _isBonusLevel = false;
};

// Run time only: a pit record for one player's bat.
class LevelBatData : public LevelPitData {
public:
    LevelBatData() = default;
    LevelBatData(const LevelPitData& pit, int32_t playerIndex) : LevelPitData(pit), PlayerIndex(playerIndex) {}

    int32_t PlayerIndex = 0;
};

class LevelWallData : public LevelEntityData {
public:
    LevelWallData() = default;
    LevelWallData(Gameplay::WallType wallType, Engine::Vector3 position, Engine::Vector3 rotation,
                  Engine::Vector3 scale)
        : LevelEntityData(position, rotation, scale), _wallType(wallType) {}

    // Selects the wall template and the level background.
    Gameplay::WallType WallType() const { return _wallType; }

    Gameplay::WallType _wallType = static_cast<Gameplay::WallType>(0);
};

// Run-time spawn records, built by behaviours during play.
class LevelFragmentData : public LevelEntityData {
public:
    LevelFragmentData(int32_t amount, Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale)
        : LevelEntityData(position, rotation, scale), Amount(amount) {}

    int32_t Amount = 0;  // fragments to spawn at the position
};

class LevelPowerupData : public LevelEntityData {
public:
    LevelPowerupData(int32_t ownerIndex, Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale)
        : LevelEntityData(position, rotation, scale), OwnerIndex(ownerIndex) {}

    int32_t OwnerIndex = 0;
};

class LevelShardData : public LevelEntityData {
public:
    LevelShardData(Engine::Vector3 position, Engine::Vector3 rotation, int32_t damageAmount, bool isShardStorm)
        : LevelEntityData(position, rotation, Engine::Vector3(1.0f, 1.0f, 1.0f)), DamageAmount(damageAmount),
          IsShardStorm(isShardStorm) {}

    int32_t DamageAmount = 0;
    bool IsShardStorm = false;  // a shard-storm part instead of a plain shard
};

}  // namespace Vitrel::Gameplay
