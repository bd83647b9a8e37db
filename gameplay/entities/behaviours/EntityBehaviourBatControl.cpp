/*
 * Input handlers only store numbers: mouse deltas add up, while the axis keeps its latest value.
 * Each ManualUpdate combines them into one signed direction, moves the animation time by it,
 * measures how far the bat went and hands that velocity to the bat and its body. Activate has to
 * come first, since it subscribes the handlers and sets the position the first velocity is
 * measured from. Switching between moving and stopped also starts and stops the movement sound.
 */
#include "gameplay/entities/behaviours/EntityBehaviourBatControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ConfigManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/GameplayConfig.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/IGameplayInput.h"
#include "gameplay/entities/Pit.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShardStorm.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {

// In world units per second. It caps only the velocity reported to others, not how far the paddle
// travels.
constexpr float kMaxVelocity = 100.0f;

// Below this the input counts as none (eight times the smallest float, so
// only an exact zero or a denormal crumb is "no input").
constexpr float kNoInput = 8.0f * std::numeric_limits<float>::denorm_min();

}  // namespace

// The bat must not be null, as the initialisers read through it. The shard storm is looked up only
// here, so one attached to the bat later would not lift the slowdown in MoveSpeed.
EntityBehaviourBatControl::EntityBehaviourBatControl(std::shared_ptr<Bat> bat, IGameplayInput* gameplayInput,
                                                     Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(bat),
      _bat(bat.get()),
      _gameplayInput(gameplayInput),
      _updateProvider(updateProvider),
      _audioController(bat->gameEntityMono() ? bat->gameEntityMono()->AudioController() : nullptr),
      _shardStormBeh(bat->GetBehaviour<EntityBehaviourBatShardStorm>()) {}

void EntityBehaviourBatControl::Activate() {
    // Without this the first step would count any move made before activation as velocity.
    _oldPos = _bat->WorldPosition();
    if (_gameplayInput) {
        // Assigning a handle disposes the one it replaces, so a second
        // activation does not subscribe twice.
        _mouseDeltaInputDisposable = _gameplayInput->InputMouseDelta().Subscribe(
            [this](const Engine::Vector2& delta) { _moveDirectionMouseDelta += AlongPit(delta.x, delta.y); });
        _analogueInputDisposable = _gameplayInput->InputAxis().Subscribe(
            [this](const Engine::Vector2& axis) { _moveDirectionAnalogueAxis = AlongPit(axis.x, axis.y); });
    }
    _isActivated = true;
    Activated.Invoke(true);
}

void EntityBehaviourBatControl::Deactivate() {
    _isActivated = false;
    _mouseDeltaInputDisposable.Dispose();
    _analogueInputDisposable.Dispose();
    Activated.Invoke(false);
}

float EntityBehaviourBatControl::AlongPit(float x, float y) const {
    return PitTypeExtensions::IsHorizontal(_bat->PitType()) ? y : x;
}

void EntityBehaviourBatControl::ManualUpdate() {
    if (!_isActivated) {
        // Drops deltas that arrived between the last step and deactivation, so they do not move
        // the bat when it is switched on again.
        _moveDirectionMouseDelta = 0.0f;
        return;
    }
    const float dt = Engine::Time::deltaTime();
    // A bat turned upside down inverts its input.
    Engine::Transform* self = _bat->TransformRef();
    // This is a factor rather than a bare sign: 1 upright, -1 upside down, and 0.5 for a bat
    // tilted by 60 degrees, which halves the input.
    const float up = self ? self->up().y : 1.0f;
    const float direction = up * (_moveDirectionMouseDelta + _moveDirectionAnalogueAxis);
    if (std::fabs(direction) < kNoInput) {
        SetState(State::Stopped);
    } else {
        SetState(State::Moving);
        MoveAlongPit(direction, dt);
    }

    // The velocity is what the bat actually moved, whoever moved it.
    const Engine::Vector3 position = _bat->WorldPosition();
    // A zero time step gives zero velocity instead of a division by zero. Moving 3 units in 0.02 s
    // gives 150, which the next line shortens to 100 in the same direction.
    Engine::Vector3 velocity = dt > 0.0f ? (position - _oldPos) / dt : Engine::Vector3();
    if (velocity.sqrMagnitude() > kMaxVelocity * kMaxVelocity) velocity = velocity.normalized() * kMaxVelocity;
    _bat->Velocity = velocity;

    // The body is placed from the animated node every step; its velocity only
    // tells contacts which way the bat is going.
    if (Engine::Rigidbody2D* body = _bat->Rigidbody2D()) {
        body->SetAngularVelocity(0.0f);
        const Engine::Vector3 unit = velocity.normalized();
        body->SetVelocity(Engine::Vector2(unit.x, unit.y) * 0.01f);
    }

    _oldPos = position;
    // Only the mouse sum is cleared. The axis value stays, so a held stick keeps moving the bat
    // without new events.
    _moveDirectionMouseDelta = 0.0f;
}

void EntityBehaviourBatControl::MoveAlongPit(float direction, float dt) {
    if (_bat->IsFrozen()) return;
    Engine::Animator* animator = _bat->AnimatorRef();
    if (!animator) return;
    // MoveSpeed reads HitByFutureBall, so it must run before the flag is cleared below; each
    // setting of the flag thus slows a single moving step.
    const float speed = MoveSpeed() * PitSpeedFactor(*Config());
    _bat->HitByFutureBall = false;
    const float current = animator->GetCurrentAnimatorStateInfo(Bat::_baseAnimLayer).normalizedTime;
    // With a speed of 0.5, direction 1 and a step of 0.02 s, time 0.4 becomes 0.41. The clamp
    // holds the paddle at the pit's ends: 0.995 would give 1.005 and stays at 1.
    _bat->PlayAnimMovement(std::clamp(current + speed * direction * dt, 0.0f, 1.0f));
}

float EntityBehaviourBatControl::PitSpeedFactor(const GameplayConfig& config) const {
    const int player = _bat->PlayerIndex();
    switch (_bat->PitType()) {
        case PitType::Node_Pit_001:
            return config.GetHorizontalFinalSpeed(player);
        case PitType::Node_Pit_002:
        case PitType::Node_Pit_006:
            return config.GetVerticalFinalSpeed(player);
        case PitType::Node_Pit_003:
        case PitType::Node_Pit_004:
            return config.GetCircleFinalSpeed(player);
    }
    // Pit types not listed above leave the bat's speed unscaled.
    return 1.0f;
}

float EntityBehaviourBatControl::MoveSpeed() {
    const std::shared_ptr<const GameplayConfig> config = Config();
    const int player = _bat->PlayerIndex();
    float speed = config->BatMoveSpeed(player);
    if (_bat->HitByFutureBall && !IsShardStormActive()) speed *= config->BallAlignmentSpeedFactor(player);
    return speed;
}

bool EntityBehaviourBatControl::IsShardStormActive() const {
    // The shared pointer keeps the storm object alive after its destruction, so a null check alone
    // is not enough.
    return _shardStormBeh && !_shardStormBeh->IsDestroyed() && _shardStormBeh->IsStorming();
}

// Never returns null, so callers dereference the result directly. The returned pointer also keeps
// the asset alive while they use it.
std::shared_ptr<const GameplayConfig> EntityBehaviourBatControl::Config() {
    std::shared_ptr<const GameplayConfig> config = _gameplayConfig.lock();
    if (!config) {
        std::shared_ptr<GameplayConfig> found = Corvane::Core::ConfigManager::Instance()->GetConfig<GameplayConfig>();
        _gameplayConfig = found;
        config = std::move(found);
    }
    if (config) return config;
    // Without the tuning asset the bat still steers, with the class defaults.
    if (!m_missingConfigLogged) {
        Engine::Debug::LogWarning("No GameplayConfig in the configuration registry: the bat steers with defaults");
        m_missingConfigLogged = true;
    }
    static const std::shared_ptr<const GameplayConfig> s_defaults = std::make_shared<const GameplayConfig>();
    return s_defaults;
}

void EntityBehaviourBatControl::SetState(State state) {
    // Sound calls happen only on a change; otherwise every step of a moving bat would call Play
    // again.
    if (state == _state) return;
    if (_audioController) {
        if (state == State::Stopped)
            _audioController->Stop(Audio::AudioId::IngameBATMOVE, 0.0f);
        else
            _audioController->Play(Audio::AudioId::IngameBATMOVE, true, 1.0f);
    }
    _state = state;
}

void EntityBehaviourBatControl::Destroy() {
    _mouseDeltaInputDisposable.Dispose();
    _analogueInputDisposable.Dispose();
    // The movement loop would otherwise outlive its bat: a new bat starts
    // stopped and never stops it.
    SetState(State::Stopped);
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
