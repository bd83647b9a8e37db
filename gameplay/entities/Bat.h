#pragma once
// The player's paddle: an animated rig more than a physics body. Its
// animation carries a node ("Turning") along the pit and the body follows
// that node every physics step. The bat arrives (a transition, then 2.5 s
// later collisions on and pit-up), is switched on when the level starts,
// can be frozen for a second by a hit, departs when the level is complete
// (pit-down, then the fly-away transition) and hosts the behaviours that
// steer it, launch, blow, shield and storm.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/IBatShield.h"
#include "gameplay/entities/IGameplayInput.h"
#include "shell/audio/AudioId.h"
#include "shell/frame/IUpdateProvider.h"

namespace Engine {
class Collider2D;
}

namespace Vitrel::Gameplay {

class PowerController;
class WorldProgressController;

class Bat final : public GameEntity, public IDamageDealer, public Interface::IHavePlayerIndex {
public:
    // Seconds a hit freezes the bat.
    static constexpr float FrozenTimerFull = 1.0f;
    // Animator layers.
    static constexpr int _baseAnimLayer = 0;
    static constexpr int _effectsAnimLayer = 1;
    static constexpr int _pitAnimLayer = 3;
    static constexpr int _transitionsLayer = 4;
    static constexpr int _shieldLayer = 5;
    static constexpr int _turnAnimLayer = 6;
    static constexpr int _shuffleLayer = 8;

    Bat(std::shared_ptr<BatsResources> resources, const LevelBatData& entry, Engine::Transform* parent,
        IGameplayInput* gameplayInput, Mirel::Common::IUpdateProvider* updateProvider,
        PowerController* powerController, int playerIndex, WorldProgressController* worldProgressController);

    // The generator the arrival draws its transition from, shared by every
    // bat and seeded from the clock; tests seed it.
    static void SeedRandom(uint32_t seed);

    int PlayerIndex() const override { return m_playerIndex; }
    int DamageAmount() const override { return 10; }
    Gameplay::PitType PitType() const { return m_pitType; }
    IGameplayInput* GameplayInput() const { return m_gameplayInput; }
    const std::shared_ptr<BatsResources>& Resources() const { return m_resources; }
    // The animated node the body follows, and the paddle's root.
    Engine::Transform* BatNode() const { return m_batNode.get(); }
    Engine::Transform* Root() const { return _paddleRoot.get(); }
    Engine::Collider2D* Collider2D() const;
    bool IsSpawnAnimPlayed() const { return m_isSpawnAnimPlayed; }
    // Whether the bat's shield behaviour reports it raised (false without one).
    bool IsShielded() const {
        auto shield = GetBehaviour<IBatShield>();
        return shield && shield->IsShielded();
    }

    // The physical body's world position, and that point in the space of
    // the bat object's parent.
    Engine::Vector3 WorldPosition() const override;
    Engine::Vector3 LocalPosition() const override;

    void Update() override;
    void ShowLevelComplete() override;
    void Destroy(bool isIngame) override;

    bool IsFrozen() const { return _frozenTimer > 0.0f; }
    // A brick or a bad ball hit the bat.
    void FreezePlayersPaddle();
    void DisableInput();
    // Ends the bat's running shard storm (a boss died).
    void CancelShardStorm();
    // Stops the arrival and departure, the behaviours and the collisions (a
    // boss's death sequence).
    void StopAutoLaunch();
    void OnCollisionWithBrick() { CollisionWithBrick.Invoke(); }
    void OnPowerLevelChanged(int playerIndex, float powerLevel);
    void OnLevelPreviewEnded();

    // Animations, each from its start on its layer, with its sound.
    void PlayAnimMovement(float normalizedTime);
    void PlayAnimTransition();
    void PlayAnimTransitionStart();
    void PlayAnimPrepareBallLaunch();
    void PlayAnimBallPrelaunchInterrupt();
    void PlayAnimBrickImpact();
    void PlayAnimBallLaunch();
    void PlayAnimBallReflect();
    void PlayAnimPitUp();
    void PlayAnimPitDown();
    void PlayAnimTurnRight();
    void PlayAnimTurnLeft();
    void PlayAnimShieldOn();
    void PlayAnimShieldOff();
    void PlayAnimShuffleForward(bool immediately);
    void PlayAnimShuffleBack(bool immediately);

    Base::Event<> CollisionWithBrick;
    // The arrival has ended: collisions on.
    Base::Event<Bat*> SpawnAnimPlayed;

    // Written by the bat control every physics step.
    Engine::Vector3 Velocity;
    // Set by a ball's prediction dot when the ball is heading for this bat;
    // cleared by the bat control.
    bool HitByFutureBall = false;

protected:
    void OnInitialised() override;

private:
    Base::Routine Arrival();
    Base::Routine Departure();
    void StopRoutines();
    void Play(int stateHash, int layer, float normalizedTime = 0.0f);
    void PlaySound(Audio::AudioId id, bool loop = false);
    void StopSound(Audio::AudioId id);
    bool IsBonusWorld() const;

    IGameplayInput* m_gameplayInput;
    Mirel::Common::IUpdateProvider* _updateProvider;
    PowerController* _powerController;
    std::shared_ptr<BatsResources> m_resources;
    Engine::Ref<Engine::Transform> m_batNode;
    Engine::Coroutine m_arrival;
    float _frozenTimer = -1.0f;
    bool m_isSpawnAnimPlayed = false;
    int _movementAnimation = 0;
    Engine::Ref<Engine::Transform> _paddleRoot;
    WorldProgressController* _worldProgressController;
    std::vector<Engine::Coroutine> m_routinesToStop;
    std::shared_ptr<IBatControl> _behaviourBatControl;
    bool m_levelCompleteShown = false;
    Gameplay::PitType m_pitType;
    int m_playerIndex;
    mutable Engine::Ref<Engine::Collider2D> m_collider2D;
    bool m_powerSubscribed = false;
};

}  // namespace Vitrel::Gameplay
