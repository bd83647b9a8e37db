#pragma once
// A plug in its socket. A ball or a shard storm knocks it out: it becomes a
// loose plug still hanging on its cable, the body loses one plug and, with
// the last one out, drops its shield, stops and becomes vulnerable. The
// plug shows a target marker from the end of the frame it appeared in.
#include <memory>

#include "base/Task.h"
#include "engine/runtime/Ref.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Engine {
class GameObject;
}
namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class BricksController;
class EffectsController;
class EntityBehavioursFactory;
class GameEntity;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourElectricAvenuePlugHit final : public EntityBehaviour {
public:
    static const int s_shieldDownAnim;

    EntityBehaviourElectricAvenuePlugHit(std::shared_ptr<Brick> brick, Levels::EntitiesFactory* entitiesFactory,
                                         BricksController* bricksController,
                                         std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                         EffectsController* effectsController,
                                         Mirel::Common::IUpdateProvider* updateProvider);

    // The plug's target marker; null until the end of its first frame.
    Engine::GameObject* TargetFx() const;

    void Destroy() override;

    // The marker's slot, shared with the task that fills it: the task may
    // wake after this behaviour is gone and then places nothing.
    struct TargetSlot {
        bool isCancelled = false;
        Engine::Ref<Engine::GameObject> fx;
    };

private:
    void OnCollided(const CollisionInfo& collision);
    // The last plug is out: the body's attack stops and its shield drops.
    void DropShield(Brick& body);
    static Base::Task<void> SpawnTarget(std::shared_ptr<TargetSlot> slot, std::weak_ptr<GameEntity> plug,
                                        EffectsController* effectsController);

    Brick& _brick;
    Levels::EntitiesFactory* _entitiesFactory;
    BricksController* _bricksController;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    EffectsController* _effectsController;
    std::shared_ptr<TargetSlot> _targetFx;
};

}  // namespace Vitrel::Gameplay::Behaviours
