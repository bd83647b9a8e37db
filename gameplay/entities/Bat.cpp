/*
 * Runs one paddle from arrival to teardown, with the timed stages written as coroutines and the
 * rest driven by calls and events. OnInitialised finds the rig's nodes, starts Arrival and
 * subscribes to the level and power events; Arrival later caches the control behaviour, which
 * OnLevelPreviewEnded activates. Update copies the animated node's position to the body before it
 * gives the control its step. Coroutine handles are kept so that StopRoutines can end a stage
 * half-way, and Destroy undoes the subscriptions before the base class finishes.
 */
#include "gameplay/entities/Bat.h"

#include <chrono>
#include <random>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/AnimatorExtensions.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "shell/audio/IAudioController.h"
#include "shell/visuals/IPaddleCoopVisualHandler.h"

namespace Vitrel::Gameplay {
namespace {

// Called while the constants below are initialised, so the state names are hashed once and not on
// every play.
int Hash(const char* name) { return Engine::Animator::StringToHash(name); }

const int s_ballLaunchAnimation = Hash("BallLaunch");
const int s_ballReflectAnimation = Hash("BallReflect");
const int s_brickImpactAnimation = Hash("BrickImpact");
const int s_ballPrelaunchAnimation = Hash("BallPreLaunch");
const int s_ballPrelaunchInterruptAnimation = Hash("Idle");
const int s_pitUpAnimation = Hash("PitUp");
const int s_pitDownAnimation = Hash("PitDown");
// PlayAnimTransition picks one of the two at random; index 0 holds "Transition1" and index 1
// "Transition0".
const int _transitionAnimation[2] = {Hash("Transition1"), Hash("Transition0")};
const int s_transitionStartAnimation = Hash("TransitionStart");
const int s_turnRightAnimation = Hash("TurnRight");
const int s_turnLeftAnimation = Hash("TurnLeft");
const int s_shieldOnAnimation = Hash("ShieldOn");
const int s_shieldOffAnimation = Hash("ShieldOff");
const int s_shuffleForwardAnimation = Hash("ShuffleForward");
const int s_shuffleBackAnimation = Hash("ShuffleBack");
const int s_powerLevelParam = Hash("PowerLevel");

// The generator is built on the first call, so it is ready whichever bat or SeedRandom asks first.
// The clock count is cut to 32 bits for the seed.
std::mt19937& SharedRandom() {
    static std::mt19937 s_random(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return s_random;
}

GameEntityMono* BatTemplate(const std::shared_ptr<BatsResources>& resources) {
    return resources ? GameEntityMono::Of(resources->Prefab) : nullptr;
}

}  // namespace

// The base class is initialised before the members, so BatTemplate reads the resources before
// std::move hands them to m_resources. Without resources the template is null.
Bat::Bat(std::shared_ptr<BatsResources> resources, const LevelBatData& entry, Engine::Transform* parent,
         IGameplayInput* gameplayInput, Mirel::Common::IUpdateProvider* updateProvider,
         PowerController* powerController, int playerIndex, WorldProgressController* worldProgressController)
    : GameEntity(BatTemplate(resources), entry.position, parent, Engine::Vector3(), Engine::Vector3(1, 1, 1)),
      m_gameplayInput(gameplayInput),
      _updateProvider(updateProvider),
      _powerController(powerController),
      m_resources(std::move(resources)),
      _movementAnimation(Hash(entry.BatMoveAnimation().c_str())),
      _worldProgressController(worldProgressController),
      m_pitType(entry.Type()),
      m_playerIndex(playerIndex) {}

void Bat::SeedRandom(uint32_t seed) { SharedRandom().seed(seed); }

// Finds the nodes first, because placing the body depends on them, then starts the arrival and
// hooks up the events that Destroy later unhooks.
void Bat::OnInitialised() {
    if (Engine::Transform* visual = Visual()) {
        visual->gameObject()->VisitTree([this](Engine::GameObject* node) {
            // Inactive nodes are passed over, so a switched-off part of the rig cannot supply a
            // node. If several active nodes share a name, the last one visited is kept.
            if (!node->activeInHierarchy()) return;
            if (node->name() == "Turning") m_batNode = node->transform();
            if (node->name() == "Paddle_Root") _paddleRoot = node->transform();
        });
    }
    // Puts the body on its node at once instead of leaving it at the spawn position until the
    // first Update.
    if (m_batNode && Physical()) Physical()->SetPosition(m_batNode->position());

    if (_updateProvider) m_arrival = _updateProvider->StartCoroutine(Arrival());
    // Stays in force until Arrival turns collisions on, which is after its 2.5 s wait even if the
    // routine begins running inside StartCoroutine.
    EnableCollisions(false);

    if (!IsBonusWorld() && _powerController) {
        _powerController->PowerChanged.Add(Base::Delegate<void(int, float)>(this, &Bat::OnPowerLevelChanged));
        // Remembered so that Destroy removes the power handler only when it was added; a bonus
        // world never adds it.
        m_powerSubscribed = true;
        // The event reports changes only, so the current power is pushed once by hand to set the
        // animator's starting value.
        OnPowerLevelChanged(m_playerIndex, _powerController->GetPower(m_playerIndex));
    }
    if (_worldProgressController)
        _worldProgressController->LevelStarted.Add(Base::Action(this, &Bat::OnLevelPreviewEnded));

    const WorldData* world = _worldProgressController ? _worldProgressController->CurrentWorldData() : nullptr;
    if (world && GameModeExtensions::IsCoop(world->GameMode()) && gameEntityMono())
        for (IPaddleCoopVisualHandler* handler :
             gameEntityMono()->gameObject()->GetComponentsInChildren<IPaddleCoopVisualHandler>(true))
            handler->SetPlayer(m_playerIndex);
}

bool Bat::IsBonusWorld() const {
    const WorldData* world = _worldProgressController ? _worldProgressController->CurrentWorldData() : nullptr;
    return world && world->GameMode() == GameMode::Bonus;
}

// Plays the fly-in, waits a frame before looking up behaviours, then waits again before the bat
// becomes solid. Stopping it early leaves collisions off and the spawn flag false.
Base::Routine Bat::Arrival() {
    PlayAnimTransition();
    PlayAnimMovement(0.5f);  // the middle of the pit
    co_yield Base::NextFrame{};

    if (auto shuffle = GetBehaviour<IBatShuffle>()) shuffle->Init();
    // After the one-frame wait, behaviours added in the frame of creation can be found. Until this
    // line the cached control is null, so Update, DisableInput and OnLevelPreviewEnded skip it.
    _behaviourBatControl = GetBehaviour<IBatControl>();
    co_yield Base::WaitForSeconds(2.5f);

    PlaySound(Audio::AudioId::UIBatConnect);
    // The last wait is over, so the handle is dropped and StopRoutines has no finished routine to
    // stop.
    m_arrival = {};
    // A rig without an animator never arrives: its collisions stay off.
    if (!AnimatorRef()) co_return;
    EnableCollisions(true);
    // Set before the event goes out, so a listener that asks IsSpawnAnimPlayed already gets true.
    m_isSpawnAnimPlayed = true;
    SpawnAnimPlayed.Invoke(this);
    PlayAnimPitUp();
}

// Input goes off at once, but the rest polls each frame until the arrival has finished. Otherwise
// a level completed during the arrival would have its pit-down followed by Arrival's pit-up and
// collisions.
Base::Routine Bat::Departure() {
    if (_behaviourBatControl) _behaviourBatControl->Deactivate();
    while (!m_isSpawnAnimPlayed) co_yield Base::NextFrame{};
    EnableCollisions(false);
    PlayAnimPitDown();
    // Gives the pit-down half a second before the fly-away begins on another layer.
    co_yield Base::WaitForSeconds(0.5f);
    PlayAnimTransitionStart();
}

void Bat::Update() {
    // May end slightly below zero, which is why IsFrozen tests for more than zero. From 1.0, steps
    // of 0.02 s keep the bat frozen for about 50 updates.
    if (_frozenTimer > 0.0f) _frozenTimer -= Engine::Time::deltaTime();
    Engine::Transform* physical = Physical();
    if (physical && m_batNode) {
        physical->SetPosition(m_batNode->position());
        const Engine::Quaternion q = physical->rotation();
        const float z = _paddleRoot ? _paddleRoot->eulerAngles().z : 0.0f;
        physical->SetEulerAngles(Engine::Vector3(q.x, q.y, z));
    }
    // Runs after the body has been placed, so whatever the control does to the rig reaches the
    // body on the next Update.
    if (_behaviourBatControl) _behaviourBatControl->ManualUpdate();
    GameEntity::Update();
}

Engine::Vector3 Bat::WorldPosition() const {
    Engine::Transform* physical = Physical();
    return physical ? physical->position() : Engine::Vector3();
}

// Without a parent, local and world space are the same, so the world position is returned
// unchanged.
Engine::Vector3 Bat::LocalPosition() const {
    Engine::Transform* self = TransformRef();
    Engine::Transform* parent = self ? self->parent() : nullptr;
    const Engine::Vector3 world = WorldPosition();
    return parent ? parent->InverseTransformPoint(world) : world;
}

Engine::Collider2D* Bat::Collider2D() const {
    // Looked up on demand and kept; while nothing has been found, each call tries again.
    if (!m_collider2D && Physical()) m_collider2D = Physical()->gameObject()->GetComponent<Engine::Collider2D>();
    return m_collider2D.get();
}

// The event carries every player's power, so other indices are ignored. The animator gets a
// fraction of the maximum: half of MaxPower gives 0.5.
void Bat::OnPowerLevelChanged(int playerIndex, float powerLevel) {
    if (playerIndex != m_playerIndex) return;
    if (Engine::Animator* animator = AnimatorRef()) animator->SetFloat(s_powerLevelParam, powerLevel / PowerController::MaxPower);
}

void Bat::OnLevelPreviewEnded() {
    if (_behaviourBatControl) _behaviourBatControl->Activate();
}

void Bat::FreezePlayersPaddle() {
    PlayAnimBrickImpact();
    // Assigned, not added: a second hit after 0.6 s starts a new full second instead of stretching
    // the freeze to 1.4 s.
    _frozenTimer = FrozenTimerFull;
    if (auto vortexGust = GetBehaviour<IVortexGust>()) vortexGust->SetIsEnabled(false);
    if (GameEntityMono* mono = gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController())
            audio->PlayEvent(Audio::AudioEventId::IngameBrickHitBat, false, 1.0f);
}

void Bat::DisableInput() {
    if (_behaviourBatControl) _behaviourBatControl->Deactivate();
}

void Bat::CancelShardStorm() {
    if (auto storm = GetBehaviour<IBatShardStorm>())
        if (IShardStormRun* current = storm->CurrentShardStorm()) current->RequireDestroy();
}

// Ends the arrival and any departure. The handles are cleared even without a provider, so a second
// call finds nothing to stop.
void Bat::StopRoutines() {
    if (_updateProvider) {
        if (m_arrival) _updateProvider->StopCoroutineObj(m_arrival);
        for (const Engine::Coroutine& routine : m_routinesToStop) _updateProvider->StopCoroutineObj(routine);
    }
    m_arrival = {};
    m_routinesToStop.clear();
}

// The routines go first, or a waiting Arrival could turn collisions back on afterwards. The
// control is deactivated before the behaviours are removed.
void Bat::StopAutoLaunch() {
    StopRoutines();
    if (_behaviourBatControl) _behaviourBatControl->Deactivate();
    RemoveAllBehaviours();
    EnableCollisions(false);
}

void Bat::ShowLevelComplete() {
    // Lets repeated calls start only one departure.
    if (m_levelCompleteShown) return;
    m_levelCompleteShown = true;
    if (_updateProvider) m_routinesToStop.push_back(_updateProvider->StartCoroutine(Departure()));
}

// Stops the routines first so that none resumes on a destroyed bat. Each Remove builds a new
// delegate from the same object and method, and that pair must match what OnInitialised added.
void Bat::Destroy(bool isIngame) {
    StopRoutines();
    if (_worldProgressController)
        _worldProgressController->LevelStarted.Remove(Base::Action(this, &Bat::OnLevelPreviewEnded));
    if (m_powerSubscribed && _powerController)
        _powerController->PowerChanged.Remove(Base::Delegate<void(int, float)>(this, &Bat::OnPowerLevelChanged));
    m_powerSubscribed = false;
    _behaviourBatControl.reset();
    GameEntity::Destroy(isIngame);
}

// Without an animator this does nothing, yet the callers' sounds are still requested.
void Bat::Play(int stateHash, int layer, float normalizedTime) {
    if (Engine::Animator* animator = AnimatorRef())
        AnimatorExtensions::PlayVitrelAnim(*animator, stateHash, layer, normalizedTime);
}

void Bat::PlaySound(Audio::AudioId id, bool loop) {
    if (GameEntityMono* mono = gameEntityMono()) mono->PlaySound(id, loop);
}

void Bat::StopSound(Audio::AudioId id) {
    if (GameEntityMono* mono = gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController()) audio->Stop(id, 0.0f);
}

void Bat::PlayAnimMovement(float normalizedTime) { Play(_movementAnimation, _baseAnimLayer, normalizedTime); }

void Bat::PlayAnimTransition() {
    // The parity of the random draw picks the variant: a draw of 7 gives index 1, "Transition0".
    Play(_transitionAnimation[SharedRandom()() % 2], _transitionsLayer);
    PlaySound(Audio::AudioId::UIBatFlyIn);
}

void Bat::PlayAnimTransitionStart() {
    Play(s_transitionStartAnimation, _transitionsLayer);
    PlaySound(Audio::AudioId::IngameBatFlyAway);
}

void Bat::PlayAnimPrepareBallLaunch() {
    Play(s_ballPrelaunchAnimation, _effectsAnimLayer);
    PlaySound(Audio::AudioId::IngameAutoBallLaunch);
}

void Bat::PlayAnimBallPrelaunchInterrupt() {
    Play(s_ballPrelaunchInterruptAnimation, _effectsAnimLayer);
    // Going back to "Idle" does not silence the launch sound started by PlayAnimPrepareBallLaunch,
    // so it is stopped here.
    StopSound(Audio::AudioId::IngameAutoBallLaunch);
}

void Bat::PlayAnimBrickImpact() { Play(s_brickImpactAnimation, _effectsAnimLayer); }

void Bat::PlayAnimBallLaunch() {
    Play(s_ballLaunchAnimation, _effectsAnimLayer);
    PlaySound(Audio::AudioId::IngameBallLaunch);
}

void Bat::PlayAnimBallReflect() {
    Play(s_ballReflectAnimation, _effectsAnimLayer);
    PlaySound(Audio::AudioId::IngameBallHitBat);
}

void Bat::PlayAnimPitUp() { Play(s_pitUpAnimation, _pitAnimLayer); }

void Bat::PlayAnimPitDown() { Play(s_pitDownAnimation, _pitAnimLayer); }

void Bat::PlayAnimTurnRight() {
    Play(s_turnRightAnimation, _turnAnimLayer);
    PlaySound(Audio::AudioId::IngameBatSpin);
}

void Bat::PlayAnimTurnLeft() {
    Play(s_turnLeftAnimation, _turnAnimLayer);
    PlaySound(Audio::AudioId::IngameBatSpin);
}

void Bat::PlayAnimShieldOn() {
    Play(s_shieldOnAnimation, _shieldLayer);
    PlaySound(Audio::AudioId::IngameShieldOn);
    // Looped, so it goes on until PlayAnimShieldOff stops it; the two calls must be paired.
    PlaySound(Audio::AudioId::IngameShieldLoop, true);
}

void Bat::PlayAnimShieldOff() {
    Play(s_shieldOffAnimation, _shieldLayer);
    PlaySound(Audio::AudioId::IngameShieldOff);
    // A shield dropped soon after it was raised may still be playing its raise sound.
    StopSound(Audio::AudioId::IngameShieldOn);
    StopSound(Audio::AudioId::IngameShieldLoop);
}

void Bat::PlayAnimShuffleForward(bool immediately) {
    // Normalised time counts in clip lengths, so 1.1 enters the state just past its end and the
    // bat skips the visible move, while 0 plays it from the start.
    Play(s_shuffleForwardAnimation, _shuffleLayer, immediately ? 1.1f : 0.0f);
}

void Bat::PlayAnimShuffleBack(bool immediately) {
    Play(s_shuffleBackAnimation, _shuffleLayer, immediately ? 1.1f : 0.0f);
}

}  // namespace Vitrel::Gameplay
