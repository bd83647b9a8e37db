/*
 * Collects the fragments that hit the entity and destroys them together after a fixed-update wait,
 * instead of inside the collision event. OnCollided fills the batch and starts RunBatch, which
 * hands it to Consume and then empties it. The `waiting` flag keeps it to one pending routine per
 * batch. Behaviour and routine share ownership of the batch, so it stays valid if the behaviour
 * goes first.
 */
#include "gameplay/entities/behaviours/EntityBehaviourFragmentDestroyer.h"

#include <algorithm>
#include <typeinfo>

#include "engine/runtime/Time.h"
#include "gameplay/entities/Fragment.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/effects/EffectsController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourFragmentDestroyer::EntityBehaviourFragmentDestroyer(std::shared_ptr<GameEntity> entity,
                                                                   EffectsController* effectsController)
    : EntityBehaviour(std::move(entity)), m_batch(std::make_shared<Batch>()) {
    m_batch->_particlesController = effectsController;
    gameEntity().Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourFragmentDestroyer::OnCollided));
}

void EntityBehaviourFragmentDestroyer::OnCollided(const CollisionInfo& collision) {
    // An exact type match, so classes derived from Fragment are ignored too; it also makes the
    // static cast below valid. The null test must come first, as typeid on a null pointer's target
    // throws.
    if (!collision.Right || typeid(*collision.Right) != typeid(Fragment)) return;
    // Queued before the checks below, so hits during the wait join the pending batch, and a hit
    // without a scene component stays queued for the next routine.
    m_batch->_collidedFragmetnsList.push_back(std::static_pointer_cast<Fragment>(collision.Right));
    if (m_batch->waiting) return;
    GameEntityMono* mono = gameEntity().gameEntityMono();
    if (!mono) return;
    m_batch->waiting = true;
    // The entity is passed on as a weak pointer, so a pending routine does not keep it alive.
    mono->StartCoroutine(RunBatch(m_batch, GameEntityPtr()));
}

Base::Routine EntityBehaviourFragmentDestroyer::RunBatch(std::shared_ptr<Batch> batch,
                                                         std::weak_ptr<GameEntity> destroyer) {
    co_yield Base::WaitForFixedUpdate{};
    if (std::shared_ptr<GameEntity> alive = destroyer.lock()) Consume(*batch, *alive);
    // Runs even when the destroyer is gone. Emptying the explosions as well means the crowding
    // limit counts one batch at a time.
    batch->_collidedFragmetnsList.clear();
    batch->_explosionsList.clear();
    batch->waiting = false;
}

void EntityBehaviourFragmentDestroyer::Consume(Batch& batch, const GameEntity& destroyer) {
    const float dt = Engine::Time::deltaTime();
    for (ExplosionInfo& explosion : batch._explosionsList) explosion.TrackTime += dt;
    std::erase_if(batch._explosionsList,
                  [](const ExplosionInfo& e) { return e.TrackTime >= EXPLOSION_TRACK_TIME_MAX; });

    const Engine::Vector3 origin = destroyer.WorldPosition();
    // Destroying a fragment may reach back here through its events: walk a copy.
    const std::vector<std::shared_ptr<Fragment>> fragments = batch._collidedFragmetnsList;
    for (const std::shared_ptr<Fragment>& fragment : fragments) {
        GameEntityMono* mono = fragment->gameEntityMono();
        if (mono) {
            const Engine::Vector3 position = fragment->WorldPosition();
            const auto near = std::count_if(batch._explosionsList.begin(), batch._explosionsList.end(),
                                            [&](const ExplosionInfo& e) {
                                                return Engine::Vector3::Distance(e.Position, position) <= EPSILON_MAX;
                                            });
            // The limit is inclusive: if it were 2, the first three fragments at one spot would
            // explode, seeing 0, 1 and 2 neighbours, and the fourth would not. A skipped fragment
            // still makes its sound and is destroyed.
            if (near <= NEIGHBOR_EXPLOSIONS_COUNT_MAX) {
                batch._explosionsList.push_back(ExplosionInfo{position, 0.0f});
                const Engine::Vector3 towards = position - origin;
                // A fragment practically at the destroyer's centre has no usable direction, so the
                // effect gets a zero vector.
                const Engine::Vector3 direction =
                    towards.magnitude() <= 0.00001f ? Engine::Vector3() : towards.normalized();
                if (batch._particlesController) batch._particlesController->SpawnFragmentExplosion(position, direction);
            }
            mono->PlaySound(Audio::AudioId::IngameBlackholeFragmentConsume);
        }
        // Outside the check above, so a fragment without a scene component is removed as well,
        // just without effect or sound.
        fragment->Destroy(true);
    }
}

void EntityBehaviourFragmentDestroyer::Destroy() {
    // Only stops new hits from being queued; a batch already waiting is not cancelled here.
    gameEntity().Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourFragmentDestroyer::OnCollided));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
