/*
 * Keeps a ball moving at a fixed speed, exchanges the scene object it is shown with, and passes
 * sound, collider and trail requests on to that object. The collider and material changer are
 * cached from the current scene object, so they are taken on initialisation and again after each
 * exchange. Derived classes drive the motion by calling MoveWithConstantSpeed from their update
 * and feed contacts to AddTrailCorner from their collision handlers. Sound, force and collider
 * calls do nothing when the part they need is absent.
 */
#include "gameplay/entities/Ball.h"

#include "engine/content/Template.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/IUnstoppable.h"
#include "gameplay/entities/PerpendicularForce.h"
#include "gameplay/entities/Trail.h"
#include "shell/audio/IAudioController.h"
#include "shell/visuals/BallPlayerMatChanger.h"

namespace Vitrel::Gameplay {

GameEntityMono* BallTemplate(const BallData& data) {
    return data.GameEntityMono && data.GameEntityMono->root() ? data.GameEntityMono->root()->GetComponent<GameEntityMono>()
                                                              : nullptr;
}

// The order matters: the base takes its template from the parameter before that is moved into
// _ballsResources, and m_ballData then reads through the member because the parameter is empty by
// then. Members are initialised in the order the class declares them, so _ballsResources has to
// stay declared before m_ballData.
Ball::Ball(std::shared_ptr<GameEntitiesBallsResources> ballsResources, BallType type, Engine::Vector3 position,
           Engine::Transform* parent, Engine::Vector3 rotation, Engine::Vector3 scale, Gameplay::GameMode gameMode)
    : GameEntity(BallTemplate(ballsResources->GetBallResource(type)), position, parent, rotation, scale),
      m_currentType(type),
      _ballsResources(std::move(ballsResources)),
      m_ballData(_ballsResources->GetBallResource(type)),
      _gameMode(gameMode) {}

void Ball::OnInitialised() { TakePhysicalParts(); }

void Ball::TakePhysicalParts() {
    GameEntityMono* mono = gameEntityMono();
    Engine::GameObject* physical = mono ? mono->Physical() : nullptr;
    if (!physical) return;
    _matChanger = mono->GetComponent<BallPlayerMatChanger>();
    _collider = physical->GetComponent<Engine::CircleCollider2D>();
    if (_collider) m_defaultColliderRadius = _collider->radius();
    // A pooled body keeps the material its last ball gave it: outside co-op
    // it is set back to player 0's, which co-op sets from the player index.
    if (_matChanger && !GameModeExtensions::IsCoop(_gameMode)) _matChanger->OnPlayerIndexChanged(0);
}

// Only the length of the velocity changes: (3, 4) at speed 10 becomes (6, 8). A resting ball
// without a visual has no heading to fall back on and stays at rest.
void Ball::MoveWithConstantSpeed(float speed) {
    Engine::Rigidbody2D* body = Rigidbody2D();
    if (!body) return;
    const Engine::Vector2 velocity = body->velocity();
    const float length = velocity.magnitude();
    Engine::Vector2 d = length > 0.00001f ? Engine::Vector2(velocity.x / length, velocity.y / length) : Engine::Vector2();
    Engine::Transform* visual = Visual();
    if (d.x * d.x + d.y * d.y < 0.0001f && visual) {
        // At rest: go on along the heading the ball last showed.
        const Engine::Vector3 right = visual->right();
        d = Engine::Vector2(-right.x, -right.y);
    }
    body->SetVelocity(Engine::Vector2(d.x * speed, d.y * speed));
    body->SetAngularVelocity(0.0f);
    // Forward along world z, up across the motion: the right axis then
    // points against it, which is the heading read back above.
    const Engine::Vector3 up(d.y * speed, -d.x * speed, 0.0f);
    // For motion along (1, 0) at speed 60, up is (0, -60, 0) and the right axis comes out as (-1,
    // 0, 0), which negated is the heading again. At speed zero up has no length, so the rotation
    // is left alone and the last heading survives.
    if (visual && up.sqrMagnitude() > 0.0f) visual->SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3::forward(), up));
}

void Ball::ReplaceBall(BallType newType, bool copyRotation) {
    // Retrieval and bad balls are final types, so a request that reaches every ball passes them
    // by.
    if (newType == m_currentType || m_currentType == BallType::Node_Node_BallRetrieval_001 ||
        m_currentType == BallType::Node_BadBat_004)
        return;
    // The unstoppable behaviour goes with the heavy type: it is taken off on leaving that type and
    // added on entering it. The early return for an unchanged type keeps it from being added
    // twice.
    if (m_currentType == BallType::Node_HeavyBall_001) {
        for (const auto& behaviour : Behaviours())
            if (dynamic_cast<IUnstoppable*>(behaviour.get())) {
                RemoveBehaviour(behaviour);
                break;
            }
    }
    if (newType == BallType::Node_HeavyBall_001 && BehavioursFactory())
        BehavioursFactory()->AddBehaviour(std::static_pointer_cast<GameEntity>(shared_from_this()),
                                          EntityBehaviourType::Unstoppable, {});

    std::shared_ptr<Sampler> sampler;
    if (Trail* trail = gameEntityMono() ? gameEntityMono()->GetTrail() : nullptr) {
        sampler = trail->GetSampler();
        // The sampler must let go of the old trail before ReplaceMono gives up the scene object
        // that trail belongs to.
        if (sampler) sampler->UnbindFromInstance();
    } else {
        Engine::Debug::LogError("Somehow GameEntityMono.Trail is null");
    }

    ReplaceMono(BallTemplate(_ballsResources->GetBallResource(newType)), copyRotation);
    TakePhysicalParts();

    Trail* newTrail = gameEntityMono() ? gameEntityMono()->GetTrail() : nullptr;
    // A retrieval ball is not given the old sampler, so the ribbon ends where the change happened.
    if (newType != BallType::Node_Node_BallRetrieval_001 && sampler && newTrail) {
        sampler->SetInstance(newTrail);
        newTrail->SetSampler(sampler);
    }
    // The new scene object does not know its player yet, so co-op applies the index again to both
    // trail and material.
    if (GameModeExtensions::IsCoop(_gameMode)) {
        if (newTrail) newTrail->PlayerChange(PlayerIndex());
        if (_matChanger) _matChanger->OnPlayerIndexChanged(PlayerIndex());
    }
    // Set before the event, so that a listener asking for CurrentType gets the new type.
    m_currentType = newType;
    OnBallTypeChange.Invoke(this, newType);
}

// The index is stored in each mode, but trail and material follow it only in co-op.
void Ball::SetPlayerIndex(int value) {
    m_playerIndex = value;
    if (!GameModeExtensions::IsCoop(_gameMode)) return;
    if (Trail* trail = gameEntityMono() ? gameEntityMono()->GetTrail() : nullptr) trail->PlayerChange(value);
    if (_matChanger) _matChanger->OnPlayerIndexChanged(value);
}

void Ball::AddForce(Engine::Vector3 direction) {
    Engine::Rigidbody2D* body = Rigidbody2D();
    if (!body) return;
    const Engine::Vector3 f =
        CalculatePerpendicularForce(*this, direction * (static_cast<float>(m_ballData.GravityMagnitude) * 0.005f));
    body->AddForce(Engine::Vector2(f.x, f.y));
}

void Ball::AddTrailCorner(const CollisionInfo& collision) {
    GameEntityMono* mono = gameEntityMono();
    Trail* trail = mono ? mono->GetTrail() : nullptr;
    if (!trail || IsDestroying() || !trail->GetSampler()) return;
    const Engine::Vector3 v = CurrentFrameVelocity();
    const Engine::Vector3 u = v.magnitude() < 0.00001f ? Engine::Vector3() : v.normalized();
    const Engine::Vector3 normal(collision.Normal.x, collision.Normal.y, 0.0f);
    // The absolute value makes the side the normal points to irrelevant. Moving along (0.6, 0.8)
    // into a normal of (0, -1) gives 0.8 and makes a corner, while (0.8, 0.6) gives 0.6 and does
    // not. A ball at rest gives 0 and is skipped too.
    if (std::abs(Engine::Vector3::Dot(normal, u)) <= 0.7f) return;
    const Engine::Vector3 at(collision.Position.x, collision.Position.y, WorldPosition().z);
    trail->GetSampler()->AddSample(at);
    trail->GetSampler()->AddSample(at);
}

void Ball::PlaySound(Audio::AudioId id) {
    if (GameEntityMono* mono = gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController()) audio->Play(id, false, 1.0f);
}

void Ball::PlaySoundEvent(Audio::AudioEventId id) {
    if (GameEntityMono* mono = gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController()) audio->PlayEvent(id, false, 1.0f);
}

void Ball::PlayBallHitBallSound() {
    PlaySound(m_currentType == BallType::Node_BonusBall_001 ? Audio::AudioId::IngameBonusBallHitBall
                                                            : Audio::AudioId::IngameBallHitBall);
}

void Ball::SetColliderOffset(Engine::Vector2 offset) {
    if (_collider) _collider->SetOffset(offset);
}

float Ball::ColliderRadius() const { return _collider ? _collider->radius() : 0.0f; }

void Ball::SetColliderRadius(float radius) {
    if (_collider) _collider->SetRadius(radius);
}

// Works on the current radius, not the default one, so repeated calls compound: 1.5 applied twice
// gives 2.25 times the radius.
void Ball::MultiplyColliderRadius(float multiplier) {
    if (_collider) _collider->SetRadius(_collider->radius() * multiplier);
}

}  // namespace Vitrel::Gameplay
