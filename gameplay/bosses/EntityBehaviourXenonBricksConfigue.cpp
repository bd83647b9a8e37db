/*
 * Makes a single pass over the mothership's bricks when the level is reported created, changing
 * hinge motors and body masses, and then removes itself. The bricks are looked up at that moment
 * and not in the constructor, so nothing is held between the two. Parts that are absent or have no
 * body are passed over.
 */
#include "gameplay/bosses/EntityBehaviourXenonBricksConfigue.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/bosses/XenonMothership.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/WorldProgressController.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

// Accepts a null brick, so the result of a lookup by type can be passed straight in.
void SetMass(const std::shared_ptr<Brick>& brick, float mass) {
    if (Engine::Rigidbody2D* body = brick ? brick->Rigidbody2D() : nullptr) body->SetMass(mass);
}

}  // namespace

EntityBehaviourXenonBricksConfigue::EntityBehaviourXenonBricksConfigue(std::shared_ptr<GameEntity> entity,
                                                                       const BricksController* bricksController,
                                                                       WorldProgressController* worldProgressController)
    : EntityBehaviour(std::move(entity)),
      _bricksController(bricksController),
      _worldProgressController(worldProgressController) {
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Add(Base::Action(this, &EntityBehaviourXenonBricksConfigue::Configure));
}

void EntityBehaviourXenonBricksConfigue::Configure() {
    // The motor speed is multiplied, not set, so a second run would compound: 40 times 40 makes
    // 1600. Dropping the handler first also covers a direct call made before the event.
    Unsubscribe();
    if (_bricksController) {
        for (const auto& lever : XenonMothership::Levers(*_bricksController)) {
            Engine::Rigidbody2D* body = lever->Rigidbody2D();
            // A lever without a body is skipped whole, as the hinge is reached through the body's
            // game object.
            if (!body) continue;
            if (auto* hinge = body->gameObject()->GetComponent<Engine::HingeJoint2D>()) {
                // The motor is a local copy, so the change takes effect only through SetMotor. A
                // speed of 5 becomes 200, and a negative speed keeps its direction.
                Engine::JointMotor2D motor = hinge->motor();
                motor.motorSpeed *= LeverMotorFactor;
                hinge->SetMotor(motor);
            }
            // Outside the hinge test, so a lever without a hinge still takes its mass.
            body->SetMass(LeverMass);
        }
        SetMass(_bricksController->GetBrickOfType(XenonMothership::Hull), HullMass);
        SetMass(_bricksController->GetBrickOfType(XenonMothership::Face), FaceMass);
        for (const auto& cannon : _bricksController->GetBricksOfTypes({XenonMothership::Cannon})) SetMass(cannon, CannonMass);
    }
    // Must stay last: the removal may end this object's life.
    gameEntity().RemoveBehaviour(this);
}

void EntityBehaviourXenonBricksConfigue::Unsubscribe() {
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Remove(Base::Action(this, &EntityBehaviourXenonBricksConfigue::Configure));
}

void EntityBehaviourXenonBricksConfigue::Destroy() {
    // Still needed if the behaviour goes before the level is created.
    Unsubscribe();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
