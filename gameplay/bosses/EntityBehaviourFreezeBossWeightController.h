#pragma once
// The weight of the Freeze and Steam machine: a constant push on its body
// every physics step (it is what swings the shield shut again), switched
// off while the face charges or slams and in the death, and in the phases a
// hold for the player's air that follows the shield's opening: none while
// the shield stands straight open, more the wider it opens. Once the
// shield locks open the hold keeps its last value until the next state.
#include <memory>

#include "engine/runtime/Vector3.h"
#include "gameplay/bosses/EntityBehaviourFSBossController.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFreezeBossWeightController : public EntityBehaviourFSBossController {
public:
    EntityBehaviourFreezeBossWeightController(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                                              Engine::Vector3 force, float initialGustModifier,
                                              float initialVortexModifier);

    void Initialize() override;
    void OnStateChanged(FreezeBossState state) override;
    void Destroy() override;
    // Sets the air modifier from the shield's opening (gust here).
    virtual void FixedUpdateModifier();

protected:
    // The shield's opening since its release; 0 without a shield.
    float ShieldOpening() const;

    std::shared_ptr<Brick> _brick;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Vector3 _force;
    float _initialGustModifier;
    float _initialVortexModifier;

private:
    void Push();
    void ChangeState();
    void OnShieldLocked(bool locked);
    void OnBrickCollided(const CollisionInfo& info);
    void ResetModifiers();

    bool m_registered = false;
};

class EntityBehaviourSteamBossWeightController final : public EntityBehaviourFreezeBossWeightController {
public:
    using EntityBehaviourFreezeBossWeightController::EntityBehaviourFreezeBossWeightController;
    // The vortex modifier, the same way.
    void FixedUpdateModifier() override;
};

}  // namespace Vitrel::Gameplay::Behaviours
