#pragma once
// Readies the mothership once its level is built: the levers' motors turn
// 40 times faster and the parts take their fight masses (levers 45, hull
// and face 30, cannons 10). Then it goes.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
class BricksController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourXenonBricksConfigue final : public EntityBehaviour {
public:
    static constexpr float LeverMotorFactor = 40.0f;
    static constexpr float LeverMass = 45.0f;
    static constexpr float HullMass = 30.0f;
    static constexpr float FaceMass = 30.0f;
    static constexpr float CannonMass = 10.0f;

    EntityBehaviourXenonBricksConfigue(std::shared_ptr<GameEntity> entity, const BricksController* bricksController,
                                       WorldProgressController* worldProgressController);

    // The handler of the level's creation; also callable on its own.
    void Configure();

    void Destroy() override;

private:
    void Unsubscribe();

    const BricksController* _bricksController;
    WorldProgressController* _worldProgressController;
};

}  // namespace Vitrel::Gameplay::Behaviours
