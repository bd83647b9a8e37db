#pragma once
// The world scene's root component. It owns the cameras of play (the
// gameplay camera on the playfield, the world camera of the world's visuals
// and the fake world camera used while flying between levels), the level
// background and its broken-wall version, the ambient and transition
// particles and the camera mover with its shaker.
//
//   world->SetProperties(worldData.WorldVisual(), &hub);
//   float distance = world->SetCameras(levelBounds);
//   co_yield world->PlayAnimForLevel(index, wall, bonus, skip, &level, wallPos, wallForward);
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderMath.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Ease.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/MovableCameras.h"
#include "gameplay/levels/AHUDMain.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Audio {
class AudioControllerProvider;
}

namespace Vitrel::Gameplay {

class Bat;
class BonusLevelEffect;
class EffectsController;
class LevelController;
class LevelData;
class TransitionParticles;
class WallMatSetter;
class WorldVisual;

class WorldMono : public Engine::Cloneable<WorldMono> {
public:
    using VitreledWallsSerializableDictionary = std::map<WallType, std::shared_ptr<Engine::Template>>;

    // tan(10 degrees): half the gameplay camera's vertical field of view of 20.
    static constexpr float kHalfFovTangent = 0.17632698f;
    static constexpr float kCameraOffsetX = 31.5f;
    // Seconds from a bat's spawn animation's end to the wall's ignition.
    static constexpr float kIgniteDelay = 0.2f;

    struct PositionDirection {
        Engine::Vector3 position;
        Engine::Vector3 direction;
    };
    struct PositionRotation {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };

    WorldMono() = default;
    // A copy owns nothing of the original's run-time state.
    WorldMono(const WorldMono& other);

    static void RegisterContentType();

    // Builds the world visual under this object, the camera mover over the
    // gameplay and world cameras, and switches the colour set of the world.
    void SetProperties(const std::shared_ptr<Engine::Template>& worldVisualTemplate,
                       Mirel::Common::IUpdateProvider* updateProvider);
    // Fits the gameplay camera to the level bounds (gameplay coordinates) and
    // answers its distance from the playfield.
    float SetCameras(const Engine::Bounds& levelBounds);
    // The level transition: flies the world cameras to the level's state,
    // places the level's background at the wall, and lets the ambient
    // particles in once the flight is over. `levelData` is not read.
    Base::Routine PlayAnimForLevel(int levelIndex, WallType wallType, bool isBonusLevel, bool skipAnimation,
                                   const LevelData* levelData, Engine::Vector3 position, Engine::Vector3 direction);
    // The level's objects exist: the wall ignites as each active bat's
    // spawn animation ends, a classic bonus level switches to the bonus
    // colour set, and the cameras follow the level's entities.
    void LevelCreated(LevelController* levelController);
    // Unhooks the bats, forgets the level controller and stops the cameras
    // following the level.
    void LevelCleared();
    // Swaps the level background for its broken-wall version.
    void ReplaceBackgroundToVitreled(bool playSound);
    // Moves a level root into the fake world, seen mirrored.
    void MoveToFakeWorld(Engine::Transform* target);
    // A bat's spawn animation ended: the wall ignites a moment later.
    void OnBatSpawnAnimPlayed(Bat* bat);

    PositionDirection ConvertGameplayToWorldCoords(Engine::Vector3 position, Engine::Vector3 direction) const;
    PositionRotation ConvertGameplayToWorldCoords(Engine::Vector3 position, Engine::Quaternion rotation) const;
    PositionDirection ConvertGameplayToFakeWorldCoords(Engine::Vector3 position, Engine::Vector3 direction) const;

    void OnDestroy() override;

    Base::Event<> PrespawnTime;

    // Authored properties.
    Engine::Camera* GameplayCamera() const { return m_gameplayCamera.get(); }
    void SetGameplayCamera(Engine::Camera* camera) { m_gameplayCamera = camera; }
    Engine::Transform* BallRetrievalPoint() const { return m_ballRetrievalPoint.get(); }
    void SetBallRetrievalPoint(Engine::Transform* point) { m_ballRetrievalPoint = point; }
    UI::AHUDMain* HUDMain() const { return m_hudMain.get(); }
    void SetHUDMain(UI::AHUDMain* hud) { m_hudMain = hud; }
    float TransitionWorldCameraFov() const { return m_transitionWorldCameraFov; }
    void SetTransitionWorldCameraFov(float fov) { m_transitionWorldCameraFov = fov; }
    float TransitionGameplayCameraFov() const { return m_transitionGameplayCameraFov; }
    void SetTransitionGameplayCameraFov(float fov) { m_transitionGameplayCameraFov = fov; }
    Engine::Ease TransitionOutEaseMode() const { return m_transitionOutEaseMode; }
    void SetTransitionOutEaseMode(Engine::Ease ease) { m_transitionOutEaseMode = ease; }
    float TransitionOutDuration() const { return m_transitionOutDuration; }
    void SetTransitionOutDuration(float seconds) { m_transitionOutDuration = seconds; }
    float TransitionBackDuration() const { return m_transitionBackDuration; }
    void SetTransitionBackDuration(float seconds) { m_transitionBackDuration = seconds; }

    // Run-time properties.
    Gameplay::WorldVisual* WorldVisual() const { return m_worldVisual.get(); }
    Engine::Animator* WorldCameraAnimator() const { return m_worldCameraAnimator.get(); }
    Engine::Animator* FakeWorldCameraAnimator() const { return m_fakeWorldCameraAnimator.get(); }
    EffectsController* ParticlesController() const { return m_particlesController; }
    void SetParticlesController(EffectsController* controller) { m_particlesController = controller; }
    Engine::GameObject* AmbientParticles() const { return m_ambientParticles.get(); }
    Gameplay::MovableCameras* MovableCameras() const { return m_movableCameras.get(); }
    const std::vector<Engine::Ref<WallMatSetter>>& LevelBackground() const { return m_levelBackground; }
    Engine::GameObject* RootLevelBackground() const { return _levelBackground.get(); }
    Engine::GameObject* VitreledBackground() const { return _vitreledBackground.get(); }
    WallType CurrentWallType() const { return _wallType; }
    LevelController* CurrentLevelController() const { return _levelController; }
    BonusLevelEffect* BonusEffect() const { return _bonusLevelEffect.get(); }

    float m_gameplayAreaPadding = 0.08f;
    VitreledWallsSerializableDictionary _levelBackgroundPrefabs;
    VitreledWallsSerializableDictionary _vitreledBackgroundsPrefabs;
    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
    std::shared_ptr<Engine::Template> _ambientParticlesPrefab;
    Engine::Color m_bonusWallColour{1, 1, 1, 1};
    Engine::Color m_bonusWallRimColour{1, 1, 1, 1};
    Engine::Color m_bonusBorderColour{1, 1, 1, 1};
    std::string m_bonusMasterColourSet;

private:
    Base::Routine Ignite();
    void UnhookBats();
    void PlaySound(int audioId) const;
    Engine::Transform* WorldCameraTransform() const;
    Engine::Transform* FakeWorldCameraTransform() const;
    // Destroys the ambient particles, fading them out when they can.
    void DestroyAmbientParticles();

    Engine::Ref<Engine::Camera> m_gameplayCamera;
    Engine::Ref<Engine::Transform> m_ballRetrievalPoint;
    Engine::Ref<UI::AHUDMain> m_hudMain;
    float m_transitionWorldCameraFov = 0;
    float m_transitionGameplayCameraFov = 0;
    Engine::Ease m_transitionOutEaseMode = Engine::Ease::Linear;
    float m_transitionOutDuration = 0;
    float m_transitionBackDuration = 0;

    Engine::Ref<Gameplay::WorldVisual> m_worldVisual;
    Engine::Ref<Engine::Animator> m_worldCameraAnimator;
    Engine::Ref<Engine::Animator> m_fakeWorldCameraAnimator;
    EffectsController* m_particlesController = nullptr;
    Engine::Ref<Engine::GameObject> m_ambientParticles;
    std::unique_ptr<Gameplay::MovableCameras> m_movableCameras;
    std::vector<Engine::Ref<WallMatSetter>> m_levelBackground;
    Engine::Ref<Engine::GameObject> _levelBackground;
    Engine::Ref<Engine::GameObject> _vitreledBackground;
    WallType _wallType = WallType::Node_Wall_001;
    bool _isBonusLevel = false;
    LevelController* _levelController = nullptr;
    std::vector<std::weak_ptr<Bat>> m_hookedBats;
    Engine::Ref<BonusLevelEffect> _bonusLevelEffect;
    Mirel::Common::IUpdateProvider* m_updateProvider = nullptr;
    std::vector<Engine::Coroutine> m_routines;
};

}  // namespace Vitrel::Gameplay
