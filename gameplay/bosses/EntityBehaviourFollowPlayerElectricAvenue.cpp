/*
 * Pulls a brick's body toward the first bat with a linear spring on every fixed update, from
 * construction until Destroy. The stiffness is the length of the stored, already scaled force, and
 * the pull has no upper limit, so it keeps growing with distance.
 */
#include "gameplay/bosses/EntityBehaviourFollowPlayerElectricAvenue.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/Brick.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

// The brick must not be null, as it is dereferenced here and kept as a reference.
EntityBehaviourFollowPlayerElectricAvenue::EntityBehaviourFollowPlayerElectricAvenue(
    std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider, BatsController* batsController,
    Engine::Vector3 followPlayerForce)
    : EntityBehaviour(brick),
      _brick(*brick),
      _updateProvider(updateProvider),
      _batsController(batsController),
      _followPlayerForce(followPlayerForce * ForceScale) {
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourFollowPlayerElectricAvenue::OnFixedUpdate));
}

void EntityBehaviourFollowPlayerElectricAvenue::OnFixedUpdate() {
    if (!_batsController) return;
    const std::shared_ptr<Bat>& bat = _batsController->PlayerBats()[0];
    Engine::Rigidbody2D* body = _brick.Rigidbody2D();
    if (!bat || !body) return;
    const Engine::Vector3 f = _followPlayerForce;
    // Only the length counts, not the direction: a given (0, 1000, 0) is stored as about (0,
    // 0.005, 0), so a bat 4 units to the side pulls with about 0.02 along x.
    const float k = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
    const Engine::Vector3 delta = bat->WorldPosition() - _brick.WorldPosition();
    body->AddForce({k * delta.x, k * delta.y});
}

void EntityBehaviourFollowPlayerElectricAvenue::Destroy() {
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(
            Base::Action(this, &EntityBehaviourFollowPlayerElectricAvenue::OnFixedUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
