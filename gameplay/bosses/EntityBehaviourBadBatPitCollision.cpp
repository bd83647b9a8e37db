/*
 * Turns a brick into the enemy's goal. From the level's start it listens to the brick's
 * collisions: a ball scores and halts the boss's spawn attack, while fragments and other bricks
 * are destroyed with pit effects. The attack behaviour is looked up once at level start and held
 * weakly, so the goal does not keep it alive. Destroy takes back both subscriptions.
 */
#include "gameplay/bosses/EntityBehaviourBadBatPitCollision.h"

#include <typeinfo>

#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/EntityBehaviourBadBatSpawnAttack.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/Fragment.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {
using CollisionHandler = Base::Delegate<void(const CollisionInfo&)>;
using Self = EntityBehaviourBadBatPitCollision;
}  // namespace

EntityBehaviourBadBatPitCollision::EntityBehaviourBadBatPitCollision(std::shared_ptr<Brick> brick,
                                                                     LevelController* levelController,
                                                                     BricksController* bricksContoller,
                                                                     EffectsController* effectsController)
    : EntityBehaviour(brick),
      _brick(std::move(brick)),
      _levelController(levelController),
      _bricksController(bricksContoller),
      _effectsController(effectsController) {
    // The boss body is not looked up here but at level start, when the level's bricks can be
    // expected to exist. Without a level controller the goal does not begin to listen.
    if (_levelController) _levelController->LevelStarted.Add(Base::Action(this, &Self::OnLevelStarted));
}

void EntityBehaviourBadBatPitCollision::OnLevelStarted() {
    // A second LevelStarted must not add the handler again, or each hit would be handled twice.
    if (m_listening) return;
    // A missing body is logged but does not stop the setup: the goal still listens, with no attack
    // to freeze.
    const std::shared_ptr<Brick> body =
        _bricksController ? _bricksController->GetBrickOfType(BrickType::Node_BadBat_001) : nullptr;
    if (!body)
        Bosses::LogCantFind("Node_BadBat_001");
    else
        _badBatSpawnAttack = Bosses::FindBehaviour<EntityBehaviourBadBatSpawnAttack>(*body, "EntityBehaviourBadBatSpawnAttack");
    _brick->Collided.Add(CollisionHandler(this, &Self::OnBrickCollided));
    m_listening = true;
}

void EntityBehaviourBadBatPitCollision::OnBrickCollided(const CollisionInfo& info) {
    GameEntity* other = dynamic_cast<GameEntity*>(info.Right.get());
    if (!other) return;
    // Tested before the other kinds and left with a return, so a scoring ball is not destroyed
    // here.
    if (auto* ball = dynamic_cast<Ball*>(other)) {
        _brick->PlaySoundEvent(Audio::AudioEventId::BossesBadBat02GoalScore);
        ball->ShowLevelComplete();
        // The lock comes back empty when the attack was not found or has gone since; the score
        // then stands without a freeze.
        if (auto attack = _badBatSpawnAttack.lock()) attack->FreezeAttack();
        return;
    }
    // What else reaches the goal is swallowed; held while it goes.
    const std::shared_ptr<GameEntity> keep = other->shared_from_this();
    // An exact type match, not a cast: a class derived from Fragment does not take this branch and
    // is handled below only if it is a Brick. Entities that are neither are left alone.
    if (typeid(*other) == typeid(Fragment)) {
        if (GameEntityMono* mono = other->gameEntityMono())
            if (Audio::IAudioController* audio = mono->AudioController())
                audio->Play(Audio::AudioId::IngameShardDeath, false, 1.0f);
        if (_effectsController) _effectsController->SpawnFragmentPitDeathParticles(info.Position, info.Normal);
        other->Destroy(true);
        return;
    }
    if (auto* brick = dynamic_cast<Brick*>(other)) {
        // Both spawn flags have to be off before Destroy, so that the brick goes with the pit
        // particles alone and throws no fragments back into play.
        brick->SpawnParticlesAtDeath = false;
        brick->PlaySound(Audio::AudioId::IngameBrickLost);
        if (_effectsController) _effectsController->SpawnPowerupPitDeathParticles(info.Position, info.Normal);
        brick->SpawnFragmentsAtDeath = false;
        brick->Destroy(true);
    }
}

void EntityBehaviourBadBatPitCollision::Destroy() {
    if (_levelController) _levelController->LevelStarted.Remove(Base::Action(this, &Self::OnLevelStarted));
    // The collision handler exists only after a level start, hence the check; the level handler is
    // removed whether or not the level began.
    if (m_listening) _brick->Collided.Remove(CollisionHandler(this, &Self::OnBrickCollided));
    m_listening = false;
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
