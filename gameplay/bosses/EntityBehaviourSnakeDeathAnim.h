#pragma once
// The snake head's damage animation and death. A hit that does damage
// plays "Damage". Destroyed in game, the head survives the request and dies
// over three steps: the death event, the level-complete balls, a camera
// shake and the remaining bricks cleared over the timer; then "Death" for
// half the timer; then "Explode" and the slow-motion blow-up, whose end
// destroys the head.
#include <memory>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "shell/audio/AudioEventId.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class EntityBehavioursFactory;
class IDamageable;
class IDamageDealer;
class IDestroyable;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBlowUpInSlowmotion;

class EntityBehaviourSnakeDeathAnim final : public EntityBehaviour {
public:
    // Any service may be null; its step is then skipped. Without an update
    // provider no death runs and the head goes at once.
    EntityBehaviourSnakeDeathAnim(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                                  std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory,
                                  Bosses::DeathServices services, Audio::AudioEventId audioEventId, int layer,
                                  float timer);
    void Destroy() override;

    bool IsDying() const { return static_cast<bool>(m_death); }

private:
    void OnDamaged(IDamageable* damageable, IDamageDealer* dealer, float amount);
    void OnPreDestroy(IDestroyable* destroyable, bool isIngame);
    void Unsubscribe();
    Base::Routine WaitAndDestroy();

    std::shared_ptr<EntityBehaviourBlowUpInSlowmotion> _slowMotionBehaviour;
    std::shared_ptr<Brick> _brick;
    Mirel::Common::IUpdateProvider* _updateProvider;
    std::shared_ptr<EntityBehavioursFactory> _entityBehavioursFactory;
    Bosses::DeathServices _services;
    Engine::Coroutine m_death;
    Base::Event<>::Handler m_finish;
    Audio::AudioEventId _audioEventId;
    int _layer;
    float _timer;
};

}  // namespace Vitrel::Gameplay::Behaviours
