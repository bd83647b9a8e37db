/*
 * Decides what follows when a ball, or another entity carrying the brick rule, touches a ball, a
 * brick or a wall. Each rule subscribes to Enter alone, so a contact that lasts is answered once,
 * when it begins. The base class has already checked both types before OnCollision runs, and the
 * left side is the entity that owns the rule. Controllers are plain pointers that may be null; a
 * missing one drops its own effect, sound or count and leaves the rest of the rule working.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBallRules.h"

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/behaviours/EntityBehaviourRocketCollide.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourCollisionBallBall::EntityBehaviourCollisionBallBall(std::shared_ptr<GameEntity> ball,
                                                                   EffectsController* effects)
    : EntityBehaviourCollision<Ball, Ball>(std::move(ball), {EntityBehaviourCollisionEventType::Enter}),
      _particlesController(effects) {}

// Changes or sounds only `ball`, the owner of this rule; `other` is just read.
void EntityBehaviourCollisionBallBall::OnCollision(const std::shared_ptr<Ball>& ball,
                                                   const std::shared_ptr<Ball>& other, Engine::Vector3 position,
                                                   Engine::Vector3 normal, bool) {
    // Both must be double balls: one double ball meeting an ordinary ball still gets the impact
    // and the sound.
    if (ball->IsDoubleBall() && other->IsDoubleBall()) {
        Engine::Rigidbody2D* own = ball->Rigidbody2D();
        Engine::Rigidbody2D* theirs = other->Rigidbody2D();
        // Takes over the partner's whole velocity, direction and speed. The return below stands
        // even if a body is missing, so two double balls never show an impact on each other.
        if (own && theirs) own->SetVelocity(theirs->velocity());
        return;
    }
    if (_particlesController) _particlesController->SpawnBallOnBallImpact(position, -normal);
    ball->PlayBallHitBallSound();
}

// TLeft is GameEntity and not Ball, so that carriers which are not balls pass the base class's
// type check. Without a level controller the level counts as an ordinary one.
EntityBehaviourCollisionBallBrick::EntityBehaviourCollisionBallBrick(std::shared_ptr<GameEntity> entity,
                                                                     LevelController* levelController,
                                                                     IRumbleController* rumble,
                                                                     EffectsController* effects)
    : EntityBehaviourCollision<GameEntity, Brick>(std::move(entity), {EntityBehaviourCollisionEventType::Enter}),
      _rumbleController(rumble), _isBossLevel(levelController && levelController->IsBossLevel()),
      m_effectsController(effects) {}

// Maps a brick type to its sound without touching any state. A type missing from the table falls
// to None, which OnCollision takes as silence, so a new brick type stays quiet here until it gets
// a case.
Audio::AudioEventId EntityBehaviourCollisionBallBrick::HitSoundEvent(BrickType type) {
    using E = Audio::AudioEventId;
    switch (type) {
        case BrickType::Node_Brick_008: return E::BossesSnakeBodyHit;
        case BrickType::Node_Brick_009: return E::BossesSnakeHeadHit;
        case BrickType::Node_Brick_026: return E::BossesSteamBrickSmash;
        case BrickType::Node_Brick_027: return E::BossesFreezeBrickSmash;
        case BrickType::Node_Octopus_003:
        case BrickType::Node_Octopus_004:
        case BrickType::Node_Octopus_005: return E::BossesOctopusHeadHit;
        case BrickType::Node_Flower_002:
        case BrickType::Node_Flower_003:
        case BrickType::Node_Flower_004:
        case BrickType::Node_Flower_005: return E::BossesFlowerGlassHit;
        case BrickType::Node_SteamBoss_001:
        case BrickType::Node_SteamBoss_002:
        case BrickType::Node_SteamBoss_003: return E::BossesSteamGlassHit;
        case BrickType::Node_XenonMother_001:
        case BrickType::Node_XenonMother_003:
        case BrickType::Node_XenonMother_004:
        case BrickType::Node_XenonMother_005:
        case BrickType::Node_XenonMother_006: return E::BossesXenonGlassHit;
        case BrickType::Node_FreezeBoss_001:
        case BrickType::Node_FreezeBoss_002:
        case BrickType::Node_FreezeBoss_003: return E::BossesFreezeGlassHit;
        case BrickType::Node_BadBatFirst_001: return E::BossesBadBatShieldHit;
        default: return E::None;
    }
}

// Runs in a fixed order: boss effects, sound, rocket launch, damage. HitBrick comes last because
// it can kill the brick, and the steps before it still read the brick's type, objective flag and
// behaviours.
void EntityBehaviourCollisionBallBrick::OnCollision(const std::shared_ptr<GameEntity>& left,
                                                    const std::shared_ptr<Brick>& brick, Engine::Vector3 position,
                                                    Engine::Vector3 normal, bool) {
    // Null for every left side that is not a BadBall; both tests on it below rely on that.
    auto* badBall = dynamic_cast<BadBall*>(left.get());
    if (_isBossLevel) {
        if (brick->IsLevelObjective()) {
            // Shown before the bad ball is turned away, so its touch on a weak point is visible
            // although it brings no rumble, sound or damage.
            if (m_effectsController) m_effectsController->SpawnBallOnWeakPointImpact(position, normal);
            // A boss's own bad ball does not hurt its weak point.
            if (badBall) return;
            if (_rumbleController) _rumbleController->StartRumble(0, RumblePattern::BossDamage);
        } else if (m_effectsController) {
            // On a boss level, bricks that are not objectives borrow the ball-on-bat effect.
            // Outside boss levels this rule spawns no effect at all.
            m_effectsController->SpawnBallOnBatImpact(position, normal);
        }
    }
    // A bad ball just fired stays quiet while it leaves its boss.
    if (!(badBall && badBall->Lifetime < 0.5f)) {
        // Only the sound depends on the bad ball's age: at a Lifetime of 0.3 it is silent, from
        // 0.5 on it is heard, and in both cases the hit below still goes ahead.
        const Audio::AudioEventId sound = HitSoundEvent(brick->Type());
        GameEntityMono* mono = left->gameEntityMono();
        Audio::IAudioController* audio = mono ? mono->AudioController() : nullptr;
        if (sound != Audio::AudioEventId::None && audio) audio->PlayEvent(sound, false, 1.0f);
    }
    // A waiting rocket is launched, not damaged.
    if (auto rocket = brick->GetBehaviour<EntityBehaviourRocketCollide>()) {
        // Having the behaviour is the whole test here. The return keeps HitBrick from running on
        // the same contact.
        rocket->RocketCollide(left);
        return;
    }
    // The bonus ball deals no damage, so it never hits a brick.
    if (auto* dealer = dynamic_cast<IDamageDealer*>(left.get())) brick->HitBrick(dealer);
}

EntityBehaviourCollisionBallWall::EntityBehaviourCollisionBallWall(std::shared_ptr<GameEntity> entity,
                                                                   EffectsController* effects,
                                                                   IScoreController* score)
    : EntityBehaviourCollision<Ball, Wall>(std::move(entity), {EntityBehaviourCollisionEventType::Enter}),
      _particlesController(effects), _scoreController(score) {}

// Every wall contact gives a ripple, a sound and one count in the statistics. The ball's velocity
// is not touched here, and the wall itself is not needed beyond its type.
void EntityBehaviourCollisionBallWall::OnCollision(const std::shared_ptr<Ball>& ball, const std::shared_ptr<Wall>&,
                                                   Engine::Vector3 position, Engine::Vector3 normal, bool) {
    if (_particlesController) _particlesController->SpawnWallRipple(position, normal);
    ball->PlaySoundEvent(Audio::AudioEventId::IngameBallHitWall);
    if (_scoreController) _scoreController->IncrementStatistics(GameStatistics::Counted::BALL_TOUCHED_WALL);
}

}  // namespace Vitrel::Gameplay::Behaviours
