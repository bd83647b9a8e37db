#pragma once
// Makes an endless or time-attack brick drift sideways, away from the
// nearest bat's side of the field along x, at the endless brick speed. A
// brick without mass is moved directly; a heavy one is pushed until it
// drifts at least that fast.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {
class EndlessLevelController;
class GameEntity;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourEndlessMovementLeft final : public EntityBehaviour {
public:
    // The push that drives a heavy brick: mass × speed × this.
    static constexpr float DriveFactor = 100.0f;

    EntityBehaviourEndlessMovementLeft(EndlessLevelController* levelController,
                                       Mirel::Common::IUpdateProvider* updateProvider,
                                       std::shared_ptr<GameEntity> entity);

    void Destroy() override;

private:
    void OnFixedUpdate();

    Mirel::Common::IUpdateProvider* _updateProvider;
    EndlessLevelController* _levelController;
};

}  // namespace Vitrel::Gameplay::Behaviours
