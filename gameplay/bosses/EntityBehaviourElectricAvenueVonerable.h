#pragma once
// Electric Avenue's open window: the body holds its height, shows a target
// marker and sheds fragments when hit. Six seconds of physics time after it
// opened, every loose plug is sent back to the socket of its number.
#include <memory>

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
struct CollisionInfo;
}  // namespace Vitrel::Gameplay
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourElectricAvenueVonerable final : public EntityBehaviour {
public:
    static constexpr float _plugInTimerFull = 6.0f;
    static constexpr int kBallFragments = 10;
    static constexpr int kStormFragments = 1;

    EntityBehaviourElectricAvenueVonerable(std::shared_ptr<Brick> brick, Levels::EntitiesFactory* entitiesFactory,
                                           EffectsController* effectsController,
                                           Mirel::Common::IUpdateProvider* updateProvider,
                                           BricksController* bricksController,
                                           std::shared_ptr<EntityBehavioursFactory> behavioursFactory);

    float PlugInTimer() const { return _plugInTimer; }
    bool PlugInHappened() const { return _plugInHappened; }
    Engine::GameObject* TargetFx() const { return _targetFx.get(); }

    void Destroy() override;

private:
    void OnFixedUpdate();
    void OnCollided(const CollisionInfo& collision);
    // Sends each numbered loose plug toward its socket.
    void PlugBackIn();

    Brick& _brick;
    Levels::EntitiesFactory* _entitiesFactory;
    EffectsController* _effectsController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    BricksController* _bricksController;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    Engine::Ref<Engine::GameObject> _targetFx;
    float _plugInTimer = _plugInTimerFull;
    bool _plugInHappened = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
