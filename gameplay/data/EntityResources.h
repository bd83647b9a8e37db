#pragma once
// The per-kind entity resources: brick tuning, ball, fragment, bat, wall, pit
// and power-up data with their templates. The tables are keyed by the entity
// vocabularies; the look-ups refuse kinds the content does not define.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Rect.h"
#include "gameplay/data/EntityTypes.h"
#include "shell/audio/AudioEventId.h"
#include "shell/audio/AudioId.h"

namespace Engine {
class Material;
class Template;
}

namespace Vitrel::Gameplay {

using EntityTemplate = std::shared_ptr<Engine::Template>;

// The tuning of one brick kind.
class BrickData {
public:
    // A mass at or below this makes the body kinematic.
    static constexpr float kKinematicMass = 0.00001f;
    static constexpr float kKinematicBodyMass = 10000.0f;

    struct Tuning {
        EntityTemplate gameEntityMono;
        int32_t initialHp = 0;
        int32_t fragmentsCount = 0;
        int32_t points = 0;
        Gameplay::ParticlesType particlesType = Gameplay::ParticlesType::None;
        float damageModifierBall = 1.0f;
        float damageModifierShard = 1.0f;
        float damageModifierShardstorm = 1.0f;
        float damageModifierShockwave = 1.0f;
        float damageModifierPaddle = 1.0f;
        int32_t damageAmount = 0;
        float vortexModifier = 0.0f;
        float gustModifier = 0.0f;
        float mass = 0.0f;
        float linearDrag = 0.0f;
        float angularDrag = 0.0f;
        int32_t gravityMagnitude = 0;
        bool isLevelObjective = false;
    };

    BrickData() = default;
    explicit BrickData(const Tuning& tuning) { Fill(tuning); }

    // Stores the values and sets up the template's body: mass (kinematic
    // 10000 at or below kKinematicMass), drags, continuous collision, no
    // gravity; `_name` becomes the template object's name.
    void Fill(const Tuning& tuning);
    void Fill(const BrickData& other);
    void setPoints(int32_t count) { Points = count; }

    std::string _name;
    EntityTemplate GameEntityMono;
    Audio::AudioId DamageSound{};
    Audio::AudioId ShardHitSound{};
    Audio::AudioId ShardStormHitSound{};
    Audio::AudioId SmashSound{};
    Audio::AudioEventId SmashSoundEvent{};
    Audio::AudioEventId EntranceSound{};
    Gameplay::ParticlesType ParticlesType = Gameplay::ParticlesType::None;
    int32_t InitialHp = 0;
    int32_t FragmentsCount = 0;
    int32_t Points = 0;
    float DamageModifierBall = 1.0f;
    float DamageModifierShard = 1.0f;
    float DamageModifierShardstorm = 1.0f;
    float DamageModifierShockwave = 1.0f;
    float DamageModifierPaddle = 1.0f;
    int32_t DamageAmount = 0;
    float VortexModifier = 0.0f;
    float GustModifier = 0.0f;
    float Mass = 0.0f;
    float LinearDrag = 0.0f;
    float AngularDrag = 0.0f;
    int32_t GravityMagnitude = 0;
    bool IsLevelObjective = false;

private:
    Tuning ToTuning() const;
};

class BricksResources : public Engine::DataAsset {
public:
    using BricksSerializableDictionary = std::map<BrickType, BrickData>;

    // Throws Base::ArgumentOutOfRangeException "Brick type {0} isn't defined!"
    // for a missing entry or one without a template.
    const BrickData& GetBrickResource(BrickType type) const;
    const EntityTemplate& GetGuster() const { return _guster; }
    const EntityTemplate& GetVortex() const { return _vortex; }
    const EntityTemplate& GetTargetVisual() const { return _targetVisual; }

    BricksSerializableDictionary _bricks;
    EntityTemplate _guster;
    EntityTemplate _vortex;
    EntityTemplate _targetVisual;
};

struct BallData {
    EntityTemplate GameEntityMono;
    int32_t GravityMagnitude = 0;  // pull toward the bats
};

class GameEntitiesBallsResources : public Engine::DataAsset {
public:
    using GameEntitiesBallsMonoSerializableDictionary = std::map<BallType, BallData>;

    // Throws Base::KeyNotFoundException for a kind the table lacks.
    const BallData& GetBallResource(BallType type) const;

    GameEntitiesBallsMonoSerializableDictionary balls;
};

struct FragmentData {
    const EntityTemplate& Prefab() const { return _prefab; }
    int32_t Power() const { return _power; }
    float SpawnRandomRotationSpeedMin() const { return m_spawnRandomRotationSpeedMin; }
    float SpawnRandomRotationSpeedMax() const { return m_spawnRandomRotationSpeedMax; }

    EntityTemplate _prefab;
    int32_t _power = 0;
    float m_spawnRandomRotationSpeedMin = 0.0f;  // degrees per second
    float m_spawnRandomRotationSpeedMax = 50.0f;
};

class FragmentsResources : public Engine::DataAsset {
public:
    const Gameplay::FragmentData& FragmentData() const { return _fragmentData; }
    const EntityTemplate& ShardPrefab() const { return _shardPrefab; }
    const EntityTemplate& ShardStormPrefab() const { return _shardStormPrefab; }
    const EntityTemplate& ShardImpact() const { return _shardImpact; }
    const EntityTemplate& ShardStormImpact() const { return _shardStormImpact; }

    Gameplay::FragmentData _fragmentData;
    EntityTemplate _shardPrefab;
    EntityTemplate _shardStormPrefab;
    EntityTemplate _shardImpact;
    EntityTemplate _shardStormImpact;
};

class BatsResources : public Engine::DataAsset {
public:
    EntityTemplate Prefab;
    std::shared_ptr<Engine::Material> _playerColorMaterial0;  // player 1
    std::shared_ptr<Engine::Material> _playerColorMaterial1;  // player 2
    Engine::Color _player1Color{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _player2Color{1.0f, 1.0f, 1.0f, 1.0f};
};

struct PitData {
    Gameplay::PitType Type() const { return _type; }
    float CameraZ() const { return _cameraZ; }
    float BallSpeed() const { return _ballSpeed; }
    float BatSpeed() const { return _batSpeed; }
    Engine::Rect FragmentSpawnZone() const { return _fragmentSpawnZone; }
    const EntityTemplate& Entity() const { return _entity; }

    Gameplay::PitType _type = static_cast<Gameplay::PitType>(0);
    float _cameraZ = 120.0f;
    float _ballSpeed = 0.0f;
    float _batSpeed = 0.0f;
    Engine::Rect _fragmentSpawnZone;  // world units
    EntityTemplate _entity;
};

class WallsPitsResources : public Engine::DataAsset {
public:
    using WallsSerializableDictionary = std::map<WallType, EntityTemplate>;
    using PitsSerializableDictionary = std::map<PitType, PitData>;

    // Throw Base::ArgumentOutOfRangeException "Wall type {0} isn't defined"
    // (also for a null template) and "Pit type {0} isn't defined".
    const EntityTemplate& GetWallPrefab(WallType type) const;
    const PitData& GetPit(PitType type) const;

    WallsSerializableDictionary _wallsPrefabs;
    PitsSerializableDictionary _pits;
};

struct PowerupData : Engine::DataAsset {
    // The first look-up stamps its key; later ones leave it.
    void SetPowerupType(PowerupType type) {
        if (isSet) return;
        Type = type;
        isSet = true;
    }

    EntityTemplate Prefab;
    int32_t GravityMagnitude = 0;
    std::string Label;
    PowerupType Type = PowerupType::Node_PUUltimate_001;  // run time
    bool isSet = false;                                   // run time
};

class PowerupsResources : public Engine::DataAsset {
public:
    using PowerupsSerializableDictionary = std::map<PowerupType, std::shared_ptr<PowerupData>>;

    // Logs "Undefined powerup type {0}" and gives null for a missing kind.
    std::shared_ptr<PowerupData> GetPowerup(PowerupType type) const;

    PowerupsSerializableDictionary _powerups;
};

class GameEntitiesResources : public Engine::DataAsset {
public:
    std::shared_ptr<Gameplay::BricksResources> BricksResources;
    std::shared_ptr<GameEntitiesBallsResources> BallsResources;
    std::shared_ptr<Gameplay::FragmentsResources> FragmentsResources;
    std::shared_ptr<Gameplay::BatsResources> BatsResources;
    std::shared_ptr<Gameplay::WallsPitsResources> WallsPitsResources;
    std::shared_ptr<Gameplay::PowerupsResources> PowerupsResources;
    EntityTemplate PredictionDot;
};

}  // namespace Vitrel::Gameplay
