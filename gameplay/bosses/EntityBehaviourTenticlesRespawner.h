#pragma once
// Regrows the octopus's tentacles: from the level's start it listens to
// every tentacle root's controller; 2 seconds after a segment dies in play,
// and every 2 seconds after that, each short tentacle regains one segment in
// the same pass, until a pass finds none to grow.
#include <memory>
#include <vector>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class LevelController;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourOctopusTenticlesController;

class EntityBehaviourTenticlesRespawner final : public EntityBehaviour {
public:
    static constexpr float RespawnTime = 2.0f;

    EntityBehaviourTenticlesRespawner(std::shared_ptr<GameEntity> entity, LevelController* levelController,
                                      Mirel::Common::IUpdateProvider* updateProvider);
    void Destroy() override;

    bool IsRespawning() const { return static_cast<bool>(m_respawn); }
    size_t ControllerCount() const { return _controllers.size(); }

private:
    void OnLevelStarted();
    void OnBrickDestroyed();
    Base::Routine RespawnBricks();
    void Unsubscribe(EntityBehaviourOctopusTenticlesController& controller);

    LevelController* _levelController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    std::vector<std::shared_ptr<EntityBehaviourOctopusTenticlesController>> _controllers;
    Engine::Coroutine m_respawn;
};

}  // namespace Vitrel::Gameplay::Behaviours
