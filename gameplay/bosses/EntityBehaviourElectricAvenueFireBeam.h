#pragma once
// Spawns beam bricks from a boss body. An automatic spawner fires whenever
// its reload has run out; a manual one only counts down and fires when
// asked. The beam hangs from the body as a kinematic child; the spawner
// keeps the live one and forgets it when it goes.
#include <memory>

#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class IDestroyable;
}  // namespace Vitrel::Gameplay
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourElectricAvenueFireBeam final : public EntityBehaviour {
public:
    EntityBehaviourElectricAvenueFireBeam(std::shared_ptr<Brick> brick, Levels::EntitiesFactory* entitiesFactory,
                                          Mirel::Common::IUpdateProvider* updateProvider, BrickType brickType,
                                          float reloadTimerFull, bool isAutoShooting);

    // Fires once the reload has run out; does nothing before.
    void ElectricAvenueFireBeam();
    // Ends the live beam early, if there is one.
    void EndWeapon();

    const std::shared_ptr<Brick>& Weapon() const { return m_weapon; }
    bool IsShooting() const { return m_weapon != nullptr; }
    bool IsAutoShooting() const { return _isAutoShooting; }
    float ReloadTimer() const { return _reloadTimer; }
    float ReloadTimerFull() const { return _reloadTimerFull; }
    BrickType BeamType() const { return _brickType; }

    void Destroy() override;

private:
    void OnUpdate();
    void OnWeaponDestroyed(IDestroyable* weapon, bool isIngame);
    void ForgetWeapon();

    Brick& _brick;
    Levels::EntitiesFactory* _entitiesFactory;
    Mirel::Common::IUpdateProvider* _updateProvider;
    BrickType _brickType;
    bool _isAutoShooting;
    float _reloadTimer;
    float _reloadTimerFull;
    std::shared_ptr<Brick> m_weapon;
};

}  // namespace Vitrel::Gameplay::Behaviours
