/*
 * Keeps one cannon's armed flag, its rank among the cannons and a handle to its current fire
 * behaviour. The rank is settled once in the constructor and then selects the fire type, both for
 * the opening fire and for the fast one. Each new fire is added through AddFire, so the handle
 * follows the latest.
 */
#include "gameplay/bosses/EntityBehaviourXenonCannonController.h"

#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/EntityBehaviourPlanetoidCannonFire.h"
#include "gameplay/bosses/XenonMothership.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/EntityBehavioursFactory.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourXenonCannonController::EntityBehaviourXenonCannonController(
    std::shared_ptr<Brick> cannon, const BricksController* bricksController,
    std::shared_ptr<EntityBehavioursFactory> behavioursFactory)
    : EntityBehaviour(cannon), _cannon(std::move(cannon)), _behavioursFactory(std::move(behavioursFactory)) {
    // The rank must be known before the fire is added, because it picks the delay.
    if (bricksController) SetIfFirstCannon(*bricksController);
    InitShootingBehaviour();
}

void EntityBehaviourXenonCannonController::SetIfFirstCannon(const BricksController& bricks) {
    // The cannon built first finds no other controller and stays false; the second finds the first
    // one's and becomes true. The result thus depends on build order, not on position.
    for (const auto& other : bricks.GetBricksOfTypes({XenonMothership::Cannon}))
        if (other != _cannon && other->ContainsBehaviour<EntityBehaviourXenonCannonController>()) {
            _isFirstCannon = true;
            return;
        }
}

void EntityBehaviourXenonCannonController::InitShootingBehaviour() {
    AddFire(_isFirstCannon ? EntityBehaviourType::XenonPlanetoidCannonDelay1
                           : EntityBehaviourType::XenonPlanetoidCannonDelay2);
}

void EntityBehaviourXenonCannonController::AddFire(EntityBehaviourType type) {
    // Cleared first, so that without a factory, or when no fire is made, the handle does not keep
    // the previous fire.
    _fire = nullptr;
    if (!_behavioursFactory) return;
    for (const auto& made : _behavioursFactory->AddBehaviour(_cannon, type, {}))
        if (auto fire = std::dynamic_pointer_cast<EntityBehaviourPlanetoidCannonFire>(made)) _fire = fire;
}

void EntityBehaviourXenonCannonController::SetEnabled(bool on) {
    // The flag is kept even when there is no fire to switch.
    _enabled = on;
    if (_fire) _fire->SetEnable(on);
    if (on) Bosses::PlayState(*_cannon, "On", XenonMothership::StatesLayer);
}

void EntityBehaviourXenonCannonController::SwitchToFastDelay() {
    // The sweep takes the old fire with it, so it must come before AddFire; sparing `this` keeps
    // the flag and the rank.
    _cannon->RemoveAllBehavioursExcept(this);
    AddFire(_isFirstCannon ? EntityBehaviourType::XenonPlanetoidCannonFast
                           : EntityBehaviourType::XenonPlanetoidCannonFastDelay);
    if (_behavioursFactory)
        _behavioursFactory->AddBehaviour(_cannon, EntityBehaviourType::XenonPlanetoidCannonCollision, {});
}

void EntityBehaviourXenonCannonController::Destroy() {
    // Releases this controller's share of the fire behaviour.
    _fire = nullptr;
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
