#pragma once
// A mothership cannon's state: whether a ball's hit counts on it (it is
// armed), which of the two cannons it is, and the fire behaviour it keeps.
// Of the two cannons, the one whose controller is built second is the
// first cannon: it starts firing sooner (0.8 s, fast 2.5 s) than the other
// (1.3 s, fast 1.7 s).
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityBehaviourType.h"

namespace Vitrel::Gameplay {
class Brick;
class BricksController;
class EntityBehavioursFactory;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourPlanetoidCannonFire;

class EntityBehaviourXenonCannonController final : public EntityBehaviour {
public:
    // Adds the cannon's first fire behaviour.
    EntityBehaviourXenonCannonController(std::shared_ptr<Brick> cannon, const BricksController* bricksController,
                                         std::shared_ptr<EntityBehavioursFactory> behavioursFactory);

    bool Enabled() const { return _enabled; }
    bool IsFirstCannon() const { return _isFirstCannon; }
    const std::shared_ptr<EntityBehaviourPlanetoidCannonFire>& FireBehaviour() const { return _fire; }

    // Armed or not; the fire follows, and an armed cannon plays "On".
    void SetEnabled(bool on);
    // Every other behaviour of the cannon goes; the fast fire and the hit
    // rule come back.
    void SwitchToFastDelay();

    void Destroy() override;

private:
    void SetIfFirstCannon(const BricksController& bricks);
    void InitShootingBehaviour();
    // Adds `type` and keeps the fire behaviour it made.
    void AddFire(EntityBehaviourType type);

    std::shared_ptr<Brick> _cannon;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    std::shared_ptr<EntityBehaviourPlanetoidCannonFire> _fire;
    bool _enabled = false;
    bool _isFirstCannon = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
