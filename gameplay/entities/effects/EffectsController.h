#pragma once
// The one way gameplay shows a visual effect. Made per world by the world
// controller: takes effect templates from the effects table by kind, spawns
// them from the generic pool scope under the world's root and places and
// turns them. Effects return themselves to the pool when they end (their
// self-return components); the controller never takes anything back.
//
// Positions are in the gameplay camera's frame; only the ball impact is
// carried over to the world camera's frame (the backdrop behind play).
#include <memory>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/entities/IEntityEffects.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {

class TransitionParticles;
class BonusLevelEffect;

class EffectsController : public IEntityEffects {
public:
    // Which axis of a spawned effect points along the given direction.
    enum Axis : int { Right = 0, Up = 1, Forward = 2, None = -1 };

    // Spawns one FragmentExplosion, inactive, under the world root: a warm-up
    // copy that stays there.
    EffectsController(Engine::Transform* worldRoot, Mirel::Common::IUpdateProvider* updateProvider,
                      std::shared_ptr<EffectsResources> effectResources, Engine::Transform* gameplayCamera,
                      Engine::Transform* worldCamera);

    // Spawns `type` active under the world root, converts a non-gameplay
    // position and direction to the world camera's frame, sets the world
    // position and points `axis` (0 right, 1 up, 2 forward; any other leaves
    // the rotation) along the direction. Throws Base::KeyNotFoundException
    // for a kind the effects table lacks; null when the pool spawns nothing.
    Engine::GameObject* SpawnFromPool(EffectsResourceType type, Engine::Vector3 position, Engine::Vector3 direction,
                                      bool isGameplay, int axis);
    // Spawns `type` under `parent` without placing it.
    Engine::GameObject* SpawnFromPool(EffectsResourceType type, Engine::Transform* parent);

    Engine::GameObject* SpawnVortex(Engine::Transform* parent);
    Engine::GameObject* SpawnVortexRing(Engine::Transform* parent);
    Engine::GameObject* SpawnGust(Engine::Transform* parent);
    void SpawnBallImpact(Engine::Vector3 position);
    void SpawnBombExplosion(Engine::Vector3 position, Engine::Vector3 direction) override;
    // Nothing for ParticlesType::None; throws for a kind outside 1 to 9.
    // Faces against `direction`, rolled by a random angle.
    void SpawnBrickExplosion(ParticlesType particlesType, Engine::Vector3 position, Engine::Vector3 direction) override;
    void SpawnFragmentExplosion(Engine::Vector3 position, Engine::Vector3 direction);
    void SpawnPowerupCollection(Engine::Vector3 position);
    void SpawnWallRipple(Engine::Vector3 position, Engine::Vector3 direction);
    TransitionParticles* SpawnTransitionParticles(Engine::Vector3 position, Engine::Vector3 direction);
    void SpawnFragmentPitDeathParticles(Engine::Vector3 position, Engine::Vector3 right);
    void SpawnPowerupPitDeathParticles(Engine::Vector3 position, Engine::Vector3 right);
    void SpawnLostBall(Engine::Vector3 position, Engine::Vector3 eulerAngles);
    void SpawnBrickOnBatDestroy(Engine::Vector3 position, Engine::Vector3 right);
    Engine::GameObject* SpawnTarget(Engine::Vector3 position, Engine::Vector3 right);
    Engine::GameObject* SpawnEndlessModeTarget(Engine::Vector3 position, Engine::Vector3 right);
    void SpawnBallOnBallImpact(Engine::Vector3 position, Engine::Vector3 right);
    void SpawnBallOnBatImpact(Engine::Vector3 position, Engine::Vector3 right);
    void SpawnBallOnWeakPointImpact(Engine::Vector3 position, Engine::Vector3 right);
    Engine::GameObject* SpawnNodeParticle(EffectsResourceType type, Engine::Vector3 position);
    // Not pooled: a new copy under the world root, bound to the world camera.
    BonusLevelEffect* SpawnBonusLevelEffect(Engine::Transform* worldCamera);

    // Gameplay camera frame to world camera frame.
    Engine::Vector3 ConvertGameplayToWorldPosition(Engine::Vector3 position) const;
    Engine::Vector3 ConvertGameplayToWorldDirection(Engine::Vector3 direction) const;

private:
    Engine::GameObject* TemplateOf(EffectsResourceType type) const;

    Engine::Ref<Engine::Transform> m_worldRoot;
    Mirel::Common::IUpdateProvider* _updateProvider;
    std::shared_ptr<EffectsResources> m_effectResources;
    Engine::Ref<Engine::Transform> _gameplayCamera;
    Engine::Ref<Engine::Transform> _worldCamera;
};

}  // namespace Vitrel::Gameplay
