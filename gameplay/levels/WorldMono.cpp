/*
 * Runs the scene side of a world: cameras, wall backgrounds, colours and the effects tied to them.
 * SetProperties comes first, creating the world visual that supplies the cameras and animators.
 * PlayAnimForLevel then flies the world camera to a level, swaps the background at the end and
 * records the wall type and bonus flag, which LevelCreated and ReplaceBackgroundToVitreled read
 * later. Coroutines and bat events can outlive the object, so coroutines recheck a reference to it
 * after waiting, and OnDestroy unhooks the rest. Positions are carried between the gameplay, world
 * and fake world cameras by way of camera space.
 */
#include "gameplay/levels/WorldMono.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/EntityTypeNames.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/effects/AmbientParticles.h"
#include "gameplay/entities/effects/BonusLevelEffect.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/entities/effects/TransitionParticles.h"
#include "gameplay/entities/effects/WallMatSetter.h"
#include "gameplay/entities/effects/WallVitreledMatSetter.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"
#include "ui/framework/text/MasterColourList.h"
#include "ui/framework/widgets/TitleSafeArea.h"

namespace Vitrel::Gameplay {

namespace {

// Sets the layer of an object and of everything under it.
void SetLayerRecursively(Engine::GameObject* object, int layer) {
    object->SetLayer(layer);
    Engine::Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i)->gameObject(), layer);
}

}  // namespace

// Copies the content fields, the same set that RegisterContentType lists, and leaves runtime state
// such as the visual, the hooked bats and the routines at its defaults. A clone therefore needs
// its own SetProperties call. A new content field has to be added in both places, or clones lose
// it.
WorldMono::WorldMono(const WorldMono& other)
    : Cloneable(other),
      m_gameplayAreaPadding(other.m_gameplayAreaPadding),
      _levelBackgroundPrefabs(other._levelBackgroundPrefabs),
      _vitreledBackgroundsPrefabs(other._vitreledBackgroundsPrefabs),
      _audioProvider(other._audioProvider),
      _ambientParticlesPrefab(other._ambientParticlesPrefab),
      m_bonusWallColour(other.m_bonusWallColour),
      m_bonusWallRimColour(other.m_bonusWallRimColour),
      m_bonusBorderColour(other.m_bonusBorderColour),
      m_bonusMasterColourSet(other.m_bonusMasterColourSet),
      m_gameplayCamera(other.m_gameplayCamera),
      m_ballRetrievalPoint(other.m_ballRetrievalPoint),
      m_hudMain(other.m_hudMain),
      m_transitionWorldCameraFov(other.m_transitionWorldCameraFov),
      m_transitionGameplayCameraFov(other.m_transitionGameplayCameraFov),
      m_transitionOutEaseMode(other.m_transitionOutEaseMode),
      m_transitionOutDuration(other.m_transitionOutDuration),
      m_transitionBackDuration(other.m_transitionBackDuration) {}

// Content refers to the fields by these strings, so renaming a member must leave its string as it
// is.
void WorldMono::RegisterContentType() {
    Engine::ContentType<WorldMono>("Vitrel.Gameplay.WorldMono")
        .Field("GameplayCamera", &WorldMono::m_gameplayCamera)
        .Field("BallRetrievalPoint", &WorldMono::m_ballRetrievalPoint)
        .Field("HUDMain", &WorldMono::m_hudMain)
        .Field("TransitionWorldCameraFov", &WorldMono::m_transitionWorldCameraFov)
        .Field("TransitionGameplayCameraFov", &WorldMono::m_transitionGameplayCameraFov)
        .Field("TransitionOutEaseMode", &WorldMono::m_transitionOutEaseMode)
        .Field("TransitionOutDuration", &WorldMono::m_transitionOutDuration)
        .Field("TransitionBackDuration", &WorldMono::m_transitionBackDuration)
        .Field("m_gameplayAreaPadding", &WorldMono::m_gameplayAreaPadding)
        .Field("_levelBackgroundPrefabs", &WorldMono::_levelBackgroundPrefabs)
        .Field("_vitreledBackgroundsPrefabs", &WorldMono::_vitreledBackgroundsPrefabs)
        .Field("_audioProvider", &WorldMono::_audioProvider)
        .Field("_ambientParticlesPrefab", &WorldMono::_ambientParticlesPrefab)
        .Field("m_bonusWallColour", &WorldMono::m_bonusWallColour)
        .Field("m_bonusWallRimColour", &WorldMono::m_bonusWallRimColour)
        .Field("m_bonusBorderColour", &WorldMono::m_bonusBorderColour)
        .Field("m_bonusMasterColourSet", &WorldMono::m_bonusMasterColourSet);
}

// Creates the visual under this object and takes the cameras, animators and master colours from
// it. Without a WorldVisual it logs and returns early; the update provider is already stored by
// then, and the other methods check for missing cameras.
void WorldMono::SetProperties(const std::shared_ptr<Engine::Template>& worldVisualTemplate,
                              Mirel::Common::IUpdateProvider* updateProvider) {
    m_updateProvider = updateProvider;
    Engine::GameObject* visual = worldVisualTemplate ? worldVisualTemplate->Instantiate(transform()) : nullptr;
    m_worldVisual = visual ? visual->GetComponent<Gameplay::WorldVisual>() : nullptr;
    if (!m_worldVisual) {
        Engine::Debug::LogError("WorldMono: the world visual template has no WorldVisual");
        return;
    }
    std::vector<Engine::Transform*> cameras;
    if (m_gameplayCamera) cameras.push_back(m_gameplayCamera->transform());
    if (Engine::Transform* world = WorldCameraTransform()) cameras.push_back(world);
    // A repeated call shuts the old camera mover down before replacing it.
    if (m_movableCameras) m_movableCameras->Destroy();
    m_movableCameras = std::make_unique<Gameplay::MovableCameras>(updateProvider, cameras);

    m_worldCameraAnimator =
        m_worldVisual->WorldCamera ? m_worldVisual->WorldCamera->GetComponent<Engine::Animator>() : nullptr;
    m_fakeWorldCameraAnimator =
        m_worldVisual->FakeWorldCamera ? m_worldVisual->FakeWorldCamera->GetComponent<Engine::Animator>() : nullptr;

    if (auto colours = Corvane::UI::MasterColourList::Instance()) {
        // An empty set means the visual has no colours of its own, so an override left from before
        // is lifted rather than kept.
        if (m_worldVisual->MasterColourSet.empty())
            colours->UnsetActiveOverride();
        else
            colours->SetActiveOverride(m_worldVisual->MasterColourSet);
    }
}

// Moves the gameplay camera just far enough back for the level to fit inside the safe area plus
// padding, and returns that distance, or 0 without a camera. The fit is worked out for height and
// width separately and the larger distance wins, so both fit.
float WorldMono::SetCameras(const Engine::Bounds& levelBounds) {
    if (!m_gameplayCamera) return 0.0f;
    const auto safeArea = Corvane::UI::TitleSafeArea::GetCurrentBounds();
    const float aspect = m_gameplayCamera->aspect();
    Engine::Transform* camera = m_gameplayCamera->transform();
    camera->SetLocalPosition({kCameraOffsetX, 0, 0});

    const Engine::Vector3 c = levelBounds.center;
    const Engine::Vector3 e = levelBounds.extents;
    // The view is centred on the axis, so the edge farther from zero decides, not the size. A
    // centre of 1 with an extent of 4 has edges at 5 and -3, which gives 5.
    const float farthestY = std::max(std::fabs(c.y + e.y), std::fabs(c.y - e.y));
    const float farthestX = std::max(std::fabs(c.x + e.x), std::fabs(c.x - e.x));
    // The larger margin is taken off both sides to keep the picture centred. With an offset of
    // 0.05 and padding of 0.05, 1 - 0.1 * 2 leaves 0.8 of the view, so a reach of 5 counts as 6.25
    // before the division by the tangent. Offset and padding must add up to less than 0.5, or the
    // divisor reaches zero or turns negative.
    const float vertical = farthestY /
                           (1.0f - (std::max(safeArea.TopOffset, safeArea.BottomOffset) + m_gameplayAreaPadding) * 2.0f) /
                           kHalfFovTangent;
    // Half the visible width is half the height times the aspect, so a wider screen needs less
    // distance for the same reach.
    const float horizontal =
        farthestX / (1.0f - (std::max(safeArea.LeftOffset, safeArea.RightOffset) + m_gameplayAreaPadding) * 2.0f) /
        (aspect * kHalfFovTangent);
    const float distance = std::max(vertical, horizontal);
    camera->SetLocalPosition(Engine::Vector3(kCameraOffsetX, 0, 0) + Engine::Vector3(0, 0, 1) * distance);
    // The camera was moved out along positive z, so a half turn about y makes it look back at the
    // level.
    camera->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
    return distance;
}

// A coroutine that starts the camera flight, puts up the new background, waits for the flight to
// end and then retires the old background. The background fields change only at the end, so until
// then they still describe the previous level.
Base::Routine WorldMono::PlayAnimForLevel(int levelIndex, WallType wallType, bool isBonusLevel, bool skipAnimation,
                                          const LevelData* levelData, Engine::Vector3 position,
                                          Engine::Vector3 direction) {
    (void)levelData;
    // The routine can resume after this object has been destroyed. The reference then reads as
    // null, which is why it is tested after the event and after each wait before members are
    // touched.
    const Engine::Ref<WorldMono> self(this);
    DestroyAmbientParticles();
    PlaySound(static_cast<int>(Audio::AudioId::UITransitionToWave));

    // Animator states are named after the level index, so level 3 plays the state "3".
    const std::string state = std::to_string(levelIndex);
    if (m_worldCameraAnimator) m_worldCameraAnimator->Play(state);
    // Starting at 1.1 of the clip's length puts the fake camera past the end at once. It stands at
    // the destination while the world camera is still flying there.
    if (m_fakeWorldCameraAnimator) m_fakeWorldCameraAnimator->Play(state, 0, 1.1f);
    // Play alone does not move anything yet. Updating both animators now applies the new states,
    // so the camera positions and state info read further down belong to this flight.
    if (m_worldCameraAnimator) m_worldCameraAnimator->Update(Engine::Time::deltaTime());
    if (m_fakeWorldCameraAnimator) m_fakeWorldCameraAnimator->Update(Engine::Time::deltaTime());

    // The new background, placed at the wall facing the wall's way.
    Engine::GameObject* background = nullptr;
    std::vector<Engine::Ref<WallMatSetter>> setters;
    auto found = _levelBackgroundPrefabs.find(wallType);
    if (found == _levelBackgroundPrefabs.end() || !found->second) {
        // Without a background the level is still built and played.
        Engine::Debug::LogError(Base::Format("No level background in dict with walltype {0} ", ToString(wallType)));
    } else {
        background = found->second->Instantiate(transform());
        // Passing true includes inactive children, so parts that are switched on later have the
        // right colours too.
        for (WallMatSetter* setter : background->GetComponentsInChildren<WallMatSetter>(true)) {
            if (isBonusLevel)
                setter->SetWallColour(m_bonusWallColour, m_bonusWallRimColour, m_bonusBorderColour);
            else if (m_worldVisual)
                setter->SetWallColour(m_worldVisual->WallColour, m_worldVisual->WallRimColour,
                                      m_worldVisual->BorderColour);
            // Colours are handed over before Initialise; keep this order when adding another
            // colour source.
            setter->Initialise();
            setters.emplace_back(setter);
        }
        // Not to be confused with _levelBackground: this one lists the material setters and
        // changes at once, while that one is the background object and changes after the flight.
        m_levelBackground = setters;
        background->transform()->SetPosition(position);
        background->transform()->SetForward(direction);
        // This wall type needs a quarter turn about its own z axis. ReplaceBackgroundToVitreled
        // takes the turn back out for the replacement.
        if (wallType == WallType::Node_Wall_001) background->transform()->Rotate({0, 0, -90});
    }

    PrespawnTime.Invoke();
    // A listener of PrespawnTime may have destroyed this world.
    if (!self) co_return;

    Engine::Transform* worldCamera = WorldCameraTransform();
    if (isBonusLevel) {
        // Spawned once and then kept, so a later bonus level does not stack a second effect on the
        // camera.
        if (!_bonusLevelEffect && m_particlesController && worldCamera)
            _bonusLevelEffect = m_particlesController->SpawnBonusLevelEffect(worldCamera);
        if (levelIndex == 1)
            if (auto* node = GetComponentInChildren<WorldNodeGlobalBackground>(true))
                node->gameObject()->SetActive(false);
    }

    Engine::Ref<TransitionParticles> particles;
    if (m_particlesController && m_gameplayCamera && worldCamera) {
        Engine::Transform* gameplay = m_gameplayCamera->transform();
        // Finds the point straight ahead of the camera at z 0. From z 20 looking along negative z,
        // going 20 forward lands on 0, the plane the level lies in.
        const Engine::Vector3 at = gameplay->position() + gameplay->forward() * gameplay->position().z;
        Engine::Vector3 heading;
        if (Engine::Transform* fake = FakeWorldCameraTransform()) {
            // Points from the destination back towards the flying camera. When both cameras stand
            // in practically the same place there is no direction to normalise, so the heading
            // stays at its default.
            const Engine::Vector3 between = worldCamera->position() - fake->position();
            if (between.magnitude() > 0.00001f) heading = between.normalized();
        }
        particles = m_particlesController->SpawnTransitionParticles(at, heading);
        if (particles) particles->Init(worldCamera, worldCamera);
    }

    Engine::AnimatorStateInfo info;
    if (m_worldCameraAnimator) {
        // Read before the jump below, so a skipped flight still waits a frame: the loop sees the
        // old time first, then rereads it and leaves. A normalizedTime of 1 means the clip has
        // played through once.
        info = m_worldCameraAnimator->GetCurrentAnimatorStateInfo(0);
        if (skipAnimation) m_worldCameraAnimator->Update(1000.0f);
    }
    while (self && m_worldCameraAnimator && info.normalizedTime < 1.0f) {
        co_yield Base::NextFrame{};
        // Both can vanish during the wait. Losing just the animator ends the loop with a time
        // below 1, and the ambient particles are then left out.
        if (!self || !m_worldCameraAnimator) break;
        info = m_worldCameraAnimator->GetCurrentAnimatorStateInfo(0);
    }
    // This world went while the cameras flew: nothing of it is left to touch.
    if (!self) co_return;

    Engine::GameObject* ambient = nullptr;
    if (particles) {
        particles->Destroy(true);
        // Ambient particles take over only from transition particles that were spawned, and only
        // after a flight that reached its end. They are turned to face the gameplay camera.
        if (particles && info.normalizedTime >= 1.0f && _ambientParticlesPrefab) {
            const Engine::Vector3 back = m_gameplayCamera ? -m_gameplayCamera->transform()->forward()
                                                          : Engine::Vector3(0, 0, -1);
            ambient = _ambientParticlesPrefab->Instantiate(Engine::Vector3(), Engine::Quaternion::LookRotation(back),
                                                           transform());
        }
    }

    if (!m_worldCameraAnimator) co_return;
    // The old background stays up during the flight because the camera is still leaving it. If no
    // prefab was found for the wall type, the old one goes all the same and the level has no
    // background.
    if (_levelBackground) Engine::Object::Destroy(_levelBackground.get());
    _levelBackground = background;
    // Wall type and bonus flag change together with the background object, so they always describe
    // the one now in place.
    _wallType = wallType;
    _isBonusLevel = isBonusLevel;
    m_ambientParticles = ambient;
}

// Expects PlayAnimForLevel to have finished for this level, since it reads the bonus flag set at
// its end. The bats of the previous level are unhooked first, so a late spawn animation cannot
// ignite the new background.
void WorldMono::LevelCreated(LevelController* levelController) {
    UnhookBats();
    _levelController = levelController;
    LevelEntitiesController* entities = levelController ? levelController->LevelEntitiesController() : nullptr;
    if (entities) {
        const BatsController& bats = entities->BatsController();
        for (int i = 0; i < bats.GetNumActivePlayers(); ++i) {
            std::shared_ptr<Bat> bat = bats.PlayerBat(i);
            if (!bat) continue;
            bat->SpawnAnimPlayed.Add(Base::Delegate<void(Bat*)>(this, &WorldMono::OnBatSpawnAnimPlayed));
            // Kept as a weak reference, so the hook does not keep a bat alive after its level has
            // dropped it.
            m_hookedBats.push_back(bat);
        }
    }
    // The bonus colours apply in the classic mode only, and an empty set leaves the current
    // override alone.
    if (levelController && levelController->GameMode() == GameMode::Classic && _isBonusLevel &&
        !m_bonusMasterColourSet.empty())
        if (auto colours = Corvane::UI::MasterColourList::Instance()) colours->SetActiveOverride(m_bonusMasterColourSet);
    if (m_movableCameras && entities) m_movableCameras->SetAnchorPos(entities);
}

// A bat that no longer exists has taken its subscription with it, so only living ones need the
// removal. Clearing the list makes repeated calls harmless; LevelCreated, LevelCleared and
// OnDestroy can each follow one another.
void WorldMono::UnhookBats() {
    for (const std::weak_ptr<Bat>& weak : m_hookedBats)
        if (std::shared_ptr<Bat> bat = weak.lock())
            bat->SpawnAnimPlayed.Remove(Base::Delegate<void(Bat*)>(this, &WorldMono::OnBatSpawnAnimPlayed));
    m_hookedBats.clear();
}

void WorldMono::LevelCleared() {
    UnhookBats();
    _levelController = nullptr;
    // The anchors were taken from this level's entities in LevelCreated, so they are released
    // along with the level.
    if (m_movableCameras) m_movableCameras->ReleaseAnchores();
}

// Runs once per bat, so two active bats start Ignite twice. The handles are collected so that
// OnDestroy can stop routines still waiting.
void WorldMono::OnBatSpawnAnimPlayed(Bat* bat) {
    (void)bat;
    if (!m_updateProvider) return;
    m_routines.push_back(m_updateProvider->StartCoroutine(Ignite()));
}

// Looks everything up after the delay rather than before it, because the background may have been
// replaced meanwhile. ReplaceBackgroundToVitreled clears _levelBackground, and the routine then
// ends without playing anything.
Base::Routine WorldMono::Ignite() {
    const Engine::Ref<WorldMono> self(this);
    co_yield Base::WaitForSeconds(kIgniteDelay);
    if (!self || !_levelBackground) co_return;
    auto* animator = _levelBackground->GetComponent<Engine::Animator>();
    if (!animator) co_return;
    const bool coop = _levelController && GameModeExtensions::IsCoop(_levelController->GameMode());
    // The explicit start time of 0 makes the animation begin again if it is already playing.
    animator->Play(coop ? "IgniteCoop" : "Ignite", 0, 0.0f);
}

// Swaps the intact background for the vitreled one in the same place. The old objects are removed
// before the prefab is looked up, so a missing prefab logs an error and leaves the wall empty.
void WorldMono::ReplaceBackgroundToVitreled(bool playSound) {
    if (playSound) PlaySound(static_cast<int>(Audio::AudioId::IngameLevelVitreling));

    Engine::Transform* parent = nullptr;
    Engine::Vector3 localPosition;
    Engine::Quaternion localRotation;
    Engine::Vector3 localScale{1, 1, 1};
    int layer = 0;
    const bool hadBackground = static_cast<bool>(_levelBackground);
    if (_vitreledBackground) Engine::Object::Destroy(_vitreledBackground.get());
    _vitreledBackground = nullptr;
    // Parent, placement and layer have to be read here, before the object that holds them is
    // destroyed.
    if (hadBackground) {
        Engine::Transform* t = _levelBackground->transform();
        parent = t->parent();
        localPosition = t->localPosition();
        localRotation = t->localRotation();
        localScale = t->localScale();
        layer = _levelBackground->layer();
        Engine::Object::Destroy(_levelBackground.get());
        _levelBackground = nullptr;
    }
    m_levelBackground.clear();

    auto found = _vitreledBackgroundsPrefabs.find(_wallType);
    if (found == _vitreledBackgroundsPrefabs.end() || !found->second) {
        Engine::Debug::LogError(Base::Format("No vitreled back in dict with walltype {0} ", ToString(_wallType)));
        return;
    }
    // With no background to take the place of, there is no position to put the new one at.
    if (!hadBackground) return;

    Engine::GameObject* broken = found->second->Instantiate(parent);
    Engine::Transform* t = broken->transform();
    // Local values under the same parent reproduce the old placement exactly, including any
    // movement of the parent.
    t->SetLocalPosition(localPosition);
    t->SetLocalRotation(localRotation);
    t->SetLocalScale(localScale);
    // Setting only the top object would leave the children on the layers of the prefab, where a
    // camera that filters by layer could miss them.
    SetLayerRecursively(broken, layer);
    // The copied rotation contains the quarter turn of -90 made in PlayAnimForLevel; adding 90
    // about the same axis cancels it.
    if (_wallType == WallType::Node_Wall_001) t->Rotate({0, 0, 90});
    _vitreledBackground = broken;

    if (auto* setter = broken->GetComponent<WallVitreledMatSetter>()) {
        // Stricter than in PlayAnimForLevel: the level must also be in classic mode. After
        // LevelCleared there is no level controller, so the ordinary wall colours of the visual
        // are used.
        const bool bonus = _isBonusLevel && _levelController && _levelController->GameMode() == GameMode::Classic;
        if (bonus)
            setter->SetWallColour(m_bonusWallColour, m_bonusWallRimColour);
        else if (m_worldVisual)
            setter->SetWallColour(m_worldVisual->WallColour, m_worldVisual->WallRimColour);
    }
}

// Puts an object from gameplay space where the fake world camera sees it the same way. The x
// offset matches the one SetCameras gives the gameplay camera. Without the fake camera the
// conversion changes nothing, so the object is merely shifted by the offset and faces positive z.
void WorldMono::MoveToFakeWorld(Engine::Transform* target) {
    if (!target) return;
    const PositionDirection converted =
        ConvertGameplayToFakeWorldCoords(target->position() + Engine::Vector3(kCameraOffsetX, 0, 0), {0, 0, 1});
    target->SetPosition(converted.position);
    target->SetForward(converted.direction);
    // Overrides the forward just set, which matters only when there is no fake camera.
    if (Engine::Transform* fake = FakeWorldCameraTransform()) target->SetRotation(fake->rotation());
    const Engine::Vector3 scale = target->localScale();
    // Negating x and z amounts to a half turn about y: a scale of (2, 3, 4) becomes (-2, 3, -4). A
    // second call flips it back, so call this once per object.
    target->SetLocalScale({-scale.x, scale.y, -scale.z});
}

namespace {

// Goes through the local space of the first camera and out through the second. A point 10 units
// straight ahead of one ends up straight ahead of the other. If either camera is missing, the
// input comes back unchanged.
WorldMono::PositionDirection Convert(const Engine::Transform* from, const Engine::Transform* to,
                                     Engine::Vector3 position, Engine::Vector3 direction) {
    if (!from || !to) return {position, direction};
    return {to->TransformPoint(from->InverseTransformPoint(position)),
            to->TransformDirection(from->InverseTransformDirection(direction))};
}

}  // namespace

WorldMono::PositionDirection WorldMono::ConvertGameplayToWorldCoords(Engine::Vector3 position,
                                                                     Engine::Vector3 direction) const {
    return Convert(m_gameplayCamera ? m_gameplayCamera->transform() : nullptr, WorldCameraTransform(), position,
                   direction);
}

WorldMono::PositionRotation WorldMono::ConvertGameplayToWorldCoords(Engine::Vector3 position,
                                                                    Engine::Quaternion rotation) const {
    Engine::Transform* from = m_gameplayCamera ? m_gameplayCamera->transform() : nullptr;
    Engine::Transform* to = WorldCameraTransform();
    if (!from || !to) return {position, rotation};
    // The rotation is first expressed relative to the gameplay camera and then applied to the
    // world camera, so the order of the factors matters. An object turned exactly like the
    // gameplay camera comes out turned exactly like the world camera.
    return {to->TransformPoint(from->InverseTransformPoint(position)),
            to->rotation() * Engine::Quaternion::Inverse(from->rotation()) * rotation};
}

WorldMono::PositionDirection WorldMono::ConvertGameplayToFakeWorldCoords(Engine::Vector3 position,
                                                                         Engine::Vector3 direction) const {
    return Convert(m_gameplayCamera ? m_gameplayCamera->transform() : nullptr, FakeWorldCameraTransform(), position,
                   direction);
}

// The bats and the update provider live outside this object and hold callbacks into it, so they
// are detached here. PlayAnimForLevel is not in m_routines and relies on its own reference check
// instead.
void WorldMono::OnDestroy() {
    UnhookBats();
    if (m_updateProvider)
        for (const Engine::Coroutine& routine : m_routines) m_updateProvider->StopCoroutineObj(routine);
    m_routines.clear();
    if (m_movableCameras) m_movableCameras->Destroy();
    m_movableCameras.reset();
}

// Stays silent when no provider is set or the provider has no controller.
void WorldMono::PlaySound(int audioId) const {
    if (_audioProvider && _audioProvider->Controller())
        _audioProvider->Controller()->Play(static_cast<Audio::AudioId>(audioId), false, 1.0f);
}

// Null until SetProperties has found a visual with this camera, and callers treat that as having
// no camera.
Engine::Transform* WorldMono::WorldCameraTransform() const {
    return m_worldVisual && m_worldVisual->WorldCamera ? m_worldVisual->WorldCamera->transform() : nullptr;
}

Engine::Transform* WorldMono::FakeWorldCameraTransform() const {
    return m_worldVisual && m_worldVisual->FakeWorldCamera ? m_worldVisual->FakeWorldCamera->transform() : nullptr;
}

// An AmbientParticles component takes care of its own removal; an object without one is destroyed
// directly. The reference is cleared either way, so a further call does nothing.
void WorldMono::DestroyAmbientParticles() {
    if (!m_ambientParticles) return;
    if (auto* particles = m_ambientParticles->GetComponent<Gameplay::AmbientParticles>())
        particles->Destroy(true);
    else
        Engine::Object::Destroy(m_ambientParticles.get());
    m_ambientParticles = nullptr;
}

}  // namespace Vitrel::Gameplay
