/*
 * Carries a brick from its spawn animation through damage to its destruction. HitBrick turns a
 * damage source into an amount through the brick's modifiers and hands it to SetDamage, which
 * updates the hit points, raises the events and pays boss points. A killing hit takes the body out
 * of the simulation and leaves the actual Destroy to a coroutine at the end of the frame. Until
 * then the brick still exists with no hit points left, and SetDamage turns further hits away.
 */
#include "gameplay/entities/Brick.h"

#include <cmath>
#include <typeinfo>

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/content/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Mathf.h"
#include "gameplay/entities/AnimatorExtensions.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/IRumbleController.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/ShardStorm.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay {

// Boss points not yet paid out, shared by all bricks: hits that leave a boss alive draw on it, and
// the killing hit pays what is left.
int Brick::TotalBossPointsLeft = Brick::BOSS_TOTAL_SCORE_AWARDED;

namespace {

// Null when the kind has no scene object or that object has no root, so the base class may be
// built without a template.
GameEntityMono* TemplateOf(const BrickData& data) {
    return data.GameEntityMono && data.GameEntityMono->root() ? data.GameEntityMono->root()->GetComponent<GameEntityMono>()
                                                              : nullptr;
}

// Matches the exact class, so a type derived from T does not count. The source must not be null,
// since typeid would throw on it.
template <typename T>
bool IsExactly(const IDamageDealer* source) {
    return typeid(*source) == typeid(T);
}

bool HasNoRandomSpawnDelay(BrickType type) {
    return type == BrickType::Node_Brick_002 || type == BrickType::Node_Flower_001 || type == BrickType::Node_Flower_002;
}

int StateHash(const char* name) { return Engine::Animator::StringToHash(name); }

}  // namespace

// The damage modifiers are copied into members so that SetVulnerability can change this brick
// alone and leave the shared kind data as it was.
Brick::Brick(const Gameplay::LevelBrickData& levelBrickData, const BricksResources& resources,
             Engine::Transform* parent, IScoreController* scoreController,
             Mirel::Common::ICoroutineProvider* coroutineProvider, LevelController* levelController,
             IRumbleController* rumbleController, const BricksController* bricksController)
    : GameEntity(TemplateOf(resources.GetBrickResource(levelBrickData.BrickType)), levelBrickData.position,
                 parent, levelBrickData.rotation, levelBrickData.scale),
      m_levelBrickData(levelBrickData),
      m_brickData(resources.GetBrickResource(levelBrickData.BrickType)),
      _scoreController(scoreController),
      m_coroutineProvider(coroutineProvider),
      _levelController(levelController),
      _rumbleController(rumbleController),
      m_bricksController(bricksController) {
    m_initialHp = static_cast<float>(m_brickData.InitialHp);
    m_damageModifierBall = m_brickData.DamageModifierBall;
    m_damageModifierShard = m_brickData.DamageModifierShard;
    m_damageModifierShardStorm = m_brickData.DamageModifierShardstorm;
    m_damageModifierShockwave = m_brickData.DamageModifierShockwave;
    m_damageModifierPaddle = m_brickData.DamageModifierPaddle;
    m_damageAmount = m_brickData.DamageAmount;
    m_vortexModifier = m_brickData.VortexModifier;
    m_gustModifier = m_brickData.GustModifier;
    SetIsLevelObjective(m_brickData.IsLevelObjective);
    // Tells Destroy whether the level controller still exists before its raw pointer is used.
    if (levelController) m_levelAlive = levelController->LifetimeToken();
}

void Brick::OnInitialised() {
    // Taking the scene object resets the flag, so the kind's rule comes after.
    const BrickType type = Type();
    if (type == BrickType::Node_ElectricAvenue_001 || type == BrickType::Node_Brick_009) SetIsMonoAutoDestroy(false);
    // The scene object's damage display listens from binding on, so the first
    // value reaches it (and shows no damage).
    m_currentHp = m_initialHp;
    // Raised directly because SetCurrentHp stays silent when the value is unchanged, and listeners
    // need this first one.
    HPChanged.Invoke(this, m_currentHp);
    if (m_coroutineProvider && gameEntityMono())
        _animateSpawnRoutine = m_coroutineProvider->StartCoroutine(AnimateSpawn(m_levelBrickData.SpawnAnimTime));
}

// Collisions come on after spawnTime, which can be before the zoom-in clip has ended; the routine
// then waits out the rest and gives the animator its own speed back. Destroy may stop it at any of
// the waits, so the borrowed speed is kept in a member.
Base::Routine Brick::AnimateSpawn(float spawnTime) {
    if (m_brickData.EntranceSound != Audio::AudioEventId{}) PlaySoundEvent(m_brickData.EntranceSound);
    // Endless and time attack run the spawn at triple speed, which shortens both the random delay
    // and the clip.
    const bool fast = _levelController && GameModeExtensions::IsEndlessOrTimeAttack(_levelController->GameMode());
    const float speed = fast ? 3.0f : 1.0f;
    // During the random delay the brick holds the first frame of its zoom-in
    // (the animator stopped on it) instead of resting at full size in "Idle".
    if (Engine::Animator* waiting = AnimatorRef(); waiting && m_levelBrickData.PlaySpawnAnimation) {
        // Saved before the animator is halted, or the speed restored later would be 0.
        m_spawnAnimatorSpeed = waiting->speed();
        AnimatorExtensions::PlayVitrelAnim(*waiting, StateHash("Spawn"), 0, 0.0f);
        waiting->SetSpeed(0.0f);
    }
    if (m_levelBrickData.PlaySpawnAnimation && !HasNoRandomSpawnDelay(Type()))
        co_yield Base::WaitForSeconds((Base::Random::Value() + 0.1f) / speed);

    // Fetched again because the scene object may have changed during the delay.
    Engine::Animator* animator = AnimatorRef();
    if (!animator) {
        EnableCollisions(true);
        co_return;
    }
    // A negative value means nothing has been saved. If the waiting step already saved the speed,
    // reading it here would store the halted 0 instead.
    if (m_spawnAnimatorSpeed < 0.0f) m_spawnAnimatorSpeed = animator->speed();
    // The general zoom-in sound stands in for kinds without an entrance sound of their own; those
    // with one played it before the delay.
    if (m_brickData.EntranceSound == Audio::AudioEventId{}) PlaySoundEvent(Audio::AudioEventId::IngameBrickZoomIn);
    float animTime = 0.0f;
    if (m_levelBrickData.PlaySpawnAnimation) {
        AnimatorExtensions::PlayVitrelAnim(*animator, StateHash("Spawn"), 0, 0.0f);
        animator->SetSpeed(speed);
        const auto clips = animator->GetCurrentAnimatorClipInfo(0);
        // The clip's real duration at the chosen speed: a 1.5 s clip at speed 3 takes 0.5 s. With
        // no clip it stays 0 and only spawnTime counts.
        if (!clips.empty() && clips.front().clip) animTime = clips.front().clip->length() / speed;
    } else {
        AnimatorExtensions::PlayVitrelAnim(*animator, StateHash("FastSpawn"), 0, 0.0f);
    }
    co_yield Base::WaitForSeconds(spawnTime);
    EnableCollisions(true);
    IsSpawnAnimPlayed = true;
    // With a 0.5 s animation and a spawnTime of 0.3 s, 0.2 s remain. If nothing remains, one frame
    // passes before the speed is restored.
    const float rest = animTime - spawnTime;
    if (rest > 0.0f)
        co_yield Base::WaitForSeconds(rest);
    else
        co_yield Base::NextFrame{};
    RestoreSpawnAnimatorSpeed();
}

void Brick::RestoreSpawnAnimatorSpeed() {
    // The scene object may have gone back to the pool meanwhile.
    if (m_spawnAnimatorSpeed < 0.0f) return;
    if (Engine::Animator* animator = AnimatorRef()) animator->SetSpeed(m_spawnAnimatorSpeed);
    // Marks the speed as given back, so the call from Destroy after a finished routine changes
    // nothing.
    m_spawnAnimatorSpeed = -1.0f;
}

// Returns true when the brick is dead after the hit and false when it stands. The player index is
// stored before the damage is dealt, so listeners to Damaged and KilledBy can already read it.
bool Brick::HitBrick(IDamageDealer* source) {
    if (IsIndestructible()) return false;
    if (auto* owner = dynamic_cast<Interface::IHavePlayerIndex*>(source)) m_playerIndex = owner->PlayerIndex();
    return SetDamage(CountDamageFrom(source), source);
}

// Chooses the modifier by the source's exact class; a source of another class uses the shockwave
// modifier if it says so, or else its plain amount. A null source gives 0. Shards and shard storms
// also play their hit sound here, so calling this is not a pure calculation.
float Brick::CountDamageFrom(IDamageDealer* source) {
    if (!source) return 0.0f;
    const float damage = static_cast<float>(source->DamageAmount());
    if (IsExactly<BallDefault>(source)) {
        float result = damage * m_damageModifierBall;
        const auto& ball = static_cast<const BallDefault&>(*source);
        if (Type() == BrickType::Node_Brick_020 && ball.IsDoubleBall()) {
            const Engine::Vector3 a = ball.FacingDirection();
            const Engine::Vector3 b = WorldPosition();
            const float lengths = a.magnitude() * b.magnitude();
            // Avoids dividing by zero when either vector has no length; the damage is halved in
            // that case.
            if (lengths < 1e-15f) {
                result *= 0.5f;
            } else {
                // Rounding can push the quotient just past 1, where acos gives NaN, hence the
                // clamp.
                const float cosine = std::clamp(Engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
                // Halves the damage when the ball's facing and the brick's position vector differ
                // by under 3 degrees. Facing (0, 1), a brick at (0.2, 5) is about 2.3 degrees off
                // and takes half; one at (0.5, 5) is about 5.7 degrees off and takes all of it.
                if (std::acos(cosine) * Engine::Mathf::Rad2Deg < 3.0f) result *= 0.5f;
            }
        }
        return result;
    }
    if (IsExactly<Bat>(source)) return damage * m_damageModifierPaddle;
    if (IsExactly<Shard>(source)) {
        if (m_brickData.ShardHitSound != Audio::AudioId{}) PlaySound(m_brickData.ShardHitSound);
        return damage * m_damageModifierShard;
    }
    if (IsExactly<ShardStorm>(source)) {
        PlaySound(Audio::AudioId::IngameBrickHitDamaged);
        return damage * m_damageModifierShardStorm;
    }
    if (source->DealsShockwaveDamage()) return damage * m_damageModifierShockwave;
    return damage;
}

bool Brick::SetDamage(float damage, IDamageDealer* source) {
    // A brick already dead but waiting for the end of the frame reports true without a second
    // round of events, score or statistics.
    if (!gameEntityMono() || m_currentHp <= 0.0f) return true;
    // The value is not held at zero: 5 points less 8 damage gives -3, and listeners receive it, so
    // tests for death use zero or less.
    SetCurrentHp(m_currentHp - damage);
    Damaged.Invoke(this, source, damage);
    const bool boss = IsBossBrick();
    if (m_currentHp > 0.0f) {
        if (m_brickData.DamageSound != Audio::AudioId{}) PlaySound(m_brickData.DamageSound);
        if (damage > 0.0f && boss) {
            // Hits that leave a boss alive pay in proportion to the pool for
            // the data's full hit points; data without hit points pays nothing.
            const double share = static_cast<double>(damage) / m_brickData.InitialHp * 49000.0;
            // 10 damage against 300 initial hit points is a share of 1633.33, cut to 1633 and paid
            // as 163300 points. The fraction lost stays in the pool for the killing hit.
            const int points = std::isfinite(share) ? 100 * static_cast<int>(share) : 0;
            TotalBossPointsLeft -= points;
            if (_scoreController) _scoreController->AddBossBrickScore(0, points);
        }
        return false;
    }
    // Pays the rest of the pool, so the total does not depend on how the earlier hits were
    // rounded.
    if (boss && _scoreController) _scoreController->AddBossBrickScore(0, TotalBossPointsLeft);
    if (m_brickData.SmashSoundEvent != Audio::AudioEventId{})
        PlaySoundEvent(m_brickData.SmashSoundEvent);
    else if (m_brickData.SmashSound != Audio::AudioId{})
        PlaySound(m_brickData.SmashSound);
    KilledBy.Invoke(this, source);
    // The brick lives on until the end of the frame, and its body must not take part in physics
    // during that time.
    if (Engine::Rigidbody2D* body = Rigidbody2D()) body->SetSimulated(false);
    // Runs before the destruction is scheduled, while IsLastBrick can still count this brick.
    UpdateStatisticOnDestroy(source);
    if (DestroyImmediate) TentaclePreDestroy();
    if (m_coroutineProvider) m_coroutineProvider->StartCoroutine(DestroyAtEndOfFrame());
    return true;
}

Base::Routine Brick::DestroyAtEndOfFrame() {
    // The routine holds the brick until the frame ends, so a controller
    // dropping its list meanwhile does not end it early.
    std::shared_ptr<GameEntity> self = shared_from_this();
    co_yield Base::WaitForEndOfFrame{};
    self->Destroy(true);
}

bool Brick::IsBossScoreType() const {
    switch (Type()) {
        case BrickType::Node_Brick_009:
        case BrickType::Node_Octopus_006:
        case BrickType::Node_BadBat_003:
        case BrickType::Node_BadBat_005:
        case BrickType::Node_Flower_001:
        case BrickType::Node_SteamBoss_004:
        case BrickType::Node_ClockBoss_001:
        case BrickType::Node_ElectricAvenue_001:
        case BrickType::Node_XenonMother_001:
        case BrickType::Node_FreezeBoss_004:
            return true;
        default:
            return false;
    }
}

// The kind alone is not enough: the level must be a boss level and the brick one of its
// objectives, so the same kind elsewhere pays no boss points.
bool Brick::IsBossBrick() const {
    return IsBossScoreType() && _levelController && _levelController->IsBossLevel() && m_brickData.IsLevelObjective;
}

// The player's score needs a source with a valid player index (-1 means none) and either fragments
// at death or a shielded bat as the killer. The counters below do not depend on that, and the
// total rises even for a null source.
void Brick::UpdateStatisticOnDestroy(IDamageDealer* source) {
    if (!_scoreController) return;
    if (auto* owner = dynamic_cast<Interface::IHavePlayerIndex*>(source)) {
        const bool shielded = IsExactly<Bat>(source) && static_cast<const Bat*>(source)->IsShielded();
        if (owner->PlayerIndex() != -1 && (SpawnFragmentsAtDeath || shielded))
            _scoreController->AddScore(owner->PlayerIndex(), m_brickData);
    }
    // The cast accepts every kind of ball, unlike the exact match used for shards.
    if (dynamic_cast<Ball*>(source)) _scoreController->IncrementStatistics(GameStatistics::Counted::BRICKS_DESTROYED_BY_BALL);
    if (source && IsExactly<Shard>(source))
        _scoreController->IncrementStatistics(GameStatistics::Counted::BRICKS_DESTROYED_BY_SHARDS);
    _scoreController->IncrementStatistics(GameStatistics::Counted::BRICKS_DESTROYED_TOTAL);
    if (IsLastBrick()) _scoreController->IncrementStatistics(GameStatistics::Counted::ENDLESS_BRICKS_CLEARED);
}

// Replaces all five damage modifiers together, so a caller has to fill in those it wants to keep.
// Hit points stay as they are.
void Brick::SetVulnerability(const VulnerabilityParams& params) {
    m_damageModifierBall = params.DamageModifierBall;
    m_damageModifierShard = params.DamageModifierShard;
    m_damageModifierShardStorm = params.DamageModifierShardStorm;
    m_damageModifierShockwave = params.DamageModifierShockwave;
    m_damageModifierPaddle = params.DamageModifierPaddle;
}

void Brick::AddForce(Engine::Vector3 direction) {
    Engine::Rigidbody2D* body = Rigidbody2D();
    if (!body) return;
    // Scales the push by the kind's gravity value: a magnitude of 100 gives 0.5, so a direction of
    // (2, 0) becomes a force of (1, 0). The z part is dropped.
    const float scale = static_cast<float>(m_brickData.GravityMagnitude) * 0.005f;
    body->AddForce(Engine::Vector2(direction.x * scale, direction.y * scale));
}

void Brick::PlaySound(Audio::AudioId id) {
    if (GameEntityMono* mono = gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController()) audio->Play(id, false, 1.0f);
}

void Brick::PlaySoundEvent(Audio::AudioEventId id) {
    if (GameEntityMono* mono = gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController()) audio->PlayEvent(id, false, 1.0f);
}

void Brick::UpdateTargetBrickStatistic() {
    if (_scoreController) _scoreController->IncrementStatistics(GameStatistics::Counted::TARGET_BRICKS_DESTROYED);
}

// A count of one means this brick itself is the one left, so it must still be in the controller's
// list when asked.
bool Brick::IsLastBrick() const { return m_bricksController && m_bricksController->SpawnedCount() == 1; }

void Brick::SetCurrentHp(float value) {
    // Listeners hear of real changes only; a hit that deals 0 damage raises Damaged but not
    // HPChanged.
    if (value == m_currentHp) return;
    m_currentHp = value;
    HPChanged.Invoke(this, value);
}

void Brick::SetCameraTrackingEnabled(bool value) {
    if (value == m_cameraTrackingEnabled) return;
    m_cameraTrackingEnabled = value;
    // Raised for a change in either direction, so a listener has to read the value passed with it.
    CameraTrackingDisabled.Invoke(this, value);
}

void Brick::Destroy(bool isIngame) {
    // A brick broken in the frame its level is torn down is destroyed by the
    // teardown first; its end-of-frame destruction then finds the level
    // controller gone and must touch nothing.
    if (IsDestroying()) return;
    if (_animateSpawnRoutine && m_coroutineProvider) m_coroutineProvider->StopCoroutineObj(_animateSpawnRoutine);
    _animateSpawnRoutine = {};
    // Stopped mid-way, the routine leaves the animator held or sped up: the
    // pooled object goes back with its own speed.
    RestoreSpawnAnimatorSpeed();
    // A brick taken apart at once leaves its controller's list, so a level
    // torn down in the frame it died never reaches it: its end-of-frame
    // destruction then comes after the level, which it must not touch.
    const bool levelGone = _levelController && m_levelAlive.expired();
    // The order of the tests matters: the level controller is asked whether the level has ended
    // only after levelGone has shown that it still exists. Without any level controller the rumble
    // starts.
    if (_rumbleController && !levelGone && !(_levelController && _levelController->IsLevelEnded()))
        _rumbleController->StartRumble(-1, RumblePattern::BallBrickCollision);
    GameEntity::Destroy(isIngame);
}

}  // namespace Vitrel::Gameplay
