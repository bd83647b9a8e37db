/*
 * Listens to the face's damage and pre-destroy events from construction until the face is
 * destroyed or Destroy is called. Damage only plays the flinch and the cry; it leaves the phase
 * alone, which changes through AlienPhaseChange or SetPhase. The pre-destroy handler unhooks both
 * events and, in play, exchanges the face's behaviours for the death one.
 */
#include "gameplay/bosses/EntityBehaviourXenonFaceController.h"

#include <cmath>

#include "engine/runtime/Mathf.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/XenonMothership.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using DamagedHandler = Base::Delegate<void(IDamageable*, IDamageDealer*, float)>;
using DestroyHandler = Base::Delegate<void(IDestroyable*, bool)>;

}  // namespace

// The base copies the pointer before the move, and the health is read through _face because the
// parameter is empty by then. _face must stay declared ahead of _initialHealth.
EntityBehaviourXenonFaceController::EntityBehaviourXenonFaceController(
    std::shared_ptr<Brick> face, std::shared_ptr<EntityBehavioursFactory> behavioursFactory)
    : EntityBehaviour(face),
      _face(std::move(face)),
      _behavioursFactory(std::move(behavioursFactory)),
      _initialHealth(_face->InitialHp()) {
    _face->Damaged.Add(DamagedHandler(this, &EntityBehaviourXenonFaceController::OnFaceDamaged));
    _face->PreDestroy.Add(DestroyHandler(this, &EntityBehaviourXenonFaceController::OnFacePreDestroy));
}

int EntityBehaviourXenonFaceController::PhaseOf(float health, float initialHealth) {
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(initialHealth > 0.0f)) return 0;
    // With 1000 initial health, 1000 gives 10 tenths and phase 0, 999 gives 9 and phase 1, 250
    // gives 2 and phase 8, and 99 gives 0 and phase 10.
    const float tenths = std::floor(health / initialHealth * 10.0f);
    if (tenths >= MaxPhase) return 0;
    if (tenths <= 0.0f) return MaxPhase;
    return MaxPhase - static_cast<int>(tenths);
}

void EntityBehaviourXenonFaceController::AlienPhaseChange() { _phase = PhaseOf(_face->CurrentHp(), _initialHealth); }

void EntityBehaviourXenonFaceController::RemoveObjectiveTarget() { _face->RemoveBehaviour<EntityBehaviourSetTargetVisual>(); }

void EntityBehaviourXenonFaceController::OnFaceDamaged(IDamageable*, IDamageDealer*, float amount) {
    // A touch that does no damage (a shockwave the face shrugs off) is no hit.
    if (Engine::Mathf::Approximately(amount, 0.0f)) return;
    Bosses::PlayState(*_face, "Damaged", XenonMothership::StatesLayer);
    _face->PlaySoundEvent(Audio::AudioEventId::BossesXenonPain);
}

void EntityBehaviourXenonFaceController::OnFacePreDestroy(IDestroyable*, bool isIngame) {
    Unsubscribe();
    // Vetoes a destruction in play; the clean-up's goes through.
    _face->SetIsIndestructible(true);
    if (!isIngame) return;
    // Removing the face's behaviours removes this one: what the death needs
    // is held here first.
    const std::shared_ptr<Brick> face = _face;
    const std::shared_ptr<EntityBehavioursFactory> factory = _behavioursFactory;
    face->RemoveAllBehaviours();
    if (factory) factory->AddBehaviour(face, EntityBehaviourType::XenonDestroy, {});
}

void EntityBehaviourXenonFaceController::Unsubscribe() {
    // Built anew here, so removal relies on delegates of the same object and method comparing
    // equal.
    _face->Damaged.Remove(DamagedHandler(this, &EntityBehaviourXenonFaceController::OnFaceDamaged));
    _face->PreDestroy.Remove(DestroyHandler(this, &EntityBehaviourXenonFaceController::OnFacePreDestroy));
}

void EntityBehaviourXenonFaceController::Destroy() {
    // The delegates hold a bare pointer to this object, so they go before it does.
    Unsubscribe();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
