/*
 * Adds a force toward the first bat to the entity's body on every fixed update. The constructor
 * splits the given force into a per-axis cap and a single gain, ForceFor combines them with the
 * current distance, and OnFixedUpdate applies the result. The subscription lasts from construction
 * to Destroy.
 */
#include "gameplay/bosses/EntityBehaviourFollowPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/GameEntity.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

constexpr float kCapShare = 0.1f;

}  // namespace

EntityBehaviourFollowPlayer::EntityBehaviourFollowPlayer(std::shared_ptr<GameEntity> entity, Engine::Vector3 followForce,
                                                         const BatsController* batsController,
                                                         Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(std::move(entity)),
      _batsController(batsController),
      _updateProvider(updateProvider),
      _cap(followForce * kCapShare),
      _gain(std::sqrt(followForce.x * followForce.x + followForce.y * followForce.y + followForce.z * followForce.z)) {
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourFollowPlayer::OnFixedUpdate));
}

// For a given force of (0, 2, 0) the gain is 2 and the cap (0, 0.2, 0). A y distance of 0.05 gives
// 0.1, while 3 would give 6 and is held to 0.2; x stays 0 because its cap is 0.
Engine::Vector3 EntityBehaviourFollowPlayer::ForceFor(Engine::Vector3 d, float gain, Engine::Vector3 cap) {
    auto axis = [gain](float distance, float limit) {
        // A negative force component would put clamp's lower bound above its upper one, which is
        // undefined, so only its size is used.
        const float bound = std::abs(limit);
        return std::clamp(gain * distance, -bound, bound);
    };
    return Engine::Vector3(axis(d.x, cap.x), axis(d.y, cap.y), 0.0f);
}

void EntityBehaviourFollowPlayer::OnFixedUpdate() {
    if (!_batsController) return;
    const std::shared_ptr<Bat>& bat = _batsController->PlayerBats()[0];
    Engine::Rigidbody2D* body = gameEntity().Rigidbody2D();
    if (!bat || !body) return;
    const Engine::Vector3 force = ForceFor(bat->WorldPosition() - gameEntity().WorldPosition(), _gain, _cap);
    body->AddForce({force.x, force.y});
}

// The subscription is bound to this object, so it has to end before the object does.
void EntityBehaviourFollowPlayer::Destroy() {
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourFollowPlayer::OnFixedUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
