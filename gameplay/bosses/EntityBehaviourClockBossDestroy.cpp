/*
 * Runs a clock part's death as a coroutine that the constructor starts once the part is marked
 * against automatic destruction and its body made kinematic. After the death time the coroutine
 * either releases the part itself or leaves that to a handler on the blow-up's SlowmoEnded event.
 * Without an update provider the sequence does not start. Destroy cancels a sequence that is still
 * waiting.
 */
#include "gameplay/bosses/EntityBehaviourClockBossDestroy.h"

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

constexpr int kDeathLayer = 0;

// The part may go now, and goes in game.
void ReleasePart(GameEntity& part) {
    part.SetIsMonoAutoDestroy(true);
    part.SetIsIndestructible(false);
    part.Destroy(true);
}

}  // namespace

EntityBehaviourClockBossDestroy::EntityBehaviourClockBossDestroy(
    std::shared_ptr<GameEntity> gameEntity, Mirel::Common::IUpdateProvider* updateProvider,
    std::shared_ptr<EntityBehavioursFactory> behavioursFactory, float deathAnimTime, bool explode)
    : EntityBehaviour(gameEntity),
      _updateProvider(updateProvider),
      _behavioursFactory(std::move(behavioursFactory)),
      _deathAnimTime(deathAnimTime),
      _explode(explode) {
    gameEntity->SetIsMonoAutoDestroy(false);
    if (Engine::Rigidbody2D* body = gameEntity->Rigidbody2D()) body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    if (_updateProvider) m_destroyAnim = _updateProvider->StartCoroutine(DestroyAnim());
}

Base::Routine EntityBehaviourClockBossDestroy::DestroyAnim() {
    co_yield Base::NextFrame{};
    Bosses::PlayState(gameEntity(), "Death", kDeathLayer);
    if (_behavioursFactory)
        _behavioursFactory->AddBehaviour(GameEntityPtr(), EntityBehaviourType::SnakeDeathCameraShake, {});
    co_yield Base::WaitForSeconds(_deathAnimTime);
    // Cleared before the blow-up is added: taking this behaviour off the part leads to Destroy,
    // which would otherwise stop the coroutine that is running these very lines.
    m_destroyAnim = {};
    // The blow-up's construction takes every behaviour off the part, this
    // one included: what the rest needs is held here, and the handler that
    // ends the part holds the part, not this behaviour.
    const std::shared_ptr<GameEntity> part = GameEntityPtr();
    const std::shared_ptr<EntityBehavioursFactory> factory = _behavioursFactory;
    // Keeps this object alive until the coroutine ends, so that the write to _finalExplosion below
    // is still valid after the part has dropped the behaviour.
    std::shared_ptr<EntityBehaviour> self;
    for (const auto& behaviour : part->Behaviours())
        if (behaviour.get() == this) self = behaviour;
    std::shared_ptr<EntityBehaviourBlowUpInSlowmotion> blowUp;
    if (_explode && factory) {
        Bosses::PlayState(*part, "Explode", kDeathLayer);
        const auto made = factory->AddBehaviour(part, EntityBehaviourType::BlowupInSlowmo, {});
        if (!made.empty()) blowUp = std::dynamic_pointer_cast<EntityBehaviourBlowUpInSlowmotion>(made[0]);
    }
    if (!blowUp) {
        ReleasePart(*part);
        co_return;
    }
    // A strong pointer here would let the part, its blow-up and this handler keep one another
    // alive. The IsDestroying test keeps a part that is already going from being released twice.
    const std::weak_ptr<GameEntity> weak = part;
    Base::Event<>::Handler onSlowmoEnded([weak] {
        if (const std::shared_ptr<GameEntity> alive = weak.lock(); alive && !alive->IsDestroying()) ReleasePart(*alive);
    });
    blowUp->SlowmoEnded.Add(onSlowmoEnded);
    _finalExplosion = blowUp;
}

void EntityBehaviourClockBossDestroy::Destroy() {
    if (m_destroyAnim && _updateProvider) _updateProvider->StopCoroutineObj(m_destroyAnim);
    m_destroyAnim = {};
    _finalExplosion.reset();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
