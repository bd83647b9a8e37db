/*
 * Turns an effect kind into a placed object in the scene. Most Spawn methods just choose a kind, a
 * camera frame and the axis to point, then hand over to SpawnFromPool, which finds the template
 * through TemplateOf, asks the pool for a copy and sets its position and rotation. A kind without
 * a template throws, while a missing pool gives null, so callers that go on working with the
 * object test it first. The bonus level effect bypasses the pool.
 */
#include "gameplay/entities/effects/EffectsController.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Random.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/content/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/data/EntityTypeNames.h"
#include "gameplay/entities/effects/BonusLevelEffect.h"
#include "gameplay/entities/effects/ParticlesTypeConverter.h"
#include "gameplay/entities/effects/TransitionParticles.h"

namespace Vitrel::Gameplay {

using Corvane::Core::ObjectPoolManager;
using Engine::Vector3;

namespace {

// Looked up anew for each spawn rather than stored, so the controller holds no pointer that could
// outlive the manager. Null means there is no pool at the moment.
ObjectPoolManager* Pool() { return ObjectPoolManager::Exists() ? ObjectPoolManager::Instance() : nullptr; }

const Vector3 kForward{0, 0, 1};

}  // namespace

// The body calls TemplateOf, which reads m_effectResources, so the member must be set by then.
// With a pool present, a table that lacks FragmentExplosion makes construction throw; without one,
// the lookup is skipped.
EffectsController::EffectsController(Engine::Transform* worldRoot, Mirel::Common::IUpdateProvider* updateProvider,
                                     std::shared_ptr<EffectsResources> effectResources,
                                     Engine::Transform* gameplayCamera, Engine::Transform* worldCamera)
    : m_worldRoot(worldRoot),
      _updateProvider(updateProvider),
      m_effectResources(std::move(effectResources)),
      _gameplayCamera(gameplayCamera),
      _worldCamera(worldCamera) {
    if (ObjectPoolManager* pool = Pool())
        pool->SpawnGeneric(TemplateOf(EffectsResourceType::FragmentExplosion), m_worldRoot.get(), false);
}

// Four cases end in the same exception: no table at all, no entry for the kind, a null entry, and
// an entry without a root object. A result is therefore never null.
Engine::GameObject* EffectsController::TemplateOf(EffectsResourceType type) const {
    if (m_effectResources) {
        auto it = m_effectResources->ResourceDictionary.find(type);
        if (it != m_effectResources->ResourceDictionary.end() && it->second && it->second->root())
            return it->second->root();
    }
    throw Base::KeyNotFoundException(
        Base::Format("The given key '{0}' was not present in the dictionary.", ToString(type)));
}

Engine::GameObject* EffectsController::SpawnFromPool(EffectsResourceType type, Vector3 position, Vector3 direction,
                                                     bool isGameplay, int axis) {
    // Resolved before the pool is asked, so an unknown kind throws even when there is no pool.
    Engine::GameObject* source = TemplateOf(type);
    ObjectPoolManager* pool = Pool();
    Engine::GameObject* effect = pool ? pool->SpawnGeneric(source, m_worldRoot.get(), true) : nullptr;
    if (!effect) return nullptr;
    // Both values are converted before either is applied; they are by-value parameters, so the
    // caller's vectors stay as they were.
    if (!isGameplay) {
        position = ConvertGameplayToWorldPosition(position);
        direction = ConvertGameplayToWorldDirection(direction);
    }
    Engine::Transform* t = effect->transform();
    t->SetPosition(position);
    // Only one axis is fixed by the direction; the roll around it is left to the setter. None (-1)
    // falls through to default and keeps the rotation the object came with.
    switch (axis) {
        case Right: t->SetRight(direction); break;
        case Up: t->SetUp(direction); break;
        case Forward: t->SetForward(direction); break;
        default: break;
    }
    return effect;
}

Engine::GameObject* EffectsController::SpawnFromPool(EffectsResourceType type, Engine::Transform* parent) {
    Engine::GameObject* source = TemplateOf(type);
    ObjectPoolManager* pool = Pool();
    return pool ? pool->SpawnGeneric(source, parent, true) : nullptr;
}

// Goes through camera space: the point keeps its place relative to the camera while the camera is
// exchanged. With unrotated, unscaled cameras at (0, 0, -10) and (100, 0, -10), the point (2, 3,
// 0) becomes (2, 3, 10) in camera space and ends at (102, 3, 0). If either camera is gone, the
// input comes back unchanged.
Vector3 EffectsController::ConvertGameplayToWorldPosition(Vector3 position) const {
    if (!_gameplayCamera || !_worldCamera) return position;
    return _worldCamera->TransformPoint(_gameplayCamera->InverseTransformPoint(position));
}

// Takes the same route with the direction transforms, since a direction must turn with the cameras
// but not shift with their positions.
Vector3 EffectsController::ConvertGameplayToWorldDirection(Vector3 direction) const {
    if (!_gameplayCamera || !_worldCamera) return direction;
    return _worldCamera->TransformDirection(_gameplayCamera->InverseTransformDirection(direction));
}

Engine::GameObject* EffectsController::SpawnVortex(Engine::Transform* parent) {
    return SpawnFromPool(EffectsResourceType::Vortex, parent);
}
Engine::GameObject* EffectsController::SpawnVortexRing(Engine::Transform* parent) {
    return SpawnFromPool(EffectsResourceType::VortexRing, parent);
}
Engine::GameObject* EffectsController::SpawnGust(Engine::Transform* parent) {
    return SpawnFromPool(EffectsResourceType::Gust, parent);
}

void EffectsController::SpawnBallImpact(Vector3 position) {
    // The false makes SpawnFromPool convert both values, so kForward is read in the gameplay frame
    // and turned into the world camera's.
    SpawnFromPool(EffectsResourceType::Node_Ball_Impact_001, position, kForward, false, Forward);
}

void EffectsController::SpawnBombExplosion(Vector3 position, Vector3 direction) {
    SpawnFromPool(EffectsResourceType::BombExplosion, position, direction, true, Forward);
}

void EffectsController::SpawnBrickExplosion(ParticlesType particlesType, Vector3 position, Vector3 direction) {
    // Must come before the conversion, which has no resource for None.
    if (particlesType == ParticlesType::None) return;
    const EffectsResourceType type = ParticlesTypeConverter::ToResource(particlesType);
    // The minus turns the effect to face back along the direction: (0, 1, 0) makes it face (0, -1,
    // 0). The roll below has to follow this call, because setting the facing afterwards would
    // overwrite it.
    Engine::GameObject* effect = SpawnFromPool(type, position, -direction, true, Forward);
    // A roll about its own facing, so neighbouring explosions never look stamped.
    if (effect) effect->transform()->Rotate({0, 0, Base::Random::Range(0.0f, 360.0f)});
}

void EffectsController::SpawnFragmentExplosion(Vector3 position, Vector3 direction) {
    Engine::GameObject* effect = SpawnFromPool(EffectsResourceType::FragmentExplosion, position, direction, true, Up);
    if (!effect) return;
    // Started after placing and turning, so the first particles come out at the final pose. An
    // effect without a particle system on this object is still spawned, just not played here.
    if (auto* particles = effect->GetComponent<Engine::ParticleSystem>()) particles->Play(true);
}

void EffectsController::SpawnPowerupCollection(Vector3 position) {
    SpawnFromPool(EffectsResourceType::PowerupCollection, position, kForward, true, Forward);
}

void EffectsController::SpawnWallRipple(Vector3 position, Vector3 direction) {
    SpawnFromPool(EffectsResourceType::WallRipple, position, direction, true, Right);
}

TransitionParticles* EffectsController::SpawnTransitionParticles(Vector3 position, Vector3 direction) {
    Engine::GameObject* effect =
        SpawnFromPool(EffectsResourceType::Node_Transition_Particles_001, position, direction, true, Forward);
    // Null covers two cases: nothing was spawned, or the spawned object has no TransitionParticles
    // component.
    return effect ? effect->GetComponent<TransitionParticles>() : nullptr;
}

void EffectsController::SpawnFragmentPitDeathParticles(Vector3 position, Vector3 right) {
    SpawnFromPool(EffectsResourceType::Node_FragmentPitDeath_001, position, right, true, Right);
}

void EffectsController::SpawnPowerupPitDeathParticles(Vector3 position, Vector3 right) {
    SpawnFromPool(EffectsResourceType::Node_PitDeath_001, position, right, true, Right);
}

void EffectsController::SpawnLostBall(Vector3 position, Vector3 eulerAngles) {
    Engine::GameObject* effect =
        SpawnFromPool(EffectsResourceType::Node_LostBall_001, position, Vector3(1, 0, 0), true, Forward);
    // Replaces the rotation that SpawnFromPool has just set, so the (1, 0, 0) passed above does
    // not affect the final pose.
    if (effect) effect->transform()->SetEulerAngles(eulerAngles);
}

void EffectsController::SpawnBrickOnBatDestroy(Vector3 position, Vector3 right) {
    SpawnFromPool(EffectsResourceType::Node_BatBrickDeath_001, position, right, true, Right);
}

// Hands the object back so the caller can keep hold of it; the result is null when the pool spawns
// nothing.
Engine::GameObject* EffectsController::SpawnTarget(Vector3 position, Vector3 right) {
    return SpawnFromPool(EffectsResourceType::Node_Target_001, position, right, true, Right);
}

Engine::GameObject* EffectsController::SpawnEndlessModeTarget(Vector3 position, Vector3 right) {
    return SpawnFromPool(EffectsResourceType::Node_Target_002, position, right, true, Right);
}

void EffectsController::SpawnBallOnBallImpact(Vector3 position, Vector3 right) {
    SpawnFromPool(EffectsResourceType::Node_BallOnBall_Impact_001, position, right, true, Right);
}

void EffectsController::SpawnBallOnBatImpact(Vector3 position, Vector3 right) {
    SpawnFromPool(EffectsResourceType::BatBounce, position, right, true, Right);
}

void EffectsController::SpawnBallOnWeakPointImpact(Vector3 position, Vector3 right) {
    SpawnFromPool(EffectsResourceType::WeakPoint, position, right, true, Right);
}

// The caller picks the kind, so one missing from the table throws here too.
Engine::GameObject* EffectsController::SpawnNodeParticle(EffectsResourceType type, Vector3 position) {
    return SpawnFromPool(type, position, kForward, true, Forward);
}

// Works without a pool, as the copy is made directly from the template. Init receives the camera
// passed in, not the stored _worldCamera, and runs only if the copy has the component; otherwise
// the result is null.
BonusLevelEffect* EffectsController::SpawnBonusLevelEffect(Engine::Transform* worldCamera) {
    Engine::GameObject* source = TemplateOf(EffectsResourceType::BonusLevelEffect);
    Engine::GameObject* copy = Engine::Object::Instantiate(*source, m_worldRoot.get());
    auto* effect = copy->GetComponent<BonusLevelEffect>();
    if (effect) effect->Init(worldCamera);
    return effect;
}

}  // namespace Vitrel::Gameplay
