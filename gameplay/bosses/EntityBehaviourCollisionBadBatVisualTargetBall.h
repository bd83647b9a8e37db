#pragma once
// The second bad bat's weak point, which holds the boss's hit points. It
// opens with the bat's attacks (marker shown, balls hurt it fully, storm
// parts at a tenth) and closes when they end; every 10 points of damage
// from the player raise its state (halves to even), which the attack
// cycle follows. Its death in game ends the fight: the game's outro in the
// classic story mode, a shorter death elsewhere. While it lives the 2D
// solver's maximum angular correction is 8; it leaves 0.01.
#include <memory>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/EntityBehaviourType.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Audio {
class IAudioController;
}
namespace Vitrel::Gameplay {
class BallsController;
class BatsController;
class Brick;
class BricksController;
class EffectsController;
class EntityBehavioursFactory;
class FragmentsController;
class IDamageable;
class IDamageDealer;
class IDestroyable;
class LevelController;
class MovableCameras;
class WorldMono;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBadBat2BackingDeath;
class EntityBehaviourBadBatIdle;
class EntityBehaviourBadBatSpawnAttack;
class EntityBehaviourBlowUpInSlowmotion;
class EntityBehaviourSetTargetVisual;

class EntityBehaviourCollisionBadBatVisualTargetBall final : public EntityBehaviour {
public:
    static constexpr float DamagePerState = 10.0f;
    static constexpr float ForceStep = 20.0f;
    static constexpr float OpenStormModifier = 0.1f;
    static constexpr float LivingAngularCorrection = 8.0f;
    static constexpr float LeftAngularCorrection = 0.01f;
    static constexpr float ClearingSeconds = 4.0f;

    // Any service may be null; its step is then skipped.
    EntityBehaviourCollisionBadBatVisualTargetBall(
        std::shared_ptr<Brick> brick, WorldMono* worldMono, WorldProgressController* worldProgressController,
        MovableCameras* movableCameras, LevelController* levelController,
        std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory, Mirel::Common::IUpdateProvider* updateProvider,
        BatsController* batsContrtoller, BallsController* ballsController, BricksController* bricksController,
        FragmentsController* fragmentsController, EffectsController* effectsController,
        Audio::IAudioController* audioController);

    int State() const { return _currentState; }
    Base::Event<int> StateChanged;
    bool IsDying() const { return static_cast<bool>(m_death); }
    // The body's position in world-camera space at level start.
    Engine::Vector3 StartUpBadBatPosition() const { return _startUpBadBadPosition; }

    void Destroy() override;

private:
    void OnLevelStarted();
    void OnAttackStarted();
    void OnVulnerable() { OnAttackStarted(); }
    void OnAttackStopped();
    void OnAttackFreezed();
    void OnBrickDamaged(IDamageable* damageable, IDamageDealer* dealer, float amount);
    void OnPreDestroy(IDestroyable* destroyable, bool inGame);
    void Unsubscribe();
    void UnsubscribeFromAttack();

    // The two ends of the fight.
    Base::Routine DeathAnim();
    Base::Routine DeathAnimClassic();
    // The parts of both.
    void KillBodyAndBacking();
    void ShowFieldComplete();
    void CancelPlayerOneStorm();
    void BlowUp(EntityBehaviourType type, bool finishWhenSlowmoEnds);
    // Moves the boss and the player's bat into the background scene.
    void ConvertCoordinates();
    void SpawnParticles(Engine::Vector3 position, Engine::Vector3 rotation, EffectsResourceType type);
    Base::Routine OutroParticles(Engine::Vector3 position);

    int _currentState = 0;
    Engine::Vector3 _startUpBadBadPosition;
    Engine::Coroutine m_death;
    Engine::Coroutine m_particles;
    std::weak_ptr<EntityBehaviourBadBatIdle> _idleBehaviour;
    std::weak_ptr<EntityBehaviourSetTargetVisual> _visualTarget;
    std::weak_ptr<EntityBehaviourBadBatSpawnAttack> _badBatSpawnAttack;
    std::shared_ptr<EntityBehaviourBlowUpInSlowmotion> _slowMotionBehaviour;
    Base::Event<>::Handler m_finish;
    std::weak_ptr<EntityBehaviourBadBat2BackingDeath> _backingBehaviour;
    std::shared_ptr<Brick> _brick;
    WorldMono* _worldMono;
    WorldProgressController* _worldProgressController;
    MovableCameras* _movableCameras;
    LevelController* _levelController;
    std::shared_ptr<EntityBehavioursFactory> _entityBehavioursFactory;
    Mirel::Common::IUpdateProvider* _updateProvider;
    BatsController* _batsController;
    BallsController* _ballsController;
    BricksController* _bricksController;
    FragmentsController* _fragmentsController;
    EffectsController* _effectsController;
    Audio::IAudioController* _audioController;
    bool m_listening = true;
};

}  // namespace Vitrel::Gameplay::Behaviours
