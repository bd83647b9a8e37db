/*
 * Holds the tuning records for bricks and the lookups from an entity type to its resource. Filling
 * a brick record also sets up the physics body of its prefab, so the two stay in step. The lookups
 * differ on a missing entry: bricks, balls, walls and pits throw, while powerups log an error and
 * return null.
 */
#include "gameplay/data/EntityResources.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/content/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "gameplay/data/EntityTypeNames.h"

namespace Vitrel::Gameplay {

// Has an effect beyond this record: it writes to the body under the prefab's root, so two records
// that share a prefab overwrite each other's physics.
void BrickData::Fill(const Tuning& t) {
    GameEntityMono = t.gameEntityMono;
    InitialHp = t.initialHp;
    FragmentsCount = t.fragmentsCount;
    Points = t.points;
    ParticlesType = t.particlesType;
    DamageModifierBall = t.damageModifierBall;
    DamageModifierShard = t.damageModifierShard;
    DamageModifierShardstorm = t.damageModifierShardstorm;
    DamageModifierShockwave = t.damageModifierShockwave;
    DamageModifierPaddle = t.damageModifierPaddle;
    DamageAmount = t.damageAmount;
    VortexModifier = t.vortexModifier;
    GustModifier = t.gustModifier;
    Mass = t.mass;
    LinearDrag = t.linearDrag;
    AngularDrag = t.angularDrag;
    GravityMagnitude = t.gravityMagnitude;
    IsLevelObjective = t.isLevelObjective;

    // Without a prefab or a root the numbers are still stored, but _name keeps its earlier value
    // and no body is touched.
    if (!GameEntityMono || !GameEntityMono->root()) return;
    Engine::GameObject* root = GameEntityMono->root();
    _name = root->name();
    auto* body = root->GetComponent<Engine::Rigidbody2D>();
    // The root's own body wins; the children are searched only when it has none.
    if (!body) body = root->GetComponentInChildren<Engine::Rigidbody2D>(true);
    if (!body) return;
    // The limit itself counts as kinematic. The body then gets a fixed mass, while the record's
    // Mass keeps the value it was given.
    if (Mass <= kKinematicMass) {
        body->SetMass(kKinematicBodyMass);
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    } else {
        body->SetMass(Mass);
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
    body->SetDrag(LinearDrag);
    body->SetAngularDrag(AngularDrag);
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
    // Turns off the engine's own gravity for the body; GravityMagnitude stays in the record and
    // isn't applied here.
    body->SetGravityScale(0.0f);
}

// Goes through a Tuning so that a copy gets the same body setup. The tuning is a separate value,
// so filling a record from itself works too.
void BrickData::Fill(const BrickData& other) { Fill(other.ToTuning()); }

BrickData::Tuning BrickData::ToTuning() const {
    // Filled by position, so the order must follow Tuning's declaration; two swapped numbers would
    // still compile.
    return {GameEntityMono,          InitialHp,          FragmentsCount,   Points,
            ParticlesType,           DamageModifierBall, DamageModifierShard, DamageModifierShardstorm,
            DamageModifierShockwave, DamageModifierPaddle, DamageAmount,   VortexModifier,
            GustModifier,            Mass,               LinearDrag,       AngularDrag,
            GravityMagnitude,        IsLevelObjective};
}

const BrickData& BricksResources::GetBrickResource(BrickType type) const {
    auto it = _bricks.find(type);
    // An entry without a prefab counts as undefined, just like a missing one.
    if (it == _bricks.end() || !it->second.GameEntityMono)
        throw Base::ArgumentOutOfRangeException(Base::Format("Brick type {0} isn't defined!", ToString(type)));
    return it->second;
}

const BallData& GameEntitiesBallsResources::GetBallResource(BallType type) const {
    auto it = balls.find(type);
    // Checks only that the entry exists, so a ball's contents come back untested.
    if (it == balls.end())
        throw Base::KeyNotFoundException(
            Base::Format("The given key '{0}' was not present in the dictionary.", ToString(type)));
    return it->second;
}

const EntityTemplate& WallsPitsResources::GetWallPrefab(WallType type) const {
    auto it = _wallsPrefabs.find(type);
    if (it == _wallsPrefabs.end() || !it->second)
        throw Base::ArgumentOutOfRangeException(Base::Format("Wall type {0} isn't defined", ToString(type)));
    return it->second;
}

const PitData& WallsPitsResources::GetPit(PitType type) const {
    auto it = _pits.find(type);
    if (it == _pits.end())
        throw Base::ArgumentOutOfRangeException(Base::Format("Pit type {0} isn't defined", ToString(type)));
    return it->second;
}

// Callers have to test for null, since a missing powerup doesn't throw.
std::shared_ptr<PowerupData> PowerupsResources::GetPowerup(PowerupType type) const {
    auto it = _powerups.find(type);
    if (it == _powerups.end() || !it->second) {
        Engine::Debug::LogError(Base::Format("Undefined powerup type {0}", ToString(type)));
        return nullptr;
    }
    // Stamps the type on the stored object, which the caller then shares, so changes made to it
    // show up in later lookups.
    it->second->SetPowerupType(type);
    return it->second;
}

}  // namespace Vitrel::Gameplay
