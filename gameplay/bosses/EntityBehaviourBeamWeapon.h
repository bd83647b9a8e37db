#pragma once
// The life of one beam brick: it charges for a second without touching
// anything, burns for 1.2 s with its collisions on, then fades for 0.7 s
// and removes itself. Ending it early lets a burning beam fade and removes
// a charging or fading one at once. The brick's own spawn switches its
// collisions on after its zoom-in; while charging, the beam switches them
// off again before every physics step, so a charging beam never burns.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
}

namespace Vitrel::Gameplay::Behaviours {

enum class BeamWeaponState { Spawn = 0, Loop = 1, Expire = 2 };

class EntityBehaviourBeamWeapon final : public EntityBehaviour {
public:
    static constexpr float _aliveTimeLeftFull = 1.2f;
    static constexpr float _spawnAnimTimeFull = 1.0f;
    static constexpr float _expireAnimTimeFull = 0.7f;
    static const int s_spawnedAnim;
    static const int s_loopAnim;
    static const int s_expireAnim;

    EntityBehaviourBeamWeapon(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider);

    void End();
    // The second Bad Bat's beam, which has its own sounds.
    bool IsBadBat() const;
    BeamWeaponState State() const { return _beamWeaponState; }

    void Destroy() override;

private:
    void OnUpdate();
    void OnFixedUpdate();
    void Expire();
    void StopBeamSound();
    void Remove();

    Brick& _brick;
    Mirel::Common::IUpdateProvider* _updateProvider;
    BeamWeaponState _beamWeaponState = BeamWeaponState::Spawn;
    float _aliveTimeLeft = _aliveTimeLeftFull;
    float _spawnAnimTimeLeft = _spawnAnimTimeFull;
    float _expireAnimTimeLeft = _expireAnimTimeFull;
};

}  // namespace Vitrel::Gameplay::Behaviours
