#pragma once
// The shield of the Freeze and Steam machine, swinging on the face's hinge
// in front of the boiler. Before each attack it is driven shut by the
// hinge's motor and locked there; in the phases it swings free, the
// player's air (gust or vortex, by boss) turns it, and once it has turned
// half a turn from where it was released it locks open: the boiler's
// marker shows, the camera shakes and ShieldLocked(true) is raised. In the
// Freeze boss's freak-out it spins. Its animator: flashes and the lock on
// the base layer, the glow while the player's air works on it on layer 1,
// the lock again on layer 2.
//
// State work runs from the frame hub's one-shot queue after the change,
// with the machine's state at that time.
#include <memory>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "gameplay/bosses/EntityBehaviourFSBossController.h"
#include "gameplay/entities/behaviours/EntityBehaviourVortexGust.h"

namespace Engine {
class HingeJoint2D;
}
namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class BatsController;
class Brick;
class BricksController;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSetTargetVisual;

class EntityBehaviourFreezeBossShieldController final : public EntityBehaviourFSBossController {
public:
    using AirStatus = EntityBehaviourVortexGust::VortexGustStatus;
    static constexpr int _baseLayerIndex = 0;
    static constexpr int _glowLayerIndex = 1;
    static constexpr int _lockLayerIndex = 2;
    // Half the width of the limits that hold a shield locked open.
    static constexpr float LockOpenSlack = 0.008726646f;

    struct Tuning {
        float lockClosedSpeed = 360.0f;
        float lockClosedTorque = 50000000.0f;
        float vulnerableAngle = 90.0f;
        float lockOpenAngle = 180.0f;
        int flashDirection = 1;
        // Negative: the shield's drag is left alone.
        float startDrag = 3.5f;
        float endDrag = 12.0f;
        AirStatus acceptedAir = AirStatus::Gust;
    };

    EntityBehaviourFreezeBossShieldController(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                                              BatsController* batsController, BricksController* bricksController,
                                              Tuning tuning);

    void Initialize() override;
    void OnStateChanged(FreezeBossState state) override;
    void Destroy() override;

    // Locks the shield shut: the hinge's limits span from the joint's angle
    // to the nearest closed angle and the motor drives it there.
    void DefendBoiler();
    void ReleaseShield();
    void SpinShield();

    // The opening since the release: 0 without a face joint.
    float JointAngleDiff() const;
    bool IsShieldLocked() const { return _shieldLocked; }
    float ShieldReleaseAngle() const { return _shieldReleaseAngle; }
    Engine::HingeJoint2D* FaceJoint() const { return _faceJoint.get(); }
    const std::shared_ptr<GameEntity>& FaceBrick() const { return _faceBrick; }

    Base::Event<bool> ShieldLocked;

private:
    void ChangeState();
    void LockShieldOpen();
    void ShieldAnimProcess();
    void Glow();
    void OnBrickCollided(const CollisionInfo& info);
    bool Showing(int layer, const char* state) const;
    void Play(int layer, const char* state) const;
    void ShowMarker(bool show);
    void PlayShieldSound(bool shieldMove, bool loop);
    void StopShieldMoveSounds();

    std::shared_ptr<GameEntity> _faceBrick;
    bool _shieldLocked = false;
    float _shieldReleaseAngle = 0.0f;
    Engine::Ref<Engine::HingeJoint2D> _faceJoint;
    std::shared_ptr<EntityBehaviourVortexGust> _batVortexGustbehaviour;
    std::shared_ptr<EntityBehaviourSetTargetVisual> _boilderVisualTarget;
    std::shared_ptr<Brick> _brick;
    Mirel::Common::IUpdateProvider* _updateProvider;
    BatsController* _batsController;
    BricksController* _bricksController;
    Tuning _tuning;
};

}  // namespace Vitrel::Gameplay::Behaviours
