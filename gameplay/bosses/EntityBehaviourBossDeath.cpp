/*
 * Ties a boss's death to its health brick through two handlers, one for damage and one for the
 * destruction request. A request made in game starts the derived class's routine, which is meant
 * to call BeginDying to cut the brick off from further requests. The routine's handle marks the
 * death as running and lets Destroy stop it.
 */
#include "gameplay/bosses/EntityBehaviourBossDeath.h"

#include "engine/runtime/Mathf.h"
#include "gameplay/entities/Brick.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using DamagedHandler = Base::Delegate<void(IDamageable*, IDamageDealer*, float)>;
using DestroyHandler = Base::Delegate<void(IDestroyable*, bool)>;

}  // namespace

EntityBehaviourBossDeath::EntityBehaviourBossDeath(std::shared_ptr<Brick> brick,
                                                   Mirel::Common::IUpdateProvider* updateProvider,
                                                   Bosses::DeathServices services)
    : EntityBehaviour(brick), _brick(std::move(brick)), _updateProvider(updateProvider), _services(services) {
    // The parameter has been moved from by now, so the handlers go on through the member.
    _brick->Damaged.Add(DamagedHandler(this, &EntityBehaviourBossDeath::HandleDamaged));
    _brick->PreDestroy.Add(DestroyHandler(this, &EntityBehaviourBossDeath::HandlePreDestroy));
}

void EntityBehaviourBossDeath::HandleDamaged(IDamageable*, IDamageDealer*, float amount) {
    if (!Engine::Mathf::Approximately(amount, 0.0f)) OnDamaged();
}

void EntityBehaviourBossDeath::HandlePreDestroy(IDestroyable*, bool isIngame) {
    if (!Bosses::StartsDeath(isIngame, IsDying()) || !_updateProvider) return;
    // The handle is stored only after the routine's first step has returned, so IsDying is still
    // false during that step.
    m_death = _updateProvider->StartCoroutine(WaitAndDestroy());
    OnDeathStarted();
}

void EntityBehaviourBossDeath::BeginDying(Audio::AudioEventId deathEvent, float clearingSeconds) {
    // Unsubscribing first keeps the steps below from re-entering either handler.
    Unsubscribe();
    _brick->SetIsIndestructible(true);
    _brick->RemoveAllBehavioursExcept(this);
    Bosses::BeginDeath(*_brick, _services, deathEvent, clearingSeconds);
}

// Runs again from Destroy after BeginDying, so removing an absent handler has to stay harmless.
void EntityBehaviourBossDeath::Unsubscribe() {
    _brick->Damaged.Remove(DamagedHandler(this, &EntityBehaviourBossDeath::HandleDamaged));
    _brick->PreDestroy.Remove(DestroyHandler(this, &EntityBehaviourBossDeath::HandlePreDestroy));
}

void EntityBehaviourBossDeath::Destroy() {
    if (m_death) {
        if (_updateProvider) _updateProvider->StopCoroutineObj(m_death);
        m_death = {};
    }
    Unsubscribe();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
