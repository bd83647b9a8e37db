#pragma once
// The bat's two air powers. While its player holds the vortex input the bat
// sucks balls, bricks, fragments and power-ups toward itself; while the
// player holds the gust input it blows them away. Equal inputs give the
// vortex. Balls are never braked: a push that would slow a ball is turned
// sideways, so the player steers balls rather than stopping them. The powers
// act once per physics step from the level's start until it completes, and
// not while the bat is stunned. The bat keeps its list of affected entities
// from the controllers' spawn and destroy events instead of scanning.
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/IAchievementsController.h"
#include "gameplay/entities/IGameplayInput.h"
#include "gameplay/entities/PerpendicularForce.h"

namespace Engine {
class Transform;
}
namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {
class Bat;
class GameEntity;
class GameEntityController;
class LevelController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourVortexGust final : public EntityBehaviour, public IVortexGust {
public:
    enum class VortexGustStatus : int { None = 0, Vortex = 1, Gust = 2 };

    // The largest push of either power: the single-precision value next
    // below 600.
    static constexpr float ForceMagMax = 599.99994f;
    // Distance (world units) over which the push falls to its base size.
    static constexpr float ForceFalloffModifier = 10.0f;
    // Inputs at or below this read as released.
    static constexpr float InputThreshold = 0.01f;

    // What one step's push is measured from, built fresh every physics step.
    struct GustVortexParams {
        GustVortexParams(Engine::Transform* paddleTransform, bool hasShardStorm, int playerNumber, float power,
                         float forceMagMax, float forceFalloffModifier, Engine::Vector3 paddleFacingDirection,
                         const Bat* paddleRigidbody)
            : PaddleTransform(paddleTransform),
              HasShardStorm(hasShardStorm),
              PlayerNumber(playerNumber),
              Power(power),
              ForceMagMax(forceMagMax),
              ForceFalloffModifier(forceFalloffModifier),
              PaddleFacingDirection(paddleFacingDirection),
              PaddleRigidbody(paddleRigidbody) {}
        Engine::Transform* PaddleTransform;
        bool HasShardStorm;
        int PlayerNumber;
        float Power;
        float ForceMagMax;
        float ForceFalloffModifier;
        Engine::Vector3 PaddleFacingDirection;
        const Bat* PaddleRigidbody;
    };

    // `controllers` is the level's controller list; the behaviour listens to
    // each for its entities. Null services are skipped.
    EntityBehaviourVortexGust(std::shared_ptr<Bat> bat, IGameplayInput* gameplayInput,
                              Mirel::Common::IUpdateProvider* updateProvider,
                              std::vector<GameEntityController*> controllers, LevelController* levelController,
                              WorldProgressController* worldProgressController,
                              IAchievementsController* achievementsController);

    // The push unchanged unless it would brake the body; then the same size
    // at right angles to the motion (entity code calls the free function).
    static Engine::Vector3 CalculatePerpendicularForce(const IRigidbody& body, Engine::Vector3 force) {
        return Gameplay::CalculatePerpendicularForce(body, force);
    }

    // Switches both powers off for `time` seconds of game time; a newer call
    // replaces a running one.
    void SetDisabled(float time) override;

    VortexGustStatus CurrentStatus() const { return m_currentStatus; }
    bool IsEnabled() const override { return m_isEnabled; }
    void SetIsEnabled(bool value) override { m_isEnabled = value; }
    // The bat the powers belong to.
    Gameplay::Bat& GetBat() const;
    // The entities the powers act on, in spawn order.
    const std::vector<std::shared_ptr<GameEntity>>& Affectables() const { return _affectables; }

    void Destroy() override;

private:
    void OnGustChanged(float value);
    void OnVortexChanged(float value);
    void OnEntitySpawned(const std::shared_ptr<GameEntity>& entity);
    void OnEntityRemoved(const std::shared_ptr<GameEntity>& entity, bool isIngame);
    void OnLevelStarted();
    void OnLevelCompleted(bool won);
    void OnFixedUpdate();
    void OnDisableEnded();
    // Starts the power's particles, looping sound and achievement event
    // when it was not already on, stopping the other power first.
    void UpdateEffects(VortexGustStatus status);
    void StopEffects();
    void Apply(VortexGustStatus status, float power);
    void ApplyVortexToObject(GameEntity& entity, const GustVortexParams& params) const;
    void ApplyGustToObject(GameEntity& entity, const GustVortexParams& params) const;

    VortexGustStatus m_currentStatus = VortexGustStatus::None;
    bool m_isEnabled = false;
    IGameplayInput* _gameplayInput;
    Mirel::Common::IUpdateProvider* _updateProvider;
    std::vector<GameEntityController*> _gameEntityControllers;
    LevelController* _levelController;
    std::vector<std::shared_ptr<GameEntity>> _affectables;
    float _vortexPower = 0.0f;
    float _gustPower = 0.0f;
    WorldProgressController* _worldProgressController;
    Base::CompositeDisposable _disposables;
    Engine::Coroutine m_disableRoutine;
    IAchievementsController* _achievementsController;
    bool m_levelStartedSubscribed = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
