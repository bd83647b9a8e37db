#pragma once
// The snake head's attack timer: every time the wait runs out (scaled game
// time) whatever move the head is making is replaced by the wind-up, and
// the wait starts over. It runs as long as the head lives.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSnakeWaitBetweenAttack final : public EntityBehaviour {
public:
    EntityBehaviourSnakeWaitBetweenAttack(std::shared_ptr<GameEntity> entity,
                                          Mirel::Common::IUpdateProvider* updateProvider, float timeToWait,
                                          std::shared_ptr<EntityBehavioursFactory> behavioursFactory);
    void Destroy() override;

    float TimeToWait() const { return _timeToWait; }

private:
    void OnUpdate();

    Mirel::Common::IUpdateProvider* _updateProvider;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    float _fullTimeToWait;
    float _timeToWait;
};

}  // namespace Vitrel::Gameplay::Behaviours
