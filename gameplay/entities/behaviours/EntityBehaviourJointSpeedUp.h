#pragma once
// A motor-driven jointed part that starts slow and speeds up. At the level's
// start each hinge on the brick drops to a share of its authored motor
// speed; every physics step the speed then drifts in its own direction,
// within a band from the authored speed's negated clamp share to its
// (1 + clamp share). While player one's bat lies off to the part's side,
// the bat's vortex and gust push the drift instead: sucking turns the part
// one way and blowing the other, each at a multiple of the own drift.
#include <memory>
#include <utility>
#include <vector>

#include "engine/runtime/Ref.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Engine {
class HingeJoint2D;
}
namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Bat;
class BatsController;
class Brick;
class LevelController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourVortexGust;

class EntityBehaviourJointSpeedUp final : public EntityBehaviour {
public:
    // The behaviour factory's tuning: degrees per second the motor speed
    // changes per second, the band's share, the starting share and the
    // vortex and gust multiple.
    static constexpr float FactorySpeed = 0.25f;
    static constexpr float FactoryMaxClampPercent = 0.5f;
    static constexpr float FactoryStartUpSpeedDelta = 0.6f;
    static constexpr float FactoryVgSpeedMultiplier = 2.0f;

    EntityBehaviourJointSpeedUp(std::shared_ptr<Brick> brick, LevelController* levelController,
                                Mirel::Common::IUpdateProvider* updateProvider, BatsController* batsController,
                                float speed, float maxClampPercent, float startUpSpeedDelta, float vgSpeedMultiplier);

    // The drift's direction and multiple for a joint whose authored speed has
    // sign `speedSign`, with `dot` the cosine between the brick's facing and
    // the way to the bat.
    float GetSpeedMultipier(float speedSign, float dot) const;
    void Destroy() override;

private:
    void OnLevelStarted();
    void OnFixedUpdate();

    std::shared_ptr<Bat> _playerBat;
    std::shared_ptr<EntityBehaviourVortexGust> _vgBehaviour;
    float _speed;
    float _vgSpeedMultipier;
    Brick* _brick;
    float _maxClampPercent;
    float _startUpSpeedDelta;
    Mirel::Common::IUpdateProvider* _updateProvider;
    LevelController* _levelController;
    BatsController* _batsController;
    // Each hinge with its authored motor speed.
    std::vector<std::pair<Engine::Ref<Engine::HingeJoint2D>, float>> _jointsStartSpeed;
    bool m_fixedSubscribed = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
