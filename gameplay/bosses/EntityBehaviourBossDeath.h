#pragma once
// What the boss death behaviours share: they watch their health brick's
// damage and destruction, start their death routine only for a destruction
// in game and at most once, and begin it the same way (the brick survives
// the request, every other behaviour goes, and the death of BeginDeath
// starts). Destroy stops the routine and every subscription.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "shell/audio/AudioEventId.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class IDamageable;
class IDamageDealer;
class IDestroyable;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBossDeath : public EntityBehaviour {
public:
    void Destroy() override;

    bool IsDying() const { return static_cast<bool>(m_death); }

protected:
    // Without an update provider no death runs.
    EntityBehaviourBossDeath(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                             Bosses::DeathServices services);

    // A hit that does damage (not approximately 0).
    virtual void OnDamaged() = 0;
    // The death; its first step runs inside the destruction request.
    virtual Base::Routine WaitAndDestroy() = 0;
    // Right after the routine's first step.
    virtual void OnDeathStarted() {}

    // The first step every death shares.
    void BeginDying(Audio::AudioEventId deathEvent, float clearingSeconds);
    // The routine has reached its last step: Destroy no longer stops it.
    void EndRoutine() { m_death = {}; }

    std::shared_ptr<Brick> _brick;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Bosses::DeathServices _services;

private:
    void HandleDamaged(IDamageable* damageable, IDamageDealer* dealer, float amount);
    void HandlePreDestroy(IDestroyable* destroyable, bool isIngame);
    void Unsubscribe();

    Engine::Coroutine m_death;
};

}  // namespace Vitrel::Gameplay::Behaviours
