#pragma once
// The face of the Freeze and Steam machine: what it does in each state. A
// state change first takes every other behaviour off the face (the
// entrance mover, the sway, a freak-out), then starts the state's move: the
// sway in the phases, the freak-out in the attacks (its end is reported),
// the slam down toward the player and back, or the Steam boss's flight off
// the top. The entrance is reported at once.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Vector3.h"
#include "engine/tween/Ease.h"
#include "gameplay/bosses/EntityBehaviourFSBossController.h"

namespace Engine {
class Tween;
}
namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class BatsController;
class Brick;
class EntityBehavioursFactory;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFreezeBossFreakOut;

class EntityBehaviourFreezeBossFaceController final : public EntityBehaviourFSBossController {
public:
    static constexpr float ForceScale = 0.005f;
    // The slam: down to this height with a bounce, then back up to the
    // sway's height.
    static constexpr float SlamBottom = -28.0f;
    static constexpr float SlamTop = 20.0f;
    static constexpr float SlamDownSeconds = 1.4f;
    static constexpr float SlamUpSeconds = 1.5f;
    // The flight off the top: toward a point this high, within this
    // distance counts as gone, then a wait before the report.
    static constexpr float FlyOffHeight = 90.0f;
    static constexpr float FlyOffSpreadX = 20.0f;
    static constexpr float FlyOffReached = 10.0f;
    static constexpr float FlyOffWaitSeconds = 1.5f;
    // A flight that gains less than this over the stall time has been
    // stopped (by the playfield's top wall).
    static constexpr float FlyOffHeadway = 0.5f;
    static constexpr float FlyOffStallSeconds = 1.0f;

    EntityBehaviourFreezeBossFaceController(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                                            std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory,
                                            BatsController* batsController, Engine::Vector3 ramForce, float minForce);

    void Initialize() override;
    void OnStateChanged(FreezeBossState state) override;
    void Destroy() override;

    bool IsMoving() const { return static_cast<bool>(m_movement); }

private:
    void IdleMovement();
    void FreakOutMovement();
    void OnFreakOutMovementDone(EntityBehaviourFreezeBossFreakOut* freakOut);
    void StartMovement(Base::Routine routine);
    void StopMovement();
    Base::Routine Slam();
    Base::Routine FlyOff();
    Base::Routine MoveBody(Engine::Vector2 to, float seconds, Engine::Ease ease);

    Engine::Coroutine m_movement;
    std::shared_ptr<Engine::Tween> m_tween;
    std::shared_ptr<Brick> _brick;
    Mirel::Common::IUpdateProvider* _updateProvider;
    std::shared_ptr<EntityBehavioursFactory> _entityBehavioursFactory;
    BatsController* _batsController;
    Engine::Vector3 _ramForce;
    float _minForce;
};

}  // namespace Vitrel::Gameplay::Behaviours
