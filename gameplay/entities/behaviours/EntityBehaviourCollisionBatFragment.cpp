/*
 * Handles a fragment reaching the bat in one of two ways: a shielded bat turns it into a shard
 * that flies off, an unshielded one collects it for power. Marking the fragment as caught and
 * raising the multiplier come first and happen either way, even for a bat without a shield. The
 * shard's flight reuses the ball's bounce, so it leaves the bat along the same curve.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatFragment.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/AchievementEventArgs.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatBall.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {
// The body's planar velocity with z at 0; an entity without a body counts as standing still.
Engine::Vector3 Velocity(const GameEntity& entity) {
    Engine::Rigidbody2D* body = entity.Rigidbody2D();
    if (!body) return {};
    const Engine::Vector2 v = body->velocity();
    return {v.x, v.y, 0.0f};
}
}  // namespace

// `bat` is copied into the base and not moved, since the shield lookup below still needs it. That
// lookup happens once, so the shield must already be attached.
EntityBehaviourCollisionBatFragment::EntityBehaviourCollisionBatFragment(
    std::shared_ptr<Bat> bat, LevelController* levelController, PowerController* power, IScoreController* score,
    EntitiesFactory* entitiesFactory, EffectsController* effects, IAchievementsController* achievements)
    : EntityBehaviourCollision<Bat, Fragment>(bat, {EntityBehaviourCollisionEventType::Enter}),
      _levelController(levelController), _scoreController(score), _powerController(power),
      _batShield(bat->GetBehaviour<IBatShield>()), m_hasShield(!_batShield.expired()),
      _entitiesFactory(entitiesFactory), _particlesController(effects), _achievementsController(achievements),
      _isEndlessMode(levelController && GameModeExtensions::IsEndlessOrTimeAttack(levelController->GameMode())) {}

void EntityBehaviourCollisionBatFragment::OnCollision(const std::shared_ptr<Bat>& bat,
                                                      const std::shared_ptr<Fragment>& fragment, Engine::Vector3,
                                                      Engine::Vector3, bool) {
    // The pit spares it for the rest of this step.
    fragment->SetHasPaddleCollision(true);
    // Once the level is won, fragments no longer raise the multiplier. The endless and time attack
    // modes get half the usual step: ten fragments ask for 0.5 in all instead of 1.0.
    if (_scoreController && !(_levelController && _levelController->IsLevelWon()))
        _scoreController->AddToScoreMultiplier(_isEndlessMode ? 0.05f : 0.1f, 0.0f);

    if (!m_hasShield) return;  // bonus levels: nothing to collect
    std::shared_ptr<IBatShield> shield = _batShield.lock();
    if (!shield) return;
    if (shield->IsShielded())
        FireShard(bat, *fragment);
    else
        Collect(*bat, *fragment);
}

// Creates the shard, gives it a speed, bounces it and turns it to match, in that order. If nothing
// is created it stops before touching the shard, and the power, statistics and achievements in
// Collect do not apply to a fired fragment.
void EntityBehaviourCollisionBatFragment::FireShard(const std::shared_ptr<Bat>& bat, Fragment& fragment) {
    if (!_entitiesFactory) return;
    Engine::Transform* fragmentTransform = fragment.TransformRef();
    const Engine::Vector3 angles = fragmentTransform ? fragmentTransform->localEulerAngles() : Engine::Vector3();
    // Starts the shard ShardOffset ahead of the fragment along the bat's facing. The bounce below
    // works from this moved position, not from the fragment's own.
    const LevelShardData data(fragment.WorldPosition() + bat->FacingDirection() * ShardOffset, angles, ShardDamage,
                              false);
    std::shared_ptr<GameEntity> shard = _entitiesFactory->CreateEntity(data);
    if (!shard) return;
    // Set right after creation, so the shard belongs to the bat before it is given any velocity.
    shard->SetOwner(bat);
    if (Engine::Rigidbody2D* body = shard->Rigidbody2D()) {
        // The velocity has to be set before the bounce, which keeps the speed it finds and
        // replaces the direction. Normalising first makes that speed ShardSpeed however fast the
        // fragment was moving.
        const Engine::Vector3 v = Velocity(fragment).normalized() * ShardSpeed;
        body->SetVelocity(Engine::Vector2(v.x, v.y));
    }
    if (GameEntityMono* mono = shard->gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController())
            audio->PlayEvent(Audio::AudioEventId::IngameShieldStorm, false, 1.0f);
    EntityBehaviourCollisionBatBall::BounceObjectOffBatShape(*bat, *shard);
    // Read again because the bounce has changed it.
    const Engine::Vector3 v = Velocity(*shard);
    // Negating both parts makes the shard's local negative x axis point along its flight. Moving
    // straight down, (0, -1) gives atan2(1, 0), which is 90 degrees; flying towards negative x
    // gives 0. The factor turns radians into degrees.
    if (Engine::Transform* shardTransform = shard->TransformRef())
        shardTransform->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, std::atan2(-v.y, -v.x) * 57.29578f));
}

// The collected count goes to this bat's player alone, while the fragment's power goes to all
// players.
void EntityBehaviourCollisionBatFragment::Collect(const Bat& bat, Fragment& fragment) {
    if (_powerController) {
        _powerController->OnFragmentCollected(bat.PlayerIndex(), 1, true);
        _powerController->AddPowerToAll(fragment.PowerAmount(), true);
    }
    // A fragment that slipped behind the bat is brought back onto its line.
    if (Engine::Transform* transform = fragment.TransformRef()) {
        // Compares local x values. With the bat at 100, a fragment at 90 moves to 100, keeps its y
        // and gets z 0; one at 110 is left where it is.
        const Engine::Vector3 local = transform->localPosition();
        const float batX = bat.LocalPosition().x;
        if (local.x < batX) transform->SetLocalPosition(Engine::Vector3(batX, local.y, 0.0f));
    }
    if (_scoreController) _scoreController->IncrementStatistics(GameStatistics::Counted::FRAGMENTS_COLLECTED);
    if (_achievementsController) _achievementsController->RegisterEvent(AchievmentEventArgsFragmentsCollected(1));
    fragment.PlaySound(Audio::AudioId::IngameFragmentHitBat);
}

}  // namespace Vitrel::Gameplay::Behaviours
