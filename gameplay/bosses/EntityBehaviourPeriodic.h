#pragma once
// A behaviour on a timer: every period of game time after it is made, it
// plays its sound event on the entity (when it has one) and asks the
// factory for its next type. It keeps running until it is taken off.
#include <memory>
#include <optional>

#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityBehaviourType.h"
#include "shell/audio/AudioEventId.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourPeriodic final : public EntityBehaviour {
public:
    // A period of zero or less would fire every frame: refused with
    // Base::ArgumentOutOfRangeException.
    EntityBehaviourPeriodic(std::shared_ptr<GameEntity> entity, float period, EntityBehaviourType next,
                            std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                            Mirel::Common::IUpdateProvider* updateProvider,
                            std::optional<Audio::AudioEventId> sound = std::nullopt);
    void Destroy() override;

    float Period() const { return _period; }
    EntityBehaviourType Next() const { return _next; }

private:
    float _period;
    EntityBehaviourType _next;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Coroutine m_perform;
};

}  // namespace Vitrel::Gameplay::Behaviours
