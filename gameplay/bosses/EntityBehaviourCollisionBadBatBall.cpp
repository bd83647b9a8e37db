/*
 * Handles what touches an enemy bat and runs the timed gust that a player's ball sets off.
 * OnCollision sorts the contact by type, and only a ball that is not a BadBall gets as far as
 * starting GusterBehaviour. The coroutine handle m_guster is the shared state: it is set while a
 * gust runs, it tells a new hit to cancel the old wait, and it tells Destroy whether there is a
 * gust to end.
 */
#include "gameplay/bosses/EntityBehaviourCollisionBadBatBall.h"

#include "base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/Wall.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatBall.h"
#include "gameplay/entities/behaviours/EntityBehaviourGuster.h"
#include "gameplay/entities/effects/DerirazizaGustFX.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {
// A bounced ball leaves this much faster at least; a player's ball settles
// back to its own speed at its next update.
constexpr float kBounceBoost = 0.95f;
constexpr float kBounceBoostSpread = 10.0f;
}  // namespace

EntityBehaviourCollisionBadBatBall::EntityBehaviourCollisionBadBatBall(
    std::shared_ptr<Brick> gameEntity, float gusterDelay, Mirel::Common::IUpdateProvider* updateProvider,
    EffectsController* effectsController, std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory)
    : EntityBehaviourCollision<Brick, GameEntity>(std::move(gameEntity), {EntityBehaviourCollisionEventType::Enter}),
      _gusterDelay(gusterDelay),
      _updateProvider(updateProvider),
      _effectsController(effectsController),
      _entityBehavioursFactory(std::move(entityBehavioursFactory)) {}

void EntityBehaviourCollisionBadBatBall::OnCollision(const std::shared_ptr<Brick>& bat,
                                                     const std::shared_ptr<GameEntity>& other,
                                                     Engine::Vector3 position, Engine::Vector3 normal, bool) {
    if (dynamic_cast<const Wall*>(other.get())) {
        if (Engine::Rigidbody2D* body = bat->Rigidbody2D()) body->SetVelocity({0.0f, 0.0f});
        return;
    }
    // Other entities are ignored from here on. A BadBall passes this test and is bounced, but
    // returns before the gust and the impact effect.
    if (!dynamic_cast<const Ball*>(other.get())) return;
    EntityBehaviourCollisionBatBall::BounceObjectOffBatShape(*bat, *other);
    if (Engine::Rigidbody2D* body = other->Rigidbody2D()) {
        const float boost = kBounceBoost + Base::Random::Range(0.0f, kBounceBoostSpread);
        body->SetVelocity(body->velocity() * boost);
    }
    if (dynamic_cast<const BadBall*>(other.get())) return;
    if (!_updateProvider || !_entityBehavioursFactory) return;
    // A stopped coroutine never reaches its own StopGust, so the Guster it added is still on the
    // bat; the new coroutine removes it before adding another.
    if (m_guster) _updateProvider->StopCoroutineObj(m_guster);
    m_guster = _updateProvider->StartCoroutine(GusterBehaviour());
    if (_effectsController) _effectsController->SpawnBallOnBatImpact(position, normal);
}

// Looks through the bat's object and its children on each call and gives null when there is no
// mono, no effect or no particle system, so callers must test the result.
Engine::ParticleSystem* EntityBehaviourCollisionBadBatBall::GustParticles() const {
    GameEntityMono* mono = gameEntity().gameEntityMono();
    if (!mono) return nullptr;
    auto* gust = mono->gameObject()->GetComponentInChildren<DerirazizaGustFX>();
    return gust ? gust->m_particleSystem.get() : nullptr;
}

Base::Routine EntityBehaviourCollisionBadBatBall::GusterBehaviour() {
    const std::shared_ptr<GameEntity> bat = GameEntityPtr();
    // Removing first leaves one Guster on the bat however often it is hit. With a delay of 2
    // seconds, a second hit at 1.5 makes the gust end at 3.5.
    bat->RemoveBehaviour<EntityBehaviourGuster>();
    if (Engine::ParticleSystem* particles = GustParticles()) particles->Play();
    _entityBehavioursFactory->AddBehaviour(bat, EntityBehaviourType::Guster, {});
    co_yield Base::WaitForSeconds(_gusterDelay);
    StopGust();
    // Clearing the handle makes IsGusting false and lets a later Destroy skip the gust clean-up
    // that has just been done.
    m_guster = {};
}

void EntityBehaviourCollisionBadBatBall::StopGust() {
    if (Engine::ParticleSystem* particles = GustParticles())
        particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
    gameEntity().RemoveBehaviour<EntityBehaviourGuster>();
}

void EntityBehaviourCollisionBadBatBall::Destroy() {
    if (m_guster) {
        if (_updateProvider) _updateProvider->StopCoroutineObj(m_guster);
        m_guster = {};
        // The blowing goes with the bat's other behaviours; taking it off
        // here would change the list its remover is walking.
        if (Engine::ParticleSystem* particles = GustParticles())
            particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
    }
    EntityBehaviourCollision<Brick, GameEntity>::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
