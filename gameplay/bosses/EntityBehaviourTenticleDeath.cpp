/*
 * Redirects damage along a tentacle through the brick's Damaged event. A hit on a segment that is
 * not the tip is undone there and replayed on the tip with the same dealer. For the length of that
 * hit the tip's death effects are set to appear at the struck segment, and they are put back if
 * the tip survives. The handlers are bound in the constructor and released in Destroy.
 */
#include "gameplay/bosses/EntityBehaviourTenticleDeath.h"

#include "engine/runtime/Transform.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/behaviours/EntityBehaviourBallCollisionCreateShockwave.h"
#include "gameplay/entities/behaviours/EntityBehaviourCreateFragmentsOnDestroy.h"
#include "gameplay/entities/effects/EffectsController.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using DamagedHandler = Base::Delegate<void(IDamageable*, IDamageDealer*, float)>;
using DestroyHandler = Base::Delegate<void(IDestroyable*, bool)>;

}  // namespace

EntityBehaviourTenticleDeath::EntityBehaviourTenticleDeath(std::shared_ptr<Brick> brick,
                                                           std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                                           EffectsController* effectsController)
    : EntityBehaviour(brick),
      _brick(std::move(brick)),
      _behavioursFactory(std::move(behavioursFactory)),
      _effectsController(effectsController) {
    _brick->Damaged.Add(DamagedHandler(this, &EntityBehaviourTenticleDeath::OnDamaged));
    _brick->PreDestroy.Add(DestroyHandler(this, &EntityBehaviourTenticleDeath::OnPreDestroy));
}

std::shared_ptr<Brick> EntityBehaviourTenticleDeath::FindLastInChain() const {
    // The result is null when the end of the chain is not a Brick; OnDamaged then leaves the
    // damage where it fell.
    return std::dynamic_pointer_cast<Brick>(Bosses::EndOfChain(*_brick));
}

void EntityBehaviourTenticleDeath::OnDamaged(IDamageable*, IDamageDealer* dealer, float amount) {
    // A shockwave returns before the health is given back, so its damage is not passed to the tip.
    if (dynamic_cast<EntityBehaviourBallCollisionCreateShockwave*>(dealer)) return;
    const std::shared_ptr<Brick> tip = FindLastInChain();
    // A struck tip keeps its damage. This also ends the forwarding: a tip that carries this
    // behaviour finds itself here and does not pass the hit on.
    if (!tip || tip == _brick) return;
    // Everything below may take this behaviour off (the tip's death can end
    // the level's interest in this segment): what is needed is held here.
    const std::shared_ptr<Brick> segment = _brick;
    EffectsController* effects = _effectsController;
    // Cancels this hit on the segment: after a hit of 2 it regains 2, and the tip is then hit
    // through its own HitBrick.
    segment->AddHealth(amount);
    // The tip must be prepared before it is hit, because its fragments and particles are decided
    // while it dies.
    SetTipFragments(tip, segment);
    tip->SpawnParticlesAtDeath = false;
    // True is taken as the tip's death: the blast is shown at the segment with the segment's own
    // particle type, and the tip needs no restoring. From here on only the local copies are used,
    // not the members.
    if (tip->HitBrick(dealer)) {
        if (effects)
            if (const Engine::Transform* at = segment->TransformRef())
                effects->SpawnBrickExplosion(segment->BrickData().ParticlesType, segment->WorldPosition(),
                                             at->forward());
        return;
    }
    // The tip lived, so both changes are undone; otherwise a later direct kill would still show
    // its fragments at this segment and no particles.
    SetTipFragments(tip, nullptr);
    tip->SpawnParticlesAtDeath = true;
}

void EntityBehaviourTenticleDeath::SetTipFragments(const std::shared_ptr<Brick>& tip,
                                                   const std::shared_ptr<Brick>& proxy) {
    // Without a factory no replacement could be made, so the existing behaviour is not removed
    // either.
    if (!_behavioursFactory) return;
    tip->RemoveBehaviour<EntityBehaviourCreateFragmentsOnDestroy>();
    // The count comes from the tip in both cases; the proxy changes where the fragments appear,
    // not how many there are.
    const int fragments = tip->BrickData().FragmentsCount;
    if (proxy)
        _behavioursFactory->AddBehaviour(tip, EntityBehaviourType::TenticleSpawnFragmentsAndEffectProxy,
                                         {std::any(fragments), std::any(proxy)});
    else
        _behavioursFactory->AddBehaviour(tip, EntityBehaviourType::SpawnFragmentsOnDestroy, {std::any(fragments)});
}

void EntityBehaviourTenticleDeath::OnPreDestroy(IDestroyable*, bool isIngame) {
    if (isIngame) _brick->PlaySoundEvent(Audio::AudioEventId::BossesOctopusBodySmash);
}

void EntityBehaviourTenticleDeath::Unsubscribe() {
    // These delegates must name the same object and methods as those added in the constructor, or
    // the handlers stay bound.
    _brick->Damaged.Remove(DamagedHandler(this, &EntityBehaviourTenticleDeath::OnDamaged));
    _brick->PreDestroy.Remove(DestroyHandler(this, &EntityBehaviourTenticleDeath::OnPreDestroy));
}

void EntityBehaviourTenticleDeath::Destroy() {
    Unsubscribe();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
