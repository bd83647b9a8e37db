// The two ends of the second bad bat's fight, run by its weak point: the
// regular death, and in the classic story mode the game's outro, which
// moves the boss and the player's bat into the background scene, seen
// through a camera of its own while the world camera flies its "Outro".
#include "core/TransformUtils.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/EntityBehaviourBadBat2BackingDeath.h"
#include "gameplay/bosses/EntityBehaviourBadBatIdle.h"
#include "gameplay/bosses/EntityBehaviourCollisionBadBatVisualTargetBall.h"
#include "gameplay/entities/AnimatorExtensions.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/MovableCameras.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "gameplay/levels/WorldMono.h"
#include "gameplay/levels/WorldProgressController.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/platform/AnalyticsUtils.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using Engine::Vector3;
using P = EffectsResourceType;

// Seconds from the start of the regular death to its blow-up.
constexpr float kBlowUpDelay = 4.0f;
constexpr float kOutroStart = 1.0f;
constexpr float kOutroFinish = 8.0f;
constexpr float kBackgroundFieldOfView = 20.0f;
constexpr float kBackgroundCameraDepth = 1.0f;
const char* const kBackgroundLayer = "GameplayBg";
const char* const kBackgroundCamera = "TempBgCamera";

// The explosions along the dying boss: where, which, and the wait after.
struct OutroBlast {
    Vector3 offset;
    P effect;
    float wait;
};
const OutroBlast kOutroBlasts[] = {
    {{45, 0, 0}, P::Node_Particle_003, 0.2f},  {{45, 0, 0}, P::Node_Particle_001, 0.4f},
    {{-45, 0, 30}, P::Node_Particle_003, 0.2f}, {{-45, 0, 30}, P::Node_Particle_001, 0.8f},
    {{0, 0, 30}, P::Node_Particle_003, 0.2f},  {{0, 0, 30}, P::Node_Particle_001, 1.3f},
};

int BackgroundLayer() { return Engine::PhysicsLayers::NameToLayer(kBackgroundLayer); }

// Changes the whole hierarchy, so child renderers show in the background camera too. Null is
// accepted, so the result of a spawn can be passed straight in.
void PutInBackground(Engine::GameObject* object) {
    if (object) Corvane::Core::TransformUtils::SetLayerRecusively(object, BackgroundLayer());
}

// The weak point's last step. Held by the blow-up's end, not by the
// behaviour, which is gone by then in the regular death.
void Finish(const std::weak_ptr<Brick>& weakPoint, WorldMono* worldMono, bool classic) {
    // Comes before the early return below, so the fake camera is switched off even when the weak
    // point has already gone.
    if (worldMono)
        if (Engine::Animator* fake = worldMono->FakeWorldCameraAnimator()) fake->gameObject()->SetActive(false);
    // The brick may have been freed while the slow motion ran, and one already being destroyed
    // must not be destroyed again.
    const std::shared_ptr<Brick> brick = weakPoint.lock();
    if (!brick || brick->IsDestroying()) return;
    // Only the regular death stops the explosion sound here; the classic end leaves it alone.
    if (!classic)
        if (GameEntityMono* mono = brick->gameEntityMono())
            if (Audio::IAudioController* audio = mono->AudioController()) audio->Stop(Audio::AudioId::IngameBossExplode, 0.0f);
    Bosses::DestroyBossPart(*brick);
}

}  // namespace

// The body and the backing are reached through weak links, so a part whose behaviour has gone is
// passed over.
void EntityBehaviourCollisionBadBatVisualTargetBall::KillBodyAndBacking() {
    if (auto idle = _idleBehaviour.lock()) idle->Death();
    if (auto backing = _backingBehaviour.lock()) backing->Death();
}

void EntityBehaviourCollisionBadBatVisualTargetBall::ShowFieldComplete() {
    if (_ballsController) _ballsController->ShowLevelComplete();
    if (_fragmentsController) _fragmentsController->ShowLevelComplete();
}

// Relies on PlayerBats having a first slot; the slot itself may be empty.
void EntityBehaviourCollisionBadBatVisualTargetBall::CancelPlayerOneStorm() {
    if (_batsController)
        if (const std::shared_ptr<Bat>& playerOne = _batsController->PlayerBats()[0]) playerOne->CancelShardStorm();
}

// Shared by both deaths. It adds the slow-motion behaviour of the given type to the weak point.
// With finishWhenSlowmoEnds set, Finish hangs on that behaviour's SlowmoEnded event; otherwise the
// caller has to call Finish itself, as DeathAnimClassic does after a fixed wait.
void EntityBehaviourCollisionBadBatVisualTargetBall::BlowUp(EntityBehaviourType type, bool finishWhenSlowmoEnds) {
    if (_worldMono) _worldMono->ReplaceBackgroundToVitreled(true);
    if (_batsController)
        if (const std::shared_ptr<Bat>& playerOne = _batsController->PlayerBats()[0]) playerOne->ShowLevelComplete();
    // The regular blow-up takes every behaviour off the weak point, this
    // one included: what the rest of the step needs is held here.
    std::shared_ptr<EntityBehaviour> self;
    // The brick's list holds the owning pointer, so copying it out adds a reference that lasts
    // until this method returns.
    for (const auto& behaviour : _brick->Behaviours())
        if (behaviour.get() == this) self = behaviour;
    const std::shared_ptr<Brick> brick = _brick;
    const std::shared_ptr<EntityBehavioursFactory> factory = _entityBehavioursFactory;
    WorldMono* worldMono = _worldMono;
    const auto made = factory ? factory->AddBehaviour(brick, type, {}) : EntityBehavioursFactory::Behaviours{};
    // No factory, an empty result and a behaviour of another class all come out as null here.
    auto blowUp = made.empty() ? nullptr : std::dynamic_pointer_cast<EntityBehaviourBlowUpInSlowmotion>(made[0]);
    if (!blowUp) {
        // With no slow motion to wait for, the weak point is finished at once; otherwise it would
        // stay in the level.
        if (finishWhenSlowmoEnds) Finish(brick, worldMono, false);
        return;
    }
    _slowMotionBehaviour = blowUp;
    if (!finishWhenSlowmoEnds) return;
    // The handler holds the brick weakly because the brick owns its behaviours: a strong pointer
    // stored in the event could keep the brick and the blow-up alive through each other. It also
    // avoids capturing this, which may be gone when the event fires.
    m_finish = Base::Event<>::Handler(
        [weak = std::weak_ptr<Brick>(brick), worldMono] { Finish(weak, worldMono, false); });
    blowUp->SlowmoEnded.Add(m_finish);
}

// The field is cleared and the body and backing die at once; the weak point itself follows after
// the delay, when the cameras have been released from their anchors.
Base::Routine EntityBehaviourCollisionBadBatVisualTargetBall::DeathAnim() {
    ShowFieldComplete();
    CancelPlayerOneStorm();
    if (_audioController) _audioController->PlayEvent(Audio::AudioEventId::BossesBadBat02DeathRegular, false, 1.0f);
    KillBodyAndBacking();
    if (_bricksController) _bricksController->TryDestroyRemainingBricks(ClearingSeconds);
    co_yield Base::WaitForSeconds(kBlowUpDelay);
    if (_movableCameras) _movableCameras->ReleaseAnchores();
    // The handle is dropped before BlowUp, because that call takes this behaviour off the weak
    // point. Nothing may follow it here that needs the behaviour.
    m_death = {};
    BlowUp(EntityBehaviourType::BlowupInSlowmo, true);
}

// The outro in order: set up the background camera, move the boss over, start the camera flight,
// fire the blasts, blow up the weak point, finish. The waits sum to 1 + 3.1 + 8 = 12.1 seconds
// when the blasts run.
Base::Routine EntityBehaviourCollisionBadBatVisualTargetBall::DeathAnimClassic() {
    if (_movableCameras) _movableCameras->ReleaseAnchores();
    // Any other kind of progress controller fails the cast and is passed over.
    if (auto* progress = dynamic_cast<Levels::WorldProgressController*>(_worldProgressController)) progress->HideUI();
    if (_batsController)
        if (const std::shared_ptr<Bat>& playerOne = _batsController->PlayerBats()[0]) {
            playerOne->StopAutoLaunch();
            playerOne->CancelShardStorm();
        }
    WorldVisual* visual = _worldMono ? _worldMono->WorldVisual() : nullptr;
    Engine::Transform* worldCamera = visual && visual->WorldCamera ? visual->WorldCamera->transform() : nullptr;
    // Without a world camera no background camera is made, yet the rest of the outro still runs.
    if (worldCamera) {
        Engine::GameObject* object = Engine::GameObject::Create(kBackgroundCamera);
        auto* camera = object->AddComponent<Engine::Camera>();
        // Clearing depth alone keeps the colours already on screen, so the background scene is
        // laid over the picture instead of wiping it.
        camera->SetClearFlags(Engine::CameraClearFlags::Depth);
        camera->SetFieldOfView(kBackgroundFieldOfView);
        // The mask has one bit per layer, so layer 8 would give 256. This camera draws that single
        // layer, which is why everything in the outro goes through PutInBackground.
        camera->SetCullingMask(1 << BackgroundLayer());
        camera->SetDepth(kBackgroundCameraDepth);
        // As a child it is carried along when the world camera flies.
        object->transform()->SetParent(worldCamera, false);
    }
    ConvertCoordinates();
    ShowFieldComplete();
    if (_bricksController) _bricksController->TryDestroyRemainingBricks(ClearingSeconds);
    KillBodyAndBacking();
    if (_audioController) {
        _audioController->StopMusic(Audio::AudioPriority::Normal);
        _audioController->PlayEvent(Audio::AudioEventId::BossesBadBat02DeathOutro, false, 1.0f);
    }
    // Read after ConvertCoordinates has moved the body and then passed on by value, so the blasts
    // keep to this spot whatever happens to the body later. With no body brick it stays at the
    // default.
    Vector3 bodyAt;
    if (const std::shared_ptr<Brick> body =
            _bricksController ? _bricksController->GetBrickOfType(BrickType::Node_BadBat_001) : nullptr)
        bodyAt = body->WorldPosition();
    if (_worldMono) {
        // One hash serves both animators, the world camera's and the world visual's, which are
        // started in the same step to run together.
        const int outro = Engine::Animator::StringToHash("Outro");
        if (Engine::Animator* animator = _worldMono->WorldCameraAnimator())
            AnimatorExtensions::PlayVitrelAnim(*animator, outro, 0, 0.0f);
        if (WorldVisual* visual = _worldMono->WorldVisual())
            if (auto* animator = visual->gameObject()->GetComponent<Engine::Animator>())
                AnimatorExtensions::PlayVitrelAnim(*animator, outro, 0, 0.0f);
    }
    AnalyticsUtils::SendFunnelEvent(AnalyticsUtils::OutroCutScene);
    co_yield Base::WaitForSeconds(kOutroStart);
    // The blasts run as a routine of their own, and m_particles doubles as the signal that they
    // are done: OutroParticles clears it at its end, which releases the wait. Without an update
    // provider they are skipped.
    if (_updateProvider) {
        m_particles = _updateProvider->StartCoroutine(OutroParticles(bodyAt));
        co_yield Base::WaitUntil([this] { return !m_particles; });
    }
    if (_effectsController)
        PutInBackground(_effectsController->SpawnNodeParticle(P::Node_Particle_007, _startUpBadBadPosition));
    // False, because this ending is timed by the wait below and not by the end of the slow motion.
    BlowUp(EntityBehaviourType::BadBatBlowUpWithSlowMo, false);
    co_yield Base::WaitForSeconds(kOutroFinish);
    // Cleared first, since Finish destroys the brick this behaviour sits on.
    m_death = {};
    Finish(_brick, _worldMono, true);
}

// The position is taken by value because the routine outlives the call that started it.
Base::Routine EntityBehaviourCollisionBadBatVisualTargetBall::OutroParticles(Vector3 position) {
    for (const OutroBlast& blast : kOutroBlasts) {
        SpawnParticles(position + blast.offset, Vector3(90, 0, 0), blast.effect);
        co_yield Base::WaitForSeconds(blast.wait);
    }
    m_particles = {};
}

void EntityBehaviourCollisionBadBatVisualTargetBall::SpawnParticles(Vector3 position, Vector3 rotation,
                                                                    EffectsResourceType type) {
    if (!_effectsController) return;
    Engine::GameObject* effect = _effectsController->SpawnNodeParticle(type, position);
    if (!effect) return;
    effect->transform()->SetRotation(Engine::Quaternion::Euler(rotation));
    PutInBackground(effect);
}

void EntityBehaviourCollisionBadBatVisualTargetBall::ConvertCoordinates() {
    if (!_worldMono) return;
    // Converts from the transform's current pose, so each transform must pass through only once; a
    // second pass would convert coordinates that are already converted.
    auto move = [this](Engine::Transform* transform) {
        if (!transform) return;
        const WorldMono::PositionRotation placed =
            _worldMono->ConvertGameplayToWorldCoords(transform->position(), transform->rotation());
        transform->SetPositionAndRotation(placed.position, placed.rotation);
        PutInBackground(transform->gameObject());
    };
    std::vector<std::shared_ptr<GameEntity>> parts;
    if (_bricksController)
        for (const auto& brick : _bricksController->GetBricksOfTypes(
                 {BrickType::Node_BadBat_001, BrickType::Node_BadBat_002, BrickType::Node_BadBat_003}))
            parts.push_back(brick);
    if (_batsController)
        if (const std::shared_ptr<Bat>& playerOne = _batsController->PlayerBats()[0]) parts.push_back(playerOne);
    for (const auto& part : parts) {
        // Collisions go off before the move, so the part hits nothing at its new place.
        part->EnableCollisions(false);
        move(part->TransformRef());
    }
    // The level background is a plain object and not an entity, so it has no collision step.
    if (Engine::GameObject* background = _worldMono->RootLevelBackground()) move(background->transform());
}

}  // namespace Vitrel::Gameplay::Behaviours
