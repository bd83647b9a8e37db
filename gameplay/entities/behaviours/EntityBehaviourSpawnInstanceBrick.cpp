/*
 * Spawns bricks from its own brick at a fixed interval while the level runs. The constructor
 * either goes straight to OnLevelStarted or waits for the level's event; OnLevelStarted then
 * subscribes OnUpdate, which counts down and calls NewSpawnInstance. With a positive amount, the
 * last spawn calls Destroy, which drops the subscriptions.
 */
#include "gameplay/entities/behaviours/EntityBehaviourSpawnInstanceBrick.h"

#include "base/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Time.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/LevelController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourSpawnInstanceBrick::EntityBehaviourSpawnInstanceBrick(
    std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider, float interval, float spawnedSpeed,
    BrickType brickType, LevelController* levelController, EntitiesFactory* entitiesFactory, int amount)
    : EntityBehaviour(brick),
      _interval(interval),
      _spawnedSpeed(spawnedSpeed),
      _updateProvider(updateProvider),
      _brickType(brickType),
      _levelController(levelController),
      _entitiesFactory(entitiesFactory),
      _amount(amount),
      _brick(brick.get()),
      _timer(interval) {
    // A level already under way is not waited for; the updates start at once. Without a level
    // controller neither branch runs, and nothing is spawned.
    if (_levelController && _levelController->IsLevelStarted())
        OnLevelStarted();
    else if (_levelController)
        _levelController->LevelStarted.Add(Base::Action(this, &EntityBehaviourSpawnInstanceBrick::OnLevelStarted));
}

void EntityBehaviourSpawnInstanceBrick::OnLevelStarted() {
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourSpawnInstanceBrick::OnLevelStarted));
    if (_updateProvider) _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourSpawnInstanceBrick::OnUpdate));
}

void EntityBehaviourSpawnInstanceBrick::OnUpdate() {
    // The timer stands still until the brick's spawn animation has played, so the first interval
    // is counted from then and not from the level's start.
    if ((_levelController && _levelController->IsLevelEnded()) || !_brick->IsSpawnAnimPlayed) return;
    _timer -= Engine::Time::deltaTime();
    if (_timer > 0.0f) return;
    NewSpawnInstance();
    // The overshoot is dropped: with an interval of 2, a timer that reaches -0.1 restarts at 2,
    // not 1.9.
    _timer = _interval;
}

void EntityBehaviourSpawnInstanceBrick::NewSpawnInstance() {
    if (!_brick->gameEntityMono() || !_entitiesFactory) return;
    const LevelBrickData entry(_brick->WorldPosition(), Engine::Vector3(), Engine::Vector3::one(), _brickType, -1, 1.0f,
                               "", true);
    std::shared_ptr<GameEntity> spawned = _entitiesFactory->CreateEntity(entry);
    if (Engine::Rigidbody2D* body = spawned ? spawned->Rigidbody2D() : nullptr) {
        const float r1 = Base::Random::Value();
        const float r2 = Base::Random::Value();
        // Maps two random values from 0 to 1 onto -1 to 1 and scales the result to unit length.
        // Values of 0.75 and 0.5 give (0.5, 0), which becomes (1, 0), so the brick flies along x
        // at the full speed. The points come from a square, so diagonal directions are somewhat
        // likelier.
        const Engine::Vector2 direction = Engine::Vector2(2.0f * r1 - 1.0f, 2.0f * r2 - 1.0f).normalized();
        body->SetVelocity(direction * _spawnedSpeed);
    }
    // An amount of 3 counts down 2, 1, 0 and then stops; zero or less at the start never enters
    // here and means no limit. The count drops even if the factory returned no brick. After the
    // last one, control returns to OnUpdate, which still writes the timer, so the object must
    // outlive this call.
    if (_amount > 0) {
        --_amount;
        // Unsubscribed, but still in the brick's list.
        if (_amount == 0) Destroy();
    }
}

// Both handlers are removed because the end may come before or after the level's start.
void EntityBehaviourSpawnInstanceBrick::Destroy() {
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourSpawnInstanceBrick::OnLevelStarted));
    if (_updateProvider)
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourSpawnInstanceBrick::OnUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
