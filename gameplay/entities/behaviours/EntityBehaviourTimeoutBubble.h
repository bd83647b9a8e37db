#pragma once
// A bubble lives for a while and pops. From the level's start (once its
// spawn animation has played) it counts down its lifetime, scrubbing its
// "Expiring" animation to its age; at the end it plays "Destroying" over the
// destroy time and then dies in play without particles or fragments.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class LevelController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourTimeoutBubble final : public EntityBehaviour {
public:
    // Both times in seconds.
    EntityBehaviourTimeoutBubble(std::shared_ptr<Brick> brick, LevelController* levelController,
                                 Mirel::Common::IUpdateProvider* updateProvider, float timeFull,
                                 float destroyAnimTime);
    void Destroy() override;

    static int s_expiringAnim();
    static int s_destroyingAnim();

private:
    void OnLevelStarted();
    void OnUpdate();
    Base::Routine DestroyRoutine();

    LevelController* _levelController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    float _timeFull;
    float _destroyAnimTime;
    Brick* _brick;
    float _timer;
    float _destroyTimer;
    Engine::Coroutine _destroyRoutine;
};

}  // namespace Vitrel::Gameplay::Behaviours
