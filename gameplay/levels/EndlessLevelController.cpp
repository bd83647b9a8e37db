/*
 * Runs an endless or time attack level, feeding in new brick layouts while the field empties.
 * Setup picks the end conditions and the first wave, then waits for the progress controller's
 * start event; OnGameplayStarted launches the multiplier decay task and the per-frame Update. Each
 * update advances brick speed, wave spawning and the power-up cycle, in which a marked target
 * brick drops a power-up that may become the current modifier for a limited time. Destroy undoes
 * the subscriptions and cancels the decay task, so it has to run before the services go away.
 */
#include "gameplay/levels/EndlessLevelController.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/data/KilnToVitrel.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/PowerupsController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/entities/effects/Node_Target_001_TargetFollower.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "gameplay/levels/LevelCreator.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/WorldMono.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Levels {

namespace {

// The world loops an endless run rotates through.
constexpr Audio::AudioId kEndlessTracks[] = {
    Audio::AudioId::MusicWorld01Music, Audio::AudioId::MusicWorld02Music, Audio::AudioId::MusicWorld03Music,
    Audio::AudioId::MusicWorld04Music, Audio::AudioId::MusicWorld05Music, Audio::AudioId::MusicWorld06Music,
    Audio::AudioId::MusicWorld07Music, Audio::AudioId::MusicWorld08Music, Audio::AudioId::MusicWorld09Music,
    Audio::AudioId::MusicWorld10Music,
};
// Taken from the array itself, so a track added to the list joins the rotation without another
// change.
constexpr int kEndlessTrackCount = static_cast<int>(sizeof(kEndlessTracks) / sizeof(kEndlessTracks[0]));

// How long the multiplier holds before it drops by one: the higher it is,
// the faster it falls.
int DecayMilliseconds(int multiplier) {
    // The limits belong to the faster step: 19 holds for 5 seconds, 20 for 1 second, 30 for half a
    // second.
    if (multiplier < 20) return 5000;
    if (multiplier < 30) return 1000;
    return 500;
}

}  // namespace

EndlessLevelController::EndlessLevelController(std::shared_ptr<const EndlessWaves> endlessWaves,
                                               const LevelServices& services, Gameplay::GameMode gameMode)
    : Levels::LevelController(services), m_endlessWaves(std::move(endlessWaves)), m_gameMode(gameMode) {
    // The controllers must exist before Setup, which adds goals to one of them straight away.
    CreateControllers();
    Setup();
}

// The qualified name makes it plain that this class's Destroy runs: during destruction a virtual
// call would not reach a derived override anyway.
EndlessLevelController::~EndlessLevelController() { EndlessLevelController::Destroy(); }

void EndlessLevelController::Setup() {
    // Goals: the run ends when nothing is left to play (and in time attack
    // also when the clock runs out); an endless run is completed, not failed.
    LevelEndController* goals = LevelGoalsController();
    if (GameModeExtensions::IsEndless(m_gameMode)) {
        goals->AddGoal(std::make_shared<LevelGoalLivesData>());
    } else {
        goals->AddGoal(std::make_shared<LevelGoalTimeData>(kTimeAttackSeconds));
        goals->AddGoal(std::make_shared<LevelGoalLivesData>());
        // Either goal ends the run: the clock running out or the last life. With the flag left on,
        // both would have to be met.
        goals->NeedToCompleteAllConditions = false;
    }

    if (!m_endlessWaves) throw Base::ArgumentNullException("An endless level needs its waves");
    // m_endlessWave is the wave's entry, with its set number and brick threshold; m_newEndlessWave
    // is the level layout that will be spawned next.
    m_endlessWave = m_endlessWaves->GetNextEndlessWave(0);
    m_newEndlessWave = LevelAt(m_endlessWave->GetBrickSetID());
    m_minBricks = m_endlessWave->MinBricks();

    if (Gameplay::WorldProgressController* progress = Services().ProgressController) {
        // Subscribing comes last in Setup. If a missing wave list or world throws above, the
        // constructor fails and no handler is left pointing to a half-built object.
        progress->LevelStarted.Add(Base::Action(this, &EndlessLevelController::OnGameplayStarted));
        m_startedSubscribed = true;
    }
}

const std::shared_ptr<LevelData>& EndlessLevelController::LevelAt(int index) const {
    const Gameplay::WorldData* world = Services().WorldData;
    if (!world) throw Base::ArgumentNullException("An endless level needs its world's levels");
    return world->Level(index);
}

Gameplay::PitType EndlessLevelController::PitType() const {
    return GameModeExtensions::IsSingle(m_gameMode) ? Gameplay::PitType::Node_Pit_002 : Gameplay::PitType::Node_Pit_006;
}

Audio::AudioId EndlessLevelController::Music() const {
    // Drawn anew on each call, so two calls in the same run can give different tracks.
    return kEndlessTracks[Base::Random::Range(0, kEndlessTrackCount)];
}

void EndlessLevelController::OnGameplayStarted() {
    // The source is kept in a member so that Destroy can cancel the task later; the task itself
    // holds only the token.
    m_decayCancellation = std::make_unique<Base::CancellationTokenSource>();
    m_decayTask = MultiplierDecay(m_decayCancellation->Token());
    // One start per level: the handler removes itself, and clearing the flag keeps Destroy from
    // removing it again.
    if (m_startedSubscribed) {
        Services().ProgressController->LevelStarted.Remove(
            Base::Action(this, &EndlessLevelController::OnGameplayStarted));
        m_startedSubscribed = false;
    }
    Gameplay::WorldMono* world = Services().WorldMono;
    Gameplay::WorldVisual* visual = world ? world->WorldVisual() : nullptr;
    Engine::Animator* animator = visual ? visual->GetComponent<Engine::Animator>() : nullptr;
    // The animation is decoration. Without an animator the error is logged and the run goes on.
    if (animator) {
        animator->Play("Animation_Endless");
        Engine::Debug::Log("Play anim endless+++++++++++++++++");
    } else {
        Engine::Debug::LogError("No animator on endless world");
    }
    // Sets the speed for the current step before the first update, since SpeedUp writes it only
    // when a step is passed.
    m_endlessBrickSpeed = static_cast<float>(m_endlessBrickSpeedIndex) * kEndlessBrickSpeedupFactor;
    if (Services().UpdateProvider && !m_updateSubscribed) {
        Services().UpdateProvider->SubscribeUpdate(Base::Action(this, &EndlessLevelController::Update));
        m_updateSubscribed = true;
    }
}

void EndlessLevelController::Update() {
    // Frames before the start or after the end change nothing, so the speed, spawn and power-up
    // clocks count playing time only.
    if (!IsLevelStarted() || IsLevelEnded() || m_destroyed) return;
    const float dt = Engine::Time::deltaTime();
    SpeedUp(dt);
    SpawnWave(dt);
    TickPowerUps(dt);
}

const EndlessLevelController::SpeedTimes& EndlessLevelController::SpeedTable() const {
    // Two choices, endless or time attack and single or co-op, select one of four tables.
    const bool timeAttack = !GameModeExtensions::IsEndless(m_gameMode);
    if (GameModeExtensions::IsSingle(m_gameMode)) return timeAttack ? kTimeAttackBrickSpeedTimes : kEndlessBrickSpeedTimes;
    return timeAttack ? kTimeAttackCoopBrickSpeedTimes : kEndlessCoopBrickSpeedTimes;
}

void EndlessLevelController::SpeedUp(float dt) {
    // The last step is 13 (6.5): the table's 14th entry is never reached.
    if (m_endlessBrickSpeedIndex > kEndlessBrickSpeedTimesLength - 2) return;
    m_endlessBrickSpeedTimer += dt;
    // The timer is not reset after a step, so the table entries are total playing times and not
    // the length of each step. With entries of 10 and 25, for example, the steps come after 10 and
    // 25 seconds. At most one step is taken per frame.
    if (m_endlessBrickSpeedTimer > SpeedTable()[static_cast<size_t>(m_endlessBrickSpeedIndex)]) {
        ++m_endlessBrickSpeedIndex;
        m_endlessBrickSpeed = std::min(static_cast<float>(m_endlessBrickSpeedIndex) * kEndlessBrickSpeedupFactor,
                                       kEndlessBrickMaxSpeed);
    }
}

void EndlessLevelController::SpawnWave(float dt) {
    // Counts down even while the field is too full, so the wait may already be over when enough
    // bricks are gone.
    m_spawnTimeout -= dt;
    Gameplay::LevelEntitiesController* entities = LevelEntitiesController();
    LevelCreator* creator = Services().LevelCreator;
    if (!entities || !creator || !creator->EntitiesFactory() || !m_newEndlessWave) return;
    // Both must hold: no more than the wave's minimum of bricks left, and the pause since the last
    // spawn over.
    if (entities->BricksController().SpawnedCount() > m_minBricks || m_spawnTimeout > 0.0f) return;
    // A blocked zone only postpones the wave. Nothing has been changed yet, so the same layout is
    // tried again in the next frame.
    if (!ClearZoneIsFree(*m_newEndlessWave)) return;

    creator->CreateLevelObjects(*m_newEndlessWave, *this, *creator->EntitiesFactory(), false);
    m_spawnTimeout = kSpawnTimeout;
    // The layout after the one just added; the world's last level when the
    // wave names a set beyond the list.
    const int last = Services().WorldData->LevelCount() - 1;
    // This must read the set number before m_endlessWave moves on below. With levels 0 to 20, set
    // 4 leads to level 5 and set 20 stays at level 20. The world data needs no null check here, as
    // LevelAt would have thrown in Setup.
    m_newEndlessWave = LevelAt(std::clamp(m_endlessWave->GetBrickSetID() + 1, 0, last));
    ++m_endlessWaveIndex;
    // Setup took wave 0, so the first spawn moves on to wave 1. The brick threshold is refreshed
    // with it, to match the wave now waiting.
    m_endlessWave = m_endlessWaves->GetNextEndlessWave(m_endlessWaveIndex);
    m_minBricks = m_endlessWave->MinBricks();
}

bool EndlessLevelController::ClearZoneIsFree(const LevelData& layout) const {
    const int layer = Engine::PhysicsLayers::NameToLayer("GameplayBricks");
    // Without the layer there is nothing to test against, and a negative shift would be undefined.
    // The zone then counts as free, so waves keep coming.
    if (layer < 0) return true;
    const Engine::Vector2 a = KilnToVitrel::KilnToVitrelCoords(layout.ClearZoneStart);
    const Engine::Vector2 b = KilnToVitrel::KilnToVitrelCoords(layout.ClearZoneEnd);
    // The mask has one bit set, so only colliders on that layer can block the wave: layer 9 gives
    // 1 << 9 = 512.
    return Engine::Physics2D::OverlapArea(a, b, 1 << layer) == nullptr;
}

void EndlessLevelController::TickPowerUps(float dt) {
    Gameplay::LevelEntitiesController* entities = LevelEntitiesController();
    const bool powerupOnField = entities && entities->PowerupsController().SpawnedCount() > 0;
    // The delay runs only when the cycle is idle: no marked brick, no power-up on the field and no
    // active modifier. While a target waits to be hit or a power-up is still on the field, neither
    // timer moves.
    if (m_target.expired() && !powerupOnField && !m_currentPowerupType) {
        m_powerUpDelayTimer -= dt;
        if (m_powerUpDelayTimer <= 0.0f) {
            FindNewTarget();
            // Refilled whether or not a target was found, so a failed search is repeated after a
            // full delay and not in every frame.
            m_powerUpDelayTimer = kPowerUpDelayTimerFull;
        }
    } else if (m_currentPowerupType) {
        m_powerUpTimer -= dt;
        if (m_powerUpTimer <= 0.0f) {
            // An empty value ends the modifier and lets the delay for the next target start.
            SetCurrentModifier(std::nullopt);
            m_powerUpTimer = kPowerUpTimerFull;
        }
    }
}

void EndlessLevelController::FindNewTarget() {
    Gameplay::LevelEntitiesController* entities = LevelEntitiesController();
    if (!entities || !m_target.expired()) return;
    const std::vector<std::shared_ptr<GameEntity>> bricks = entities->BricksController().SpawnedReadonly();
    if (bricks.empty()) return;
    const int count = static_cast<int>(bricks.size());
    // Starts at a random brick and walks on with wrap-around, so each brick is looked at once at
    // most. With 5 bricks and a start of 3 the order is 3, 4, 0, 1, 2. If any brick qualifies, it
    // is found.
    const int start = Base::Random::Range(0, count);
    std::shared_ptr<Brick> found;
    for (int step = 0; step < count && !found; ++step) {
        const auto& entity = bricks[static_cast<size_t>((start + step) % count)];
        // A target must be breakable and count towards the level. If the entity passes but is not
        // a Brick, the cast gives null and the search goes on.
        if (entity && !entity->IsIndestructible() && entity->IsLevelObjective())
            found = std::dynamic_pointer_cast<Brick>(entity);
    }
    if (!found) return;

    // Held weakly: marking a brick does not keep it alive, and a brick that is gone reads as no
    // target.
    m_target = found;
    if (Gameplay::EffectsController* effects = Services().ParticlesController) {
        if (Engine::GameObject* marker = effects->SpawnEndlessModeTarget(found->WorldPosition(), {1, 0, 0})) {
            auto* follower = marker->GetComponent<Node_Target_001_TargetFollower>();
            // Added only if the marker has none, so one marker never carries two followers.
            if (!follower) follower = marker->AddComponent<Node_Target_001_TargetFollower>();
            follower->Init(found);
        }
    }
    // Listen first: a target whose power-up cannot be built is still a
    // target, and must still be forgotten when it goes.
    found->AddDestroyed({this, &EndlessLevelController::OnTargetDestroyed});
    if (LevelCreator* creator = Services().LevelCreator; creator && creator->EntityBehavioursFactory()) {
        try {
            creator->EntityBehavioursFactory()->AddBehaviour(found, EntityBehaviourType::SpawnPowerupOnDestroy, {});
        } catch (const Base::ArgumentException& e) {
            Engine::Debug::LogError("The target brick drops no power-up: " + e.Message());
        }
    }
}

void EndlessLevelController::OnTargetDestroyed(IDestroyable* entity, bool) {
    // The statistic counts only when the destroyed entity is the current target. The target is
    // forgotten in either case, which lets the next delay start.
    if (auto target = m_target.lock(); target && target.get() == entity) target->UpdateTargetBrickStatistic();
    ForgetTarget();
}

void EndlessLevelController::ForgetTarget() {
    // If the brick is already gone the lock fails and there is nothing to unsubscribe from.
    if (auto target = m_target.lock()) target->RemoveDestroyed({this, &EndlessLevelController::OnTargetDestroyed});
    m_target.reset();
}

int EndlessLevelController::BallsInPlay() const {
    const Gameplay::LevelEntitiesController* entities = LevelEntitiesController();
    return entities ? entities->BallsController().SpawnedCount() : 0;
}

void EndlessLevelController::SetCurrentModifier(std::optional<PowerupType> powerupType) {
    IScoreController* score = Services().ScoreController;
    // The multiplier power-up's addition lasts only while it is the modifier.
    if (m_currentPowerupType == PowerupType::Node_PUMultiplier_001 && score)
        score->AddToScoreMultiplier(-m_lastScoreMultiplierAddition, static_cast<float>(BallsInPlay()));
    if (powerupType == m_currentPowerupType) return;
    // These two types leave changed balls behind, so the balls go back to their defaults when the
    // modifier ends or is replaced.
    if (m_currentPowerupType == PowerupType::Node_PUUltimate_001 ||
        m_currentPowerupType == PowerupType::Node_PUSharded_001) {
        if (Gameplay::LevelEntitiesController* entities = LevelEntitiesController())
            entities->BallsController().MakeDefaults();
    }
    // Stored before the event is raised, so a handler that calls back into this method with the
    // same type returns early.
    m_currentPowerupType = powerupType;
    CurrentPowerupTypeChanged.Invoke(powerupType);
}

void EndlessLevelController::AddScoreMultiplierPowerup() {
    IScoreController* score = Services().ScoreController;
    if (!score) return;
    const int multiplier = score->GetMultiplyer();
    const int balls = BallsInPlay();
    // Only the multiplier itself is remembered for the later withdrawal, not the bonus. With 2
    // balls at multiplier 2, the addition is 2 + 1 and gives 5; taking back 2 leaves 3. At
    // multiplier 3 with 2 balls there is no bonus: 3 becomes 6 and later 3 again.
    m_lastScoreMultiplierAddition = static_cast<float>(multiplier);
    const float bonus = multiplier == balls ? 1.0f : 0.0f;
    score->AddToScoreMultiplier(static_cast<float>(multiplier) + bonus, static_cast<float>(balls));
}

Base::Task<void> EndlessLevelController::MultiplierDecay(Base::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            IScoreController* score = Services().ScoreController;
            const int multiplier = score ? score->GetMultiplyer() : 0;
            if (score && multiplier > BallsInPlay()) {
                // The wait is chosen from the multiplier read before it. At 21 with one ball, the
                // drops to 20 and then 19 take 1 second each, and from there each takes 5 seconds.
                co_await Base::Task<>::Delay(DecayMilliseconds(multiplier), token);
                // The balls are counted again after the wait, as some may have been lost or added,
                // so the floor is the current one.
                score->AddToScoreMultiplier(-1.0f, static_cast<float>(BallsInPlay()));
            } else {
                // Nothing to lower: yield until the next frame. Without this await the loop would
                // spin and block the game.
                co_await Base::Task<>::WaitForEndOfFrame(token);
            }
        }
    } catch (const Base::OperationCanceledException&) {
        // Destroy cancelled it: the level is gone.
    }
}

void EndlessLevelController::Destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    if (m_startedSubscribed && Services().ProgressController)
        Services().ProgressController->LevelStarted.Remove(
            Base::Action(this, &EndlessLevelController::OnGameplayStarted));
    m_startedSubscribed = false;
    if (m_updateSubscribed && Services().UpdateProvider)
        Services().UpdateProvider->UnsubscribeUpdate(Base::Action(this, &EndlessLevelController::Update));
    m_updateSubscribed = false;
    // Done before the base class tears down, so the target brick no longer calls back into this
    // level if it is destroyed from here on.
    ForgetTarget();
    Levels::LevelController::Destroy();
    // Cancelling makes the pending wait in MultiplierDecay throw, which ends its loop. The source
    // is null when the gameplay never started.
    if (m_decayCancellation) m_decayCancellation->Cancel();
}

}  // namespace Vitrel::Gameplay::Levels
