/*
 * Adjusts the snake head's hinge when the level controller reports the level created, then plays
 * the head's opening sound. The subscription lasts from construction to Destroy, and without a
 * controller neither step happens by itself.
 */
#include "gameplay/bosses/EntityBehaviourChangeSnakeAnchor.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/WorldProgressController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourChangeSnakeAnchor::EntityBehaviourChangeSnakeAnchor(std::shared_ptr<Brick> brick,
                                                                   WorldProgressController* levelController)
    : EntityBehaviour(brick), _brick(std::move(brick)), _levelController(levelController) {
    if (_levelController)
        _levelController->LevelCreated.Add(Base::Action(this, &EntityBehaviourChangeSnakeAnchor::FixJointAnchor));
}

void EntityBehaviourChangeSnakeAnchor::FixJointAnchor() {
    Engine::Rigidbody2D* body = _brick->Rigidbody2D();
    // A head without a body takes the same path as one without a hinge.
    Engine::HingeJoint2D* hinge = body ? body->gameObject()->GetComponent<Engine::HingeJoint2D>() : nullptr;
    if (hinge) {
        const Engine::Vector2 connected = hinge->connectedAnchor();
        // The halving works on the current value, so each further call shrinks it again: (0, 4)
        // becomes (0, 2), then (0, 1).
        hinge->SetConnectedAnchor({connected.x * 0.5f, connected.y * 0.5f});
    } else {
        Bosses::LogCantFind("the snake head's hinge joint");
    }
    _brick->PlaySoundEvent(Audio::AudioEventId::BossesSnakeInitial);
}

void EntityBehaviourChangeSnakeAnchor::Destroy() {
    if (_levelController)
        _levelController->LevelCreated.Remove(Base::Action(this, &EntityBehaviourChangeSnakeAnchor::FixJointAnchor));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
