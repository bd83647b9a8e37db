#pragma once
// Turns Electric Avenue's body toward player one's bat with a fixed torque
// and, in the middle health band, asks the body's manual beam spawner to
// fire once the body faces the bat. Nothing turns while a beam burns.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class BatsController;
class Brick;
class BricksController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourElectricAvenueFireBeam;

class EntityBehaviourLookAtPlayer final : public EntityBehaviour {
public:
    static constexpr float Torque = 30000.002f;
    // Facing the bat within this many degrees (0.2 radian) counts as aimed.
    static constexpr float AimTolerance = 11.459156f;

    EntityBehaviourLookAtPlayer(std::shared_ptr<Brick> brick, BatsController* batsController,
                                BricksController* bricksController, Mirel::Common::IUpdateProvider* updateProvider);

    // The body's heading toward the bat and its own heading, in degrees, as
    // the aim compares them.
    static float TargetAngle(float dx, float dy);
    static float CurrentAngle(float localEulerZ);

    void Destroy() override;

private:
    void OnFixedUpdate();

    Brick& _brick;
    BatsController* _batsController;
    BricksController* _bricksController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    std::weak_ptr<EntityBehaviourElectricAvenueFireBeam> _faceFireBeam;
    std::weak_ptr<Brick> _face;
};

}  // namespace Vitrel::Gameplay::Behaviours
