/*
 * Listens to the brick's collision event and answers a contact with a self-hit, delivered by a
 * coroutine on the brick's scene component. The constructor and Destroy add and remove an equal
 * handler, so contacts are heard only in between. A hit already scheduled needs nothing from the
 * behaviour, as its routine is static.
 */
#include "gameplay/entities/behaviours/EntityBehaviourRocketFlyCollide.h"

#include <typeinfo>

#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/GameEntityMono.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourRocketFlyCollide::EntityBehaviourRocketFlyCollide(std::shared_ptr<Brick> brick)
    : EntityBehaviour(brick), _brick(brick.get()) {
    gameEntity().Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourRocketFlyCollide::OnCollided));
}

void EntityBehaviourRocketFlyCollide::OnCollided(const CollisionInfo& collision) {
    // The rocket may stand on either side of the collision, so it is found by address and the
    // opposite side is taken as the other body.
    const bool leftIsRocket = collision.Left.get() == static_cast<IRigidbody*>(&gameEntity());
    const std::shared_ptr<IRigidbody>& other = leftIsRocket ? collision.Right : collision.Left;
    // This is an exact type match: a class derived from BallDefault still counts as a hit, and so
    // does a contact with no other body.
    if (other && typeid(*other) == typeid(BallDefault)) return;
    GameEntityMono* mono = _brick->gameEntityMono();
    if (!mono) return;
    if (Audio::IAudioController* audio = mono->AudioController()) audio->Stop(Audio::AudioId::IngameRocketBrickLaunch, 0.0f);
    mono->StartCoroutine(HitSelfNextFrame(std::static_pointer_cast<Brick>(GameEntityPtr())));
}

Base::Routine EntityBehaviourRocketFlyCollide::HitSelfNextFrame(std::weak_ptr<Brick> brick) {
    co_yield Base::NextFrame{};
    if (std::shared_ptr<Brick> alive = brick.lock()) alive->HitBrick(alive.get());
}

void EntityBehaviourRocketFlyCollide::Destroy() {
    gameEntity().Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourRocketFlyCollide::OnCollided));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
