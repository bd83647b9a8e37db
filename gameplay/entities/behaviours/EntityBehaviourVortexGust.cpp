/*
 * Turns two input values into forces on the entities around a bat. Input callbacks only store the
 * two strengths, and spawn and destroy events keep the list of affected entities; the physics step
 * then picks one power, updates its effects and pushes the listed entities. The step does nothing
 * while the behaviour is disabled, which it is until the level starts and again during a stun.
 * Level completion removes the behaviour, and Destroy undoes the subscriptions made in the
 * constructor.
 */
#include "gameplay/entities/behaviours/EntityBehaviourVortexGust.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/AppearFadeAnim.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/Fragment.h"
#include "gameplay/entities/GameEntityController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/Powerup.h"
#include "gameplay/entities/WorldProgressController.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {

using EntityHandler = Base::Delegate<void(const std::shared_ptr<GameEntity>&)>;
using EntityRemovedHandler = Base::Delegate<void(const std::shared_ptr<GameEntity>&, bool)>;
using Status = EntityBehaviourVortexGust::VortexGustStatus;

// Divided by its length, or zero when the length is not above 0.00001.
Engine::Vector3 Normalised(Engine::Vector3 v) {
    const float length = v.magnitude();
    // The threshold avoids dividing by zero for a body exactly at the bat's position; such a body
    // gets no direction and so no force.
    return length > 0.00001f ? v / length : Engine::Vector3();
}

Engine::Vector3 RotateZ(float degrees, Engine::Vector3 v) { return Engine::Quaternion::Euler(0.0f, 0.0f, degrees) * v; }

// The bat's rotation about z in degrees, from its body's transform.
float BatAngle(const Bat& bat) {
    // Without a physical transform the bat counts as unrotated, so its frame is the world's frame.
    Engine::Transform* physical = bat.Physical();
    return physical ? physical->localEulerAngles().z : 0.0f;
}

// Balls of the other player are left alone; a ball of no player (−1)
// answers to both bats.
bool IsOtherPlayersBall(const GameEntity& entity, int playerNumber) {
    // For the bat of player 0, a ball of player 1 is skipped, while balls with index 0 or -1 are
    // pushed. Anything that is not a ball gives false and is pushed by either bat.
    const auto* ball = dynamic_cast<const Ball*>(&entity);
    return ball && ball->PlayerIndex() != -1 && ball->PlayerIndex() != playerNumber;
}

void AddForceAtBody(Engine::Rigidbody2D& body, Engine::Vector3 force) {
    body.AddForceAtPosition(Engine::Vector2(force.x, force.y), body.position(), Engine::ForceMode2D::Force);
}

// From the paddle to the body, in the plane.
Engine::Vector3 OffsetFromPaddle(const Engine::Rigidbody2D& body,
                                 const EntityBehaviourVortexGust::GustVortexParams& params) {
    const Engine::Vector2 at = body.position();
    const Engine::Vector3 paddle = params.PaddleTransform->position();
    // Leaving out z keeps a difference in depth between bat and body from adding to the distance
    // and weakening the push.
    return Engine::Vector3(at.x - paddle.x, at.y - paddle.y, 0.0f);
}

VortexGustFxHelper* FxHelper(const Bat& bat) {
    GameEntityMono* mono = bat.gameEntityMono();
    return mono ? mono->gameObject()->GetComponentInChildren<VortexGustFxHelper>(true) : nullptr;
}

void PlayParticles(Engine::ParticleSystem* system) {
    if (system) system->Play(true);
}

void StopParticles(Engine::ParticleSystem* system) {
    if (system) system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}

Audio::IAudioController* AudioOf(const Bat& bat) {
    GameEntityMono* mono = bat.gameEntityMono();
    return mono ? mono->AudioController() : nullptr;
}

}  // namespace

EntityBehaviourVortexGust::EntityBehaviourVortexGust(std::shared_ptr<Gameplay::Bat> bat,
                                                     IGameplayInput* gameplayInput,
                                                     Mirel::Common::IUpdateProvider* updateProvider,
                                                     std::vector<GameEntityController*> controllers,
                                                     LevelController* levelController,
                                                     WorldProgressController* worldProgressController,
                                                     IAchievementsController* achievementsController)
    : EntityBehaviour(std::move(bat)),
      _gameplayInput(gameplayInput),
      _updateProvider(updateProvider),
      _gameEntityControllers(std::move(controllers)),
      _levelController(levelController),
      _worldProgressController(worldProgressController),
      _achievementsController(achievementsController) {
    if (_gameplayInput) {
        // The callbacks capture this object by raw pointer, so the subscriptions are kept in
        // _disposables and ended in Destroy.
        _disposables.Add(_gameplayInput->Gust().Subscribe([this](const float& v) { OnGustChanged(v); }));
        _disposables.Add(_gameplayInput->Vortex().Subscribe([this](const float& v) { OnVortexChanged(v); }));
    }
    for (GameEntityController* controller : _gameEntityControllers) {
        if (!controller) continue;
        // Entities spawned before this bat got its powers raise no further spawn event, so they
        // are taken over from the controller's current list; later ones come through the event.
        for (const auto& entity : controller->SpawnedReadonly()) OnEntitySpawned(entity);
        controller->EntitySpawned.Add(EntityHandler(this, &EntityBehaviourVortexGust::OnEntitySpawned));
        controller->EntityDestroyed.Add(EntityRemovedHandler(this, &EntityBehaviourVortexGust::OnEntityRemoved));
    }
    // The step is subscribed from construction on, but m_isEnabled starts as false and holds it
    // back until OnLevelStarted.
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourVortexGust::OnFixedUpdate));
    if (_levelController)
        _levelController->LevelCompleted.Add(
            Base::Delegate<void(bool)>(this, &EntityBehaviourVortexGust::OnLevelCompleted));
    if (_worldProgressController) {
        _worldProgressController->LevelStarted.Add(Base::Action(this, &EntityBehaviourVortexGust::OnLevelStarted));
        m_levelStartedSubscribed = true;
    }
}

// The cast needs no check because the constructor accepts only a Bat as the owning entity.
Gameplay::Bat& EntityBehaviourVortexGust::GetBat() const { return static_cast<Gameplay::Bat&>(gameEntity()); }

// Small inputs become exactly 0: 0.01 is stored as 0, 0.02 stays 0.02. The stored value lasts
// until the input next changes, so a held input works on every physics step.
void EntityBehaviourVortexGust::OnGustChanged(float value) { _gustPower = value > InputThreshold ? value : 0.0f; }

void EntityBehaviourVortexGust::OnVortexChanged(float value) {
    _vortexPower = value > InputThreshold ? value : 0.0f;
}

void EntityBehaviourVortexGust::OnEntitySpawned(const std::shared_ptr<GameEntity>& entity) {
    GameEntity* e = entity.get();
    // Bonus balls, shards, storm parts, pits, walls and bats are never moved.
    const bool affected = dynamic_cast<BadBall*>(e) || dynamic_cast<BallDefault*>(e) ||
                          dynamic_cast<Fragment*>(e) || dynamic_cast<Brick*>(e) || dynamic_cast<Powerup*>(e);
    if (!affected) return;
    // An entity listed twice would be pushed twice per step. The list shares ownership, so an
    // entry keeps its entity alive until it is removed here or the list is cleared.
    if (std::find(_affectables.begin(), _affectables.end(), entity) == _affectables.end())
        _affectables.push_back(entity);
}

void EntityBehaviourVortexGust::OnEntityRemoved(const std::shared_ptr<GameEntity>& entity, bool) {
    auto it = std::find(_affectables.begin(), _affectables.end(), entity);
    // Entities of unaffected kinds were never listed, so not finding one is normal.
    if (it != _affectables.end()) _affectables.erase(it);
}

void EntityBehaviourVortexGust::OnLevelStarted() {
    // The behaviour reacts to one level start only; the flag records that the handler is gone, so
    // Destroy does not remove it again.
    if (m_levelStartedSubscribed && _worldProgressController)
        _worldProgressController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourVortexGust::OnLevelStarted));
    m_levelStartedSubscribed = false;
    m_isEnabled = true;
}

void EntityBehaviourVortexGust::OnLevelCompleted(bool) {
    // The entity's list may hold the last reference: nothing of this object
    // is touched after the removal.
    gameEntity().RemoveBehaviour(this);
}

// The older timer has to be stopped, or it would end the newer stun early: after a 3 second call,
// a 2 second call made at second 2 lasts until second 4, not 3. Without an update provider nothing
// could switch the powers back on, so the call has no effect.
void EntityBehaviourVortexGust::SetDisabled(float time) {
    if (!_updateProvider) return;
    if (m_disableRoutine) _updateProvider->StopCoroutineObj(m_disableRoutine);
    m_isEnabled = false;
    m_disableRoutine =
        _updateProvider->WaitForSeconds(time, Base::Action(this, &EntityBehaviourVortexGust::OnDisableEnded));
}

void EntityBehaviourVortexGust::OnDisableEnded() {
    // The timer has run out, so its handle is dropped and later calls do not try to stop it.
    m_disableRoutine = {};
    m_isEnabled = true;
}

void EntityBehaviourVortexGust::OnFixedUpdate() {
    // Disabled, the status, particles and sound stay as they are.
    if (!m_isEnabled) return;
    float v = _vortexPower;
    float g = _gustPower;
    // The weaker input is dropped. Vortex 0.3 against gust 0.6 leaves a gust of 0.6; with both at
    // 0.6 the comparison is false and the vortex is used.
    if (v < g) v = 0.0f;
    if (v > InputThreshold) {
        // UpdateEffects compares the new power with m_currentStatus to detect a change, so the
        // status may only be assigned after it. Assigned earlier, the particles and sound would
        // never start.
        UpdateEffects(Status::Vortex);
        Apply(Status::Vortex, v);
        m_currentStatus = Status::Vortex;
        return;
    }
    if (g <= v) g = 0.0f;
    if (g > InputThreshold) {
        UpdateEffects(Status::Gust);
        Apply(Status::Gust, g);
        m_currentStatus = Status::Gust;
        return;
    }
    // Effects are stopped once, on the step where the input is released. StopEffects reads the
    // status to choose the sound, so the reset to None comes after it.
    if (m_currentStatus != Status::None) {
        StopEffects();
        m_currentStatus = Status::None;
    }
}

void EntityBehaviourVortexGust::UpdateEffects(Status status) {
    const Gameplay::Bat& bat = GetBat();
    VortexGustFxHelper* fx = FxHelper(bat);
    Audio::IAudioController* audio = AudioOf(bat);
    const bool vortex = status == Status::Vortex;
    const Status other = vortex ? Status::Gust : Status::Vortex;
    // Going straight from one power to the other passes through no idle step, so the old power's
    // effects have to be ended here.
    if (m_currentStatus == other) {
        if (fx) StopParticles(vortex ? fx->GustParticleSystem() : fx->VortexParticleSystem());
        if (audio) audio->Stop(vortex ? Audio::AudioId::IngameGust : Audio::AudioId::IngameVortex, 0.0f);
    }
    // A held power returns here on each later step, so its sound is started and its achievement
    // event registered once per activation, not once per step.
    if (m_currentStatus == status) return;
    if (fx) PlayParticles(vortex ? fx->VortexParticleSystem() : fx->GustParticleSystem());
    if (audio) audio->Play(vortex ? Audio::AudioId::IngameVortex : Audio::AudioId::IngameGust, true, 1.0f);
    if (_achievementsController) {
        if (vortex)
            _achievementsController->RegisterEvent(AchievementEvenArgsVortexUsed());
        else
            _achievementsController->RegisterEvent(AchievementEventArgsGustUsed());
    }
}

void EntityBehaviourVortexGust::StopEffects() {
    const Gameplay::Bat& bat = GetBat();
    if (VortexGustFxHelper* fx = FxHelper(bat)) {
        StopParticles(fx->GustParticleSystem());
        StopParticles(fx->VortexParticleSystem());
    }
    // Only one of the two sounds is stopped: the vortex sound if that power is current, otherwise
    // the gust sound, also when the status is None.
    if (Audio::IAudioController* audio = AudioOf(bat))
        audio->Stop(m_currentStatus == Status::Vortex ? Audio::AudioId::IngameVortex : Audio::AudioId::IngameGust,
                    0.0f);
}

void EntityBehaviourVortexGust::Apply(Status status, float power) {
    const Gameplay::Bat& bat = GetBat();
    // The bat's node is the point from which distances are measured; without it there is nothing
    // to push from.
    if (!bat.BatNode()) return;
    const GustVortexParams params(bat.BatNode(), false, bat.PlayerIndex(), power, ForceMagMax, ForceFalloffModifier,
                                  bat.FacingDirection(), &bat);
    // A push may destroy an entity (and so shrink the list): the count is
    // read again for every entity.
    for (size_t i = 0; i < _affectables.size(); ++i) {
        // The copy keeps the entity alive for the whole push even if its removal from the list
        // drops the other references.
        const std::shared_ptr<GameEntity> entity = _affectables[i];
        if (status == Status::Vortex)
            ApplyVortexToObject(*entity, params);
        else
            ApplyGustToObject(*entity, params);
    }
}

// Pulls one entity toward the bat. Its strength is worked out first, then a ball's pull is steered
// while any other entity's pull is reshaped in the bat's frame.
void EntityBehaviourVortexGust::ApplyVortexToObject(GameEntity& entity, const GustVortexParams& params) const {
    Engine::Rigidbody2D* body = entity.Rigidbody2D();
    if (!body || IsOtherPlayersBall(entity, params.PlayerNumber)) return;
    const bool isBall = dynamic_cast<const Ball*>(&entity) != nullptr;
    const Engine::Vector3 offset = OffsetFromPaddle(*body, params);
    const float d = offset.magnitude();

    // Balls feel the full pull at any distance; the rest fall off with it.
    float size = params.ForceMagMax;
    // At half power and distance 20 the size is about 600 * 0.5 / 2 = 150; at distance 2 it would
    // be about 1500 and is capped at ForceMagMax. Power does not enter a ball's pull, so any input
    // above the threshold gives it in full.
    if (!isBall && d > 0.0f)
        size = std::min(params.ForceMagMax, params.ForceMagMax * params.Power / (d / params.ForceFalloffModifier));
    // The offset points from the bat to the body, so the minus sign makes this a pull.
    Engine::Vector3 f = Normalised(offset) * -size;

    if (isBall) {
        f = CalculatePerpendicularForce(entity, f);
    } else {
        // In the bat's frame: up to three times as strong close to the bat,
        // and half as strong again along the bat's length (its local y).
        const float z = BatAngle(*params.PaddleRigidbody);
        // Turning by -z lines the force up with the bat's own axes, so x and y can be scaled
        // separately; the turn by z below brings it back to world axes.
        const Engine::Vector3 l = RotateZ(-z, f);
        // At distance 50 the factor is 2, so local x doubles and local y triples. It stays 3 up to
        // about distance 33 and 1 from distance 100 on. This scaling follows the cap, so the final
        // force can be larger than ForceMagMax.
        const float s = d > 0.0f ? std::clamp(100.0f / d, 1.0f, 3.0f) : 3.0f;
        f = RotateZ(z, Engine::Vector3(s * l.x, 1.5f * s * l.y, 0.0f));
    }
    // Each entity scales the pull by its own modifier; a modifier of 0 leaves it unmoved.
    AddForceAtBody(*body, f * entity.VortexModifier());
}

// Blows one entity away from the bat. Distance along the bat weakens the push for everything; a
// ball is then driven in the facing direction, while other entities are driven straight outward
// and weaken with total distance too.
void EntityBehaviourVortexGust::ApplyGustToObject(GameEntity& entity, const GustVortexParams& params) const {
    Engine::Rigidbody2D* body = entity.Rigidbody2D();
    if (!body || IsOtherPlayersBall(entity, params.PlayerNumber)) return;
    const bool isBall = dynamic_cast<const Ball*>(&entity) != nullptr;
    const Engine::Vector3 offset = OffsetFromPaddle(*body, params);
    // The offset in the bat's frame: l.y is the sideways distance along it.
    const Engine::Vector3 l = RotateZ(-BatAngle(*params.PaddleRigidbody), offset);
    // Up to 10 units sideways the divisor stays at 1, which also rules out division by zero. At
    // half power that gives about 300, and at 20 units sideways about 150.
    const float m = params.ForceMagMax * params.Power / std::max(std::abs(l.y) / params.ForceFalloffModifier, 1.0f);

    Engine::Vector3 f;
    if (isBall) {
        // Balls are blown along the bat's facing direction, steered.
        const float size = std::min(params.ForceMagMax, m);
        f = CalculatePerpendicularForce(entity, Normalised(params.PaddleFacingDirection) * size);
    } else {
        // Rotation keeps lengths, so this is the plain distance to the bat. With m at 150 and
        // distance 40 the size is 150 / 4 = 37.5. At distance 0 the size is the maximum, but the
        // direction is zero and no push results.
        const float distance = l.magnitude();
        const float size = distance > 0.0f
                               ? std::min(params.ForceMagMax, m / (distance / params.ForceFalloffModifier))
                               : params.ForceMagMax;
        f = Normalised(offset) * size;
    }
    AddForceAtBody(*body, f * entity.GustModifier());
}

void EntityBehaviourVortexGust::Destroy() {
    // A second call would stop effects and remove handlers again, so it ends here.
    if (IsDestroyed()) return;
    StopEffects();
    if (_updateProvider) {
        // A stun timer still running would otherwise call OnDisableEnded on a destroyed behaviour.
        if (m_disableRoutine) _updateProvider->StopCoroutineObj(m_disableRoutine);
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourVortexGust::OnFixedUpdate));
    }
    m_disableRoutine = {};
    if (m_levelStartedSubscribed && _worldProgressController)
        _worldProgressController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourVortexGust::OnLevelStarted));
    m_levelStartedSubscribed = false;
    if (_levelController)
        _levelController->LevelCompleted.Remove(
            Base::Delegate<void(bool)>(this, &EntityBehaviourVortexGust::OnLevelCompleted));
    _disposables.Dispose();
    for (GameEntityController* controller : _gameEntityControllers) {
        if (!controller) continue;
        // These handlers must be built from the same object and methods as in the constructor,
        // since that is what identifies the ones to remove. The controller list is therefore
        // cleared only after this loop.
        controller->EntitySpawned.Remove(EntityHandler(this, &EntityBehaviourVortexGust::OnEntitySpawned));
        controller->EntityDestroyed.Remove(EntityRemovedHandler(this, &EntityBehaviourVortexGust::OnEntityRemoved));
    }
    _gameEntityControllers.clear();
    // Clearing the list gives up this behaviour's share in the entities, so it no longer keeps
    // them alive.
    _affectables.clear();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
