#pragma once
// Moves one player's bat from that player's gameplay input. The bat does not
// slide freely: its movement animation carries the paddle along the pit from
// one end (normalised time 0) to the other (1). The control scrubs that
// animation's time from the input, then derives the bat's velocity from how
// far the bat actually went. The bat steps it once per physics step and
// switches it on when the level starts and off when input ends.
#include <memory>

#include "base/Disposable.h"
#include "base/Event.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/IGameplayInput.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Audio {
class IAudioController;
}

namespace Vitrel::Gameplay {
class Bat;
class GameplayConfig;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBatShardStorm;

class EntityBehaviourBatControl final : public EntityBehaviour, public IBatControl {
public:
    enum class State : int { Moving = 0, Stopped = 1 };

    EntityBehaviourBatControl(std::shared_ptr<Bat> bat, IGameplayInput* gameplayInput,
                              Mirel::Common::IUpdateProvider* updateProvider);

    // The level started: input is read from now on.
    void Activate() override;
    // Input ends; the state and its sound stay as they are.
    void Deactivate() override;
    void ManualUpdate() override;
    void Destroy() override;

    // The player's bat speed, slowed while a ball is on its way to the bat
    // unless the bat's shard storm is firing.
    float MoveSpeed();
    bool IsActive() const { return _isActivated; }
    State CurrentState() const { return _state; }

    // True on activation, false on deactivation.
    Base::Event<bool> Activated;

private:
    std::shared_ptr<const GameplayConfig> Config();
    bool IsShardStormActive() const;
    float PitSpeedFactor(const GameplayConfig& config) const;
    void MoveAlongPit(float direction, float dt);
    void SetState(State state);
    // The input component that runs along the bat's pit.
    float AlongPit(float x, float y) const;

    // Kept weakly: a tuning asset unloaded or replaced in the registry is
    // looked up again.
    std::weak_ptr<GameplayConfig> _gameplayConfig;
    Bat* _bat;
    IGameplayInput* _gameplayInput;
    Mirel::Common::IUpdateProvider* _updateProvider;
    float _moveDirectionMouseDelta = 0.0f;
    float _moveDirectionAnalogueAxis = 0.0f;
    Engine::Vector3 _oldPos;
    Base::Disposable _mouseDeltaInputDisposable;
    Base::Disposable _analogueInputDisposable;
    bool _isActivated = false;
    Audio::IAudioController* _audioController;
    State _state = State::Stopped;
    // Absent on bats of bonus levels.
    std::shared_ptr<EntityBehaviourBatShardStorm> _shardStormBeh;
    bool m_missingConfigLogged = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
