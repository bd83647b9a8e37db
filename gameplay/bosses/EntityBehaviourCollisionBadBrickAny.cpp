/*
 * Turns a player's hit on a target brick into feedback and passes it to the pit brick's state
 * behaviour. The pit brick is searched for once, when the level starts, and held weakly so that
 * this brick does not keep it alive. Collisions then redirect the hitter, spawn the drops and play
 * the pain sound before the pit is consulted, so those effects do not depend on the pit being
 * there.
 */
#include "gameplay/bosses/EntityBehaviourCollisionBadBrickAny.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "gameplay/bosses/BadBatSupport.h"
#include "gameplay/bosses/EntityBehaviourBadPitState.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/startup/IRumbleController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourCollisionBadBrickAny::EntityBehaviourCollisionBadBrickAny(std::shared_ptr<Brick> gameEntity,
                                                                         Levels::EntitiesFactory* entityFactory,
                                                                         LevelController* levelController,
                                                                         BricksController* bricksController,
                                                                         IRumbleController* rumbleController)
    : EntityBehaviourCollision<Brick, GameEntity>(std::move(gameEntity), {EntityBehaviourCollisionEventType::Enter}),
      _entitiesFactory(entityFactory),
      _levelController(levelController),
      _bricksController(bricksController),
      _rumbleController(rumbleController) {
    if (_levelController)
        _levelController->LevelStarted.Add(Base::Action(this, &EntityBehaviourCollisionBadBrickAny::OnLevelStarted));
}

void EntityBehaviourCollisionBadBrickAny::OnLevelStarted() {
    // The search is needed once, so the handler removes itself. The controller cannot be null
    // here, since the handler was added through it.
    _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourCollisionBadBrickAny::OnLevelStarted));
    if (!_bricksController) return;
    for (const auto& entity : _bricksController->SpawnedReadonly()) {
        auto brick = std::dynamic_pointer_cast<Brick>(entity);
        // The first brick of this type wins. The flag is stored beside the weak pointer because an
        // empty pointer alone cannot tell a pit that died from one that was never found.
        if (brick && brick->LevelBrickData().BrickType == BrickType::Node_BadBat_005) {
            _brick_Node_BadBat_005 = brick;
            m_foundPit = true;
            return;
        }
    }
}

void EntityBehaviourCollisionBadBrickAny::OnCollision(const std::shared_ptr<Brick>& target,
                                                      const std::shared_ptr<GameEntity>& hitter,
                                                      Engine::Vector3 position, Engine::Vector3, bool) {
    if (!Bosses::IsPlayersHitter(*hitter)) return;
    // The velocity is replaced, not adjusted: a hitter arriving at (6, 4) leaves at (0, -1),
    // whichever side it struck.
    if (Engine::Rigidbody2D* body = hitter->Rigidbody2D()) body->SetVelocity({0.0f, -1.0f});
    const bool isBall = dynamic_cast<const Ball*>(hitter.get()) != nullptr;
    if (_entitiesFactory) {
        // The power-up appears at the brick's own position, while the fragments start from the
        // contact point: 8 for a ball, 1 for other hitters.
        if (isBall)
            _entitiesFactory->CreateEntity(
                LevelPowerupData(0, target->WorldPosition(), Engine::Vector3(), Engine::Vector3::one()));
        _entitiesFactory->CreateEntity(LevelFragmentData(isBall ? BallFragments : OtherFragments, position,
                                                         Engine::Vector3(), Engine::Vector3::one()));
    }
    target->PlaySoundEvent(Audio::AudioEventId::BossesBadBatPain);
    const std::shared_ptr<Brick> pit = _brick_Node_BadBat_005.lock();
    // Either way the hit ends without a rumble. The error is logged just for the case where the
    // level start search found no pit.
    if (!pit) {
        // A pit brick that has died ended the fight: nothing to tell.
        if (m_foundPit) return;
        Engine::Debug::LogError("Can't find _brick_Node_BadBat_005 -> EntityBehaviourBadPitState");
        return;
    }
    if (_rumbleController) _rumbleController->StartRumble(0, RumblePattern::BossDamage);
    if (const auto state = pit->GetBehaviour<EntityBehaviourBadPitState>()) state->UpdateState(*hitter);
}

void EntityBehaviourCollisionBadBrickAny::Destroy() {
    // Still needed when the brick is destroyed before the level starts; after that, OnLevelStarted
    // has already removed the handler.
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourCollisionBadBrickAny::OnLevelStarted));
    EntityBehaviourCollision<Brick, GameEntity>::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
