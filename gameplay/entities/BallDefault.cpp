/*
 * Runs the player's ball from spawn to retrieval. During play Update holds the speed and moves the
 * prediction dot, while the contact handler records what was touched and looks the player's bat up
 * again. ShowLevelComplete switches to the retrieval type, which stops that steering, and starts a
 * coroutine that moves the transform itself and finally destroys the ball. Destroy may also come
 * earlier from outside, so it returns the dot to its pool and stops a flight still under way.
 */
#include "gameplay/entities/BallDefault.h"

#include "core/pool/ObjectPoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/PredictionDot.h"

namespace Vitrel::Gameplay {

using Corvane::Core::ObjectPoolManager;

namespace {
constexpr int kGenericScope = -1;
}

BallDefault::BallDefault(std::shared_ptr<GameEntitiesBallsResources> ballsResources, BallType type,
                         Engine::Vector3 position, Engine::Transform* parent,
                         Mirel::Common::IUpdateProvider* updateProvider, Engine::Transform* ballRetrievalPoint,
                         BatsController* batsController, int playerIndex, Gameplay::GameMode gameMode,
                         std::shared_ptr<Engine::Template> predictionDot)
    : Ball(std::move(ballsResources), type, position, parent, Engine::Vector3(), Engine::Vector3(1, 1, 1), gameMode),
      m_predictionDotTemplate(std::move(predictionDot)),
      _ballRetrievalPoint(ballRetrievalPoint),
      _updateProvider(updateProvider),
      _batsController(batsController),
      m_initialPlayerIndex(playerIndex) {}

void BallDefault::OnInitialised() {
    Ball::OnInitialised();
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    if (pool && m_predictionDotTemplate && m_predictionDotTemplate->root()) {
        Engine::GameObject* dot =
            pool->SpawnGeneric(m_predictionDotTemplate->root(), TransformRef() ? TransformRef()->parent() : nullptr,
                               true, kGenericScope);
        if (dot) m_predictionDot = dot->GetComponent<PredictionDot>();
    }
    // The index given at construction is used because PlayerIndex is still at its initial 0 unless
    // SetPlayerIndex has been called.
    if (_batsController) _bat = _batsController->PlayerBat(m_initialPlayerIndex);
    // Before any behaviour's handler: behaviours are attached after this.
    Collided.Add(CollisionHandler(this, &BallDefault::OnCollided));
}

Bat* BallDefault::PlayersBat() const { return _bat.lock().get(); }

void BallDefault::OnCollided(const CollisionInfo& collision) {
    std::weak_ptr<GameEntity> self = weak_from_this();
    // Touching something that is not a GameEntity gives null here, which then clears the
    // remembered entity.
    std::shared_ptr<GameEntity> touched = std::dynamic_pointer_cast<GameEntity>(collision.Right);
    // Storing is put off to the next update so that handlers running later for this same contact
    // still see the entity touched before it. The weak reference keeps the queued call from
    // prolonging the ball's life.
    if (_updateProvider)
        _updateProvider->ExecuteOnNextUpdate([self, touched] {
            // A ball destroyed meanwhile keeps nothing: two balls holding each
            // other would never be freed.
            auto ball = std::static_pointer_cast<BallDefault>(self.lock());
            if (ball && !ball->IsDestroying()) ball->m_previousCollisionEntity = touched;
        });
    // Looked up again on each contact, since SetPlayerIndex can hand the ball to another player.
    if (_batsController) _bat = _batsController->PlayerBat(PlayerIndex());
    AddTrailCorner(collision);
}

void BallDefault::Update() {
    if (!gameEntityMono()) return;
    if (CurrentType() != BallType::Node_Node_BallRetrieval_001) {
        MoveWithConstantSpeed(Speed);
        if (m_predictionDot) m_predictionDot->UpdatePosition(*this, PlayersBat());
    }
    Ball::Update();
}

void BallDefault::ShowLevelComplete() {
    // The exchange comes first so that the animator fetched next is looked up after the new scene
    // object is in place.
    ReplaceBall(BallType::Node_Node_BallRetrieval_001, false);
    if (Engine::Animator* animator = AnimatorRef()) animator->Play("Win");
    if (_updateProvider) m_retrieval = _updateProvider->StartCoroutine(Retrieval(1.0f));
}

// The flight lasts for `timer` seconds and does not test for arrival. It starts from the body's
// velocity, and a missing or massless body counts as mass 1.
Base::Routine BallDefault::Retrieval(float timer) {
    Engine::Rigidbody2D* body = Rigidbody2D();
    const float mass = body && body->mass() > 0.0f ? body->mass() : 1.0f;
    Engine::Vector2 v = body ? body->velocity() : Engine::Vector2();
    float t = 0.0f;
    while (t < timer) {
        co_yield Base::NextFrame{};
        Engine::Transform* transform = TransformRef();
        if (!transform) co_return;
        const float dt = Engine::Time::deltaTime();
        const Engine::Vector3 target = _ballRetrievalPoint ? _ballRetrievalPoint->position() : Engine::Vector3();
        const Engine::Vector3 at = transform->position();
        // The pull grows with the distance, like a spring. From rest, with mass 1, a target 10
        // units away and a frame of 0.02 s, the first step brings the velocity to 0.2 and moves
        // the ball 0.004 units.
        v.x += (target.x - at.x) / mass * dt;
        v.y += (target.y - at.y) / mass * dt;
        // The transform, not the body: the flight ignores collisions.
        transform->Translate(Engine::Vector3(v.x * dt, v.y * dt, 0.0f));
        t += dt;
    }
    // Cleared before Destroy, which would otherwise try to stop the very coroutine that is calling
    // it.
    m_retrieval = {};
    Destroy(false);
}

void BallDefault::Destroy(bool isIngame) {
    Collided.Remove(CollisionHandler(this, &BallDefault::OnCollided));
    if (m_predictionDot) {
        if (ObjectPoolManager* pool = ObjectPoolManager::Instance())
            pool->DespawnGeneric(m_predictionDot->gameObject(), kGenericScope);
        m_predictionDot.reset();
    }
    if (m_retrieval && _updateProvider) _updateProvider->StopCoroutineObj(m_retrieval);
    m_retrieval = {};
    m_previousCollisionEntity.reset();
    Ball::Destroy(isIngame);
}

}  // namespace Vitrel::Gameplay
