#pragma once
// A mothership cannon's fire: after its start delay, and then every 2.7 s,
// a planetoid brick leaves the cannon at 30 units a second along the
// cannon's aim, while the cannon is inside the level's wall (outside it the
// cannon holds its fire until it is back). Switching the fire on starts the
// routine again from its delay; switching it off stops it.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class WallController;
}  // namespace Vitrel::Gameplay
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourPlanetoidCannonFire final : public EntityBehaviour {
public:
    static constexpr float FirePeriod = 2.7f;
    static constexpr float FireVelocity = 30.0f;
    static constexpr float PlanetoidSpawnTime = 1.0f;
    // In world space; turned into the cannon's own space as it fires.
    static const Engine::Vector3 AimDirection;

    // The routine starts at once. Without an update provider nothing fires.
    EntityBehaviourPlanetoidCannonFire(std::shared_ptr<Brick> cannon, Levels::EntitiesFactory* entitiesFactory,
                                       const WallController* wall, Mirel::Common::IUpdateProvider* updateProvider,
                                       float delay);

    float Delay() const { return _delay; }
    bool IsFiring() const { return static_cast<bool>(m_fire); }
    void SetEnable(bool on);
    // One shot now; the planetoid made, or null.
    std::shared_ptr<Brick> Fire();

    void Destroy() override;

private:
    Base::Routine FireRoutine();
    bool InsideWall() const;
    void Stop();

    Brick& _cannon;
    Levels::EntitiesFactory* _entitiesFactory;
    const WallController* _wall;
    Mirel::Common::IUpdateProvider* _updateProvider;
    float _delay;
    Engine::Coroutine m_fire;
};

}  // namespace Vitrel::Gameplay::Behaviours
