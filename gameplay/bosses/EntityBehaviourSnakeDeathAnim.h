#pragma once
// The snake head's damage animation and death. A hit that does damage
// plays "Damage". Destroyed in game, the head survives the request and dies
// over three steps: the death event, the level-complete balls, a camera
// shake and the remaining bricks cleared over the timer; then "Death" for
// half the timer; then "Explode" and the slow-motion blow-up, whose end
// destroys the head.
#include <memory>

#include "base/Event.h"
#include "gameplay/bosses/EntityBehaviourBossDeath.h"

namespace Vitrel::Gameplay {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBlowUpInSlowmotion;

class EntityBehaviourSnakeDeathAnim final : public EntityBehaviourBossDeath {
public:
    // Any service may be null; its step is then skipped. Without a factory
    // the head goes when it would blow up.
    EntityBehaviourSnakeDeathAnim(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                                  std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory,
                                  Bosses::DeathServices services, Audio::AudioEventId audioEventId, int layer,
                                  float timer);
    void Destroy() override;

private:
    void OnDamaged() override;
    Base::Routine WaitAndDestroy() override;

    std::shared_ptr<EntityBehaviourBlowUpInSlowmotion> _slowMotionBehaviour;
    std::shared_ptr<EntityBehavioursFactory> _entityBehavioursFactory;
    Base::Event<>::Handler m_finish;
    Audio::AudioEventId _audioEventId;
    int _layer;
    float _timer;
};

}  // namespace Vitrel::Gameplay::Behaviours
