/*
 * Drives one leg of a boss's movement from the fixed update. OnFixedUpdate pushes the entity and
 * calls FinishMove on arrival, while InterruptAttack cuts the leg short from outside; both end in
 * HandOver, which swaps the behaviours on the entity. The swap may free the mover, so both copy
 * the entity and factory pointers first and use only those copies afterwards.
 */
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"

#include <cmath>

#include "base/Assert.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeCollision.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {

// An entity without a scene component has no audio; callers test for null and stay silent.
Audio::IAudioController* AudioOf(const GameEntity& entity) {
    return entity.gameEntityMono() ? entity.gameEntityMono()->AudioController() : nullptr;
}

}  // namespace

EntityBehaviourSnakeMove::EntityBehaviourSnakeMove(std::shared_ptr<GameEntity> entity, Engine::Vector3 target,
                                                   Mirel::Common::IUpdateProvider* updateProvider,
                                                   Engine::Vector3 force, float minForce,
                                                   std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                                   std::optional<EntityBehaviourType> nextBehaviourType)
    : EntityBehaviour(std::move(entity)),
      _target(target),
      _updateProvider(updateProvider),
      _force(force * ForceScale),
      _minForce(minForce * ForceScale),
      _behavioursFactory(std::move(behavioursFactory)),
      _nextBehaviourType(nextBehaviourType) {
    // From here on the update provider calls into this object, so Destroy must take the same
    // handler back.
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourSnakeMove::OnFixedUpdate));
}

void EntityBehaviourSnakeMove::OnFixedUpdate() {
    GameEntity& entity = gameEntity();
    if (!entity.gameEntityMono()) return;
    const Engine::Vector3 delta = _target - entity.WorldPosition();
    const float d = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // The force grows in proportion to the distance. An authored component of 200 is stored as 1,
    // so it pushes with 100 at a distance of 100 and with 10 at a distance of 10; the scaled
    // minimum is passed along separately.
    entity.AccelerateToPoint(_force * d, _target, _minForce);
    // This must stay the last statement, since the mover may no longer exist when FinishMove
    // returns.
    if (d <= ArrivalDistance) FinishMove();
}

void EntityBehaviourSnakeMove::FinishMove() {
    // Without a next type this returns on each step within range, and the pushing simply goes on.
    // The second test keeps a destroyed mover from handing over again.
    if (!_nextBehaviourType || IsDestroyed()) return;
    // Removing the mover may free it: everything needed afterwards is copied.
    const std::shared_ptr<GameEntity> entity = GameEntityPtr();
    const std::shared_ptr<EntityBehavioursFactory> factory = _behavioursFactory;
    const EntityBehaviourType next = *_nextBehaviourType;
    // Only the two attack types are announced with a sound; other types take over silently.
    if (next == EntityBehaviourType::SnakeAttack || next == EntityBehaviourType::OctopusAttack) {
        if (Audio::IAudioController* audio = AudioOf(*entity))
            audio->PlayEvent(next == EntityBehaviourType::SnakeAttack ? Audio::AudioEventId::BossesSnakeAttack
                                                                      : Audio::AudioEventId::BossesOctopusAttack,
                             false, 1.0f);
    }
    HandOver(entity, factory, next);
}

// The stored next type is ignored here: an interrupted snake goes to SnakePrepareAttack whatever
// was planned. The sounds come after the swap and use the local entity pointer, which keeps the
// entity alive.
void EntityBehaviourSnakeMove::InterruptAttack() {
    if (IsDestroyed()) return;
    const std::shared_ptr<GameEntity> entity = GameEntityPtr();
    const std::shared_ptr<EntityBehavioursFactory> factory = _behavioursFactory;
    HandOver(entity, factory, EntityBehaviourType::SnakePrepareAttack);
    if (Audio::IAudioController* audio = AudioOf(*entity)) {
        audio->StopEvent(Audio::AudioEventId::BossesSnakeAttack, 0.0f);
        audio->PlayEvent(Audio::AudioEventId::BossesSnakePain, false, 1.0f);
    }
}

// Static, with all it needs passed in, because the first removal may free the mover. The
// references must therefore be to the callers' own copies, not to its members.
void EntityBehaviourSnakeMove::HandOver(const std::shared_ptr<GameEntity>& entity,
                                        const std::shared_ptr<EntityBehavioursFactory>& factory,
                                        EntityBehaviourType next) {
    // Both removals go by type and come before the addition; a next behaviour of either type, if
    // added first, could be removed along with the old ones.
    entity->RemoveBehaviour<EntityBehaviourSnakeMove>();
    entity->RemoveBehaviour<EntityBehaviourSnakeCollision>();
    if (VITREL_CHECK(factory != nullptr)) factory->AddBehaviour(entity, next, {});
}

void EntityBehaviourSnakeMove::Destroy() {
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourSnakeMove::OnFixedUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
