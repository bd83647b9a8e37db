/*
 * Contacts arrive through the entity's Collided event or directly through RocketCollide, and both
 * end in the same one-time launch. The launch changes the brick's state, hands over to the
 * behaviours that fly it, and leaves this one attached but inert until a coroutine removes it on
 * the next frame.
 */
#include "gameplay/entities/behaviours/EntityBehaviourRocketCollide.h"

#include <typeinfo>

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/Pit.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/ShardStorm.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {

// typeid on the reference gives the object's exact type, so a class derived from one of these does
// not launch the rocket.
bool Launches(const IRigidbody& other) {
    const std::type_info& type = typeid(other);
    return type == typeid(BallDefault) || type == typeid(Pit) || type == typeid(ShardStorm) || type == typeid(Shard);
}

}  // namespace

EntityBehaviourRocketCollide::EntityBehaviourRocketCollide(std::shared_ptr<GameEntity> entity,
                                                           Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(std::move(entity)), _updateProvider(updateProvider) {
    gameEntity().Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourRocketCollide::OnCollided));
    // Nothing breaks the rocket before it flies but the bat and bombs, which
    // clear the flag themselves.
    if (auto* brick = dynamic_cast<Brick*>(&gameEntity())) brick->SetIsIndestructible(true);
}

void EntityBehaviourRocketCollide::OnCollided(const CollisionInfo& collision) {
    // The rocket can be on either side of the contact, so the other side is picked by comparing
    // addresses as IRigidbody pointers.
    const bool leftIsRocket = collision.Left.get() == static_cast<IRigidbody*>(&gameEntity());
    RocketCollide(leftIsRocket ? collision.Right : collision.Left);
}

void EntityBehaviourRocketCollide::RocketCollide(const std::shared_ptr<IRigidbody>& other) {
    // Several contacts can arrive before the removal, and only the first may launch.
    if (!other || _triggered || IsDestroyed()) return;
    if (!Launches(*other)) return;
    if (auto* brick = dynamic_cast<Brick*>(&gameEntity())) {
        brick->SetIsIndestructible(false);
        brick->SetVulnerability(1.0f);
        brick->PlaySound(Audio::AudioId::IngameRocketBrickLaunch);
    }
    if (Engine::Rigidbody2D* body = gameEntity().Rigidbody2D()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    // Set before the flying behaviours are added, so a contact reported meanwhile cannot launch a
    // second time.
    _triggered = true;
    if (const auto& factory = gameEntity().BehavioursFactory()) {
        factory->AddBehaviour(GameEntityPtr(), EntityBehaviourType::ApplyThrust, {});
        factory->AddBehaviour(GameEntityPtr(), EntityBehaviourType::RocketFlyCollide, {});
    }
    // Removing at once would take the handler off Collided while that event may still be calling
    // it. Without an update provider the behaviour stays attached, and the flag keeps it inert.
    if (_updateProvider) _removeInNextFrame = _updateProvider->StartCoroutine(RemoveInNextFrame());
}

Base::Routine EntityBehaviourRocketCollide::RemoveInNextFrame() {
    co_yield Base::NextFrame{};
    // Destroy stops this routine, so the behaviour is still attached here.
    _removeInNextFrame = {};
    // The handle was cleared above, so the Destroy that this removal runs does not stop the
    // coroutine it is called from.
    gameEntity().RemoveBehaviour(this);
}

void EntityBehaviourRocketCollide::Destroy() {
    // A launch still waiting for its next frame is cancelled, since the coroutine would otherwise
    // resume on a destroyed behaviour.
    if (_removeInNextFrame) {
        if (_updateProvider) _updateProvider->StopCoroutineObj(_removeInNextFrame);
        _removeInNextFrame = {};
    }
    gameEntity().Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourRocketCollide::OnCollided));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
