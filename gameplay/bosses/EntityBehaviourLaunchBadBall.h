#pragma once
// One bad-ball launch from the enemy bat: the bat opens ("AttackStart"),
// half a second later the ball appears in front of it, owned by it, the bat
// closes ("AttackEnd") and a tenth of a second later the ball flies down.
// Every launch is a behaviour of its own on the bat.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
namespace Levels {
class EntitiesFactory;
}
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourLaunchBadBall final : public EntityBehaviour {
public:
    static constexpr float OpenSeconds = 0.5f;
    static constexpr float ReleaseSeconds = 0.1f;
    static constexpr float DownSpeed = 30.0f;
    static constexpr float SideSpread = 10.0f;

    // Starts the launch at once; without a provider or a factory only the
    // bat opens.
    EntityBehaviourLaunchBadBall(std::shared_ptr<Brick> gameEntity, Levels::EntitiesFactory* entitiesFactory,
                                 BallType ballType, PitType pitType, Mirel::Common::IUpdateProvider* updateProvider);

    bool IsMultipleAllowed() const override { return true; }
    bool IsLaunching() const { return static_cast<bool>(m_launch); }
    void Destroy() override;

private:
    void LaunchBadBall();
    Base::Routine SpawnBadBall();

    Engine::Coroutine m_launch;
    std::shared_ptr<Brick> _brick;
    BallType _balltype;
    PitType _pitType;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Levels::EntitiesFactory* _entitiesFactory;
};

}  // namespace Vitrel::Gameplay::Behaviours
