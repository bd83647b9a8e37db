/*
 * Times one open-face window as a coroutine and lets a damaging hit cut it short. Both paths meet
 * in Exit, which releases the Damaged handler, stops the routine, removes the gust and then hands
 * the face on. What it hands on to depends on whether a laser attack is present. Exit ends with
 * this behaviour's own removal, so the order of its steps matters.
 */
#include "gameplay/bosses/EntityBehaviourXenonAlienGustTimeout.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Mathf.h"
#include "gameplay/bosses/EntityBehaviourLaserAttack.h"
#include "gameplay/bosses/EntityBehaviourXenonFaceController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/behaviours/EntityBehaviourGuster.h"
#include "gameplay/entities/effects/DerirazizaGustFX.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using DamagedHandler = Base::Delegate<void(IDamageable*, IDamageDealer*, float)>;

}  // namespace

EntityBehaviourXenonAlienGustTimeout::EntityBehaviourXenonAlienGustTimeout(
    std::shared_ptr<Brick> face, std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
    Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(face),
      _face(std::move(face)),
      _behavioursFactory(std::move(behavioursFactory)),
      _updateProvider(updateProvider) {
    _face->Damaged.Add(DamagedHandler(this, &EntityBehaviourXenonAlienGustTimeout::OnDamaged));
    // Without an update provider there is no gust and no timeout; only a damaging hit or an
    // outside call to Exit ends the window.
    if (_updateProvider) m_routine = _updateProvider->StartCoroutine(Gust());
}

void EntityBehaviourXenonAlienGustTimeout::PlayGustParticles(bool on) const {
    GameEntityMono* mono = _face->gameEntityMono();
    // The effect is looked up on each call, and a face without an entity object, effect or
    // particle system just shows nothing.
    auto* fx = mono ? mono->gameObject()->GetComponentInChildren<DerirazizaGustFX>() : nullptr;
    Engine::ParticleSystem* particles = fx ? fx->m_particleSystem.get() : nullptr;
    if (!particles) return;
    if (on) particles->Play();
    else particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}

Base::Routine EntityBehaviourXenonAlienGustTimeout::Gust() {
    if (_behavioursFactory) _behavioursFactory->AddBehaviour(_face, EntityBehaviourType::XenonAlienGust, {});
    PlayGustParticles(true);
    co_yield Base::WaitForSeconds(TimeIn);
    // Only the gust ends here. The Damaged handler stays bound through the rest, so a hit in those
    // 5.5 s still ends the window early; without one it lasts 2.5 + 5.5 = 8 s.
    _face->RemoveBehaviour<EntityBehaviourGuster>();
    PlayGustParticles(false);
    co_yield Base::WaitForSeconds(TimeOut);
    // The handle is cleared before Exit, because AbortBehaviour would otherwise stop the very
    // coroutine that is calling it.
    m_routine = {};
    Exit();
}

void EntityBehaviourXenonAlienGustTimeout::OnDamaged(IDamageable*, IDamageDealer*, float amount) {
    // A touch that does no damage (a shockwave the face shrugs off) is no hit.
    if (!Engine::Mathf::Approximately(amount, 0.0f)) Exit();
}

void EntityBehaviourXenonAlienGustTimeout::AbortBehaviour() {
    if (m_routine && _updateProvider) _updateProvider->StopCoroutineObj(m_routine);
    m_routine = {};
    // Needed when a hit comes during the first 2.5 s, before the routine has removed the gust
    // itself.
    _face->RemoveBehaviour<EntityBehaviourGuster>();
}

void EntityBehaviourXenonAlienGustTimeout::Exit() {
    // Keeps a behaviour that is already gone from starting a second cycle.
    if (IsDestroyed()) return;
    // The handler goes first, so damage raised during the steps below cannot enter Exit again.
    Unsubscribe();
    const bool laser = _face->ContainsBehaviour<EntityBehaviourLaserAttack>();
    AbortBehaviour();
    // Either way this behaviour goes: what the next cycle needs is held here.
    const std::shared_ptr<Brick> face = _face;
    const std::shared_ptr<EntityBehavioursFactory> factory = _behavioursFactory;
    if (laser) {
        // The laser attack stays on the face and starts the next cycle itself, so adding
        // XenonPrepareAttack here would start two.
        face->RemoveBehaviour(this);
        return;
    }
    // This behaviour is not spared either, so the next line uses the local face and factory
    // instead of the members. The old behaviours must go before XenonPrepareAttack is added, or it
    // would be swept away with them.
    face->RemoveAllBehavioursExcept(face->GetBehaviour<EntityBehaviourXenonFaceController>().get());
    if (factory) factory->AddBehaviour(face, EntityBehaviourType::XenonPrepareAttack, {});
}

void EntityBehaviourXenonAlienGustTimeout::Unsubscribe() {
    _face->Damaged.Remove(DamagedHandler(this, &EntityBehaviourXenonAlienGustTimeout::OnDamaged));
}

void EntityBehaviourXenonAlienGustTimeout::Destroy() {
    // Repeats Exit's clean-up for a removal that did not come through Exit.
    Unsubscribe();
    if (m_routine && _updateProvider) _updateProvider->StopCoroutineObj(m_routine);
    m_routine = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
