/*
 * Decides what happens to an entity when its contact with the pit begins, by a chain of runtime
 * type checks. Most branches play a sound or effect and destroy the entity; some return early
 * because it was already collected or survives the hit. Lost default balls, bricks and uncollected
 * power-ups also lower the score multiplier, with the number of live balls as its lower limit. The
 * behaviour is itself the damage dealer for the one brick type that takes a hit instead of dying
 * outright.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCollisionPitAny.h"

#include <string>
#include <typeinfo>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/BallBonus.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/Fragment.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/Powerup.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/ShardStorm.h"
#include "gameplay/entities/StatTimer.h"
#include "gameplay/entities/effects/EffectsController.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {
// Compares the runtime type itself, so a class derived from T doesn't match. The bad ball and
// brick branches use dynamic_cast instead and do accept derived classes.
template <typename T>
bool IsExactly(const GameEntity& entity) {
    return typeid(entity) == typeid(T);
}

// An entity without a visual gives zero angles, so its effect still appears, just unrotated.
Engine::Vector3 VisualAngles(const GameEntity& entity) {
    Engine::Transform* visual = entity.Visual();
    return visual ? visual->eulerAngles() : Engine::Vector3();
}
}  // namespace

EntityBehaviourCollisionPitAny::EntityBehaviourCollisionPitAny(std::shared_ptr<Pit> pit,
                                                               LevelController* levelController,
                                                               EffectsController* effects,
                                                               IScoreController* scoreController,
                                                               BallsController* ballsController,
                                                               IRumbleController* rumbleController)
    : EntityBehaviourCollision<Pit, GameEntity>(std::move(pit), {EntityBehaviourCollisionEventType::Enter}),
      _levelController(levelController), _particlesController(effects), _scoreController(scoreController),
      _ballsController(ballsController), _rumbleController(rumbleController),
      _gameMode(levelController ? levelController->GameMode() : Gameplay::GameMode::Classic) {}

// Without a balls controller the count is 0, which the callers treat like an empty field.
int EntityBehaviourCollisionPitAny::LiveBalls() const {
    return _ballsController ? _ballsController->SpawnedCount() : 0;
}

// Takes one step off the multiplier and passes the live balls as the lower limit: with 3 balls
// live, a multiplier of 5 goes to 4.
void EntityBehaviourCollisionPitAny::DecreaseMultiplier() {
    if (_scoreController) _scoreController->AddToScoreMultiplier(-1.0f, static_cast<float>(LiveBalls()));
}

// Stops at most one stopwatch per call. A count of 0 or 1 stops BALLS_2_PLUS, a count from 2 to
// one below MaxBallsOnField stops BALLS_MAX, and a full field stops neither.
void EntityBehaviourCollisionPitAny::StopBallCountTimers() {
    if (!_scoreController) return;
    const int live = LiveBalls();
    if (live < 2)
        _scoreController->Timer(0).Stop(StatTimer::Type::BALLS_2_PLUS);
    else if (live < BallsController::MaxBallsOnField)
        _scoreController->Timer(0).Stop(StatTimer::Type::BALLS_MAX);
}

void EntityBehaviourCollisionPitAny::OnCollision(const std::shared_ptr<Pit>& pit,
                                                 const std::shared_ptr<GameEntity>& other, Engine::Vector3 position,
                                                 Engine::Vector3 normal, bool) {
    // The null check also covers the PitType call in the power-up branch.
    if (!_levelController || !_levelController->IsLevelStarted()) return;
    GameEntity& entity = *other;

    if (IsExactly<Fragment>(entity)) {
        auto& fragment = static_cast<Fragment&>(entity);
        if (fragment.HasPaddleCollision()) return;  // a bat collected it in this step
        fragment.PlaySound(Audio::AudioId::IngameShardDeath);
        if (_particlesController) _particlesController->SpawnFragmentPitDeathParticles(position, normal);
        fragment.Destroy(true);
    } else if (IsExactly<BallDefault>(entity)) {
        auto& ball = static_cast<BallDefault&>(entity);
        ball.PlaySoundEvent(Audio::AudioEventId::IngameBallLost);
        if (_particlesController) _particlesController->SpawnLostBall(position, VisualAngles(ball));
        if (_scoreController) _scoreController->IncrementStatistics(GameStatistics::Counted::BALLS_LOST);
        StopBallCountTimers();
        // No bat is involved in a lost ball, so -1 stands where the bat's behaviours pass a player
        // index.
        if (_rumbleController) _rumbleController->StartRumble(-1, RumblePattern::BallLost);
        ball.Destroy(true);
        // The lost ball has left the balls controller, so it no longer
        // counts toward the lowest multiplier.
        DecreaseMultiplier();
    } else if (IsExactly<BallBonus>(entity)) {
        // Losing a bonus ball brings feedback and removal only: this branch touches neither the
        // statistics, the stopwatches nor the multiplier.
        auto& ball = static_cast<BallBonus&>(entity);
        ball.PlaySoundEvent(Audio::AudioEventId::IngameBallLost);
        if (_particlesController)
            _particlesController->SpawnBrickExplosion(ParticlesType::Bonus_Ball_Death, position, VisualAngles(ball));
        if (_rumbleController) _rumbleController->StartRumble(-1, RumblePattern::BonusBallLost);
        ball.Destroy(true);
    } else if (auto* badBall = dynamic_cast<BadBall*>(&entity)) {
        // With PitHits at 2, the first two contacts bring it down to 0 and the ball lives on; the
        // third destroys it and leaves -1.
        if (badBall->PitHits > 0) {
            --badBall->PitHits;
            return;
        }
        badBall->Destroy(true);
        --badBall->PitHits;
        if (_particlesController) _particlesController->SpawnBombExplosion(position, VisualAngles(*badBall));
        // The ball has been destroyed by now, so the sound is played through the pit's own object,
        // if there is one.
        if (GameEntityMono* mono = pit->gameEntityMono()) mono->PlaySound(Audio::AudioId::IngameBrickLost);
    } else if (auto* brick = dynamic_cast<Brick*>(&entity)) {
        // This comes before the type check, so a Node_Brick_019 costs a multiplier step at each
        // new pit contact, even one it survives.
        DecreaseMultiplier();
        if (brick->Type() == BrickType::Node_Brick_019) {
            // The brick gets this behaviour as the dealer of one point of damage. The return
            // leaves the rest to the brick and skips the forced death below.
            brick->HitBrick(this);
            return;
        }
        // This flag and SpawnFragmentsAtDeath have to be cleared before Destroy, so that a brick
        // lost to the pit releases no fragments and shows the pit's effect in place of its own.
        brick->SpawnParticlesAtDeath = false;
        brick->PlaySound(Audio::AudioId::IngameBrickLost);
        if (_particlesController) _particlesController->SpawnPowerupPitDeathParticles(position, normal);
        brick->SpawnFragmentsAtDeath = false;
        brick->Destroy(true);
    } else if (IsExactly<Powerup>(entity)) {
        auto& powerup = static_cast<Powerup&>(entity);
        if (powerup.HasPaddleCollision()) return;  // already collected
        DecreaseMultiplier();
        Engine::Vector3 direction = normal;
        // These pit types send the particles in a fixed direction, 001 along +y, 002 and 006 along
        // +x, however the power-up struck. Other types keep the contact normal.
        switch (_levelController->PitType()) {
            case PitType::Node_Pit_001: direction = Engine::Vector3(0, 1, 0); break;
            case PitType::Node_Pit_002:
            case PitType::Node_Pit_006: direction = Engine::Vector3(1, 0, 0); break;
            default: break;
        }
        if (_particlesController) _particlesController->SpawnPowerupPitDeathParticles(position, direction);
        powerup.Destroy(true);
    } else if (IsExactly<Bat>(entity) || IsExactly<ShardStorm>(entity) || IsExactly<Shard>(entity)) {
        // The bat, the storm and its shards pass over the pit.
    } else {
        // A class derived from BallDefault, for example, ends up here because IsExactly rejects
        // it. The entity is only logged, by its transform's name or else its type name, and stays
        // in play.
        Engine::Transform* transform = entity.TransformRef();
        Engine::Debug::LogError("Unhandled GameEntity type " +
                                (transform ? transform->name() : std::string(typeid(entity).name())));
    }
}

}  // namespace Vitrel::Gameplay::Behaviours
