#pragma once
// Pulls an entity toward player one's pit every physics step: the entity's
// own AddForce along minus that bat's facing direction, so the entity's kind
// decides the strength. Nothing while player one has no bat.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {
class BatsController;
class GameEntity;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBatGravityApplyer final : public EntityBehaviour {
public:
    EntityBehaviourBatGravityApplyer(std::shared_ptr<GameEntity> entity, BatsController* batsController,
                                     Mirel::Common::IUpdateProvider* updateProvider);

    void Destroy() override;

private:
    void OnFixedUpdate();

    Mirel::Common::IUpdateProvider* _updateProvider;
    BatsController* _batsController;
};

}  // namespace Vitrel::Gameplay::Behaviours
