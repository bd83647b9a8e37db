/*
 * A fragment spawns at a random angle with a random spin and, once the level is complete, flies
 * off along z while it shrinks.
 */
#include "gameplay/entities/Fragment.h"

#include "base/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace Vitrel::Gameplay {

// The spin range is copied here because OnInitialised draws from it later, without the resources.
Fragment::Fragment(const FragmentsResources& resources, Engine::Vector3 position, Engine::Transform* parent)
    : GameEntity(GameEntityMono::Of(resources.FragmentData().Prefab()), position, parent,
                 Engine::Vector3(0.0f, 0.0f, Base::Random::Range(-180.0f, 180.0f)), Engine::Vector3(1, 1, 1)),
      m_powerAmount(resources.FragmentData().Power()),
      m_rotationSpeedMin(resources.FragmentData().SpawnRandomRotationSpeedMin()),
      m_rotationSpeedMax(resources.FragmentData().SpawnRandomRotationSpeedMax()) {}

void Fragment::OnInitialised() {
    Engine::Rigidbody2D* body = Rigidbody2D();
    if (!body) return;
    body->SetInterpolation(Engine::RigidbodyInterpolation2D::Interpolate);
    body->SetAngularVelocity(Base::Random::Range(m_rotationSpeedMin, m_rotationSpeedMax));
}

void Fragment::PlaySound(Audio::AudioId id) {
    if (GameEntityMono* mono = gameEntityMono()) mono->PlaySound(id);
}

void Fragment::Update() {
    Engine::Transform* transform = TransformRef();
    if (!transform) return;
    // Cleared every frame, so a hit counts until the next Update at most.
    m_hasPaddleCollision = false;
    if (_isFlyingOffPlayfield) {
        const float dt = Engine::Time::deltaTime();
        // The frame that uses up the delay does not move yet; flight starts on the next one.
        if (_flyingOffPlayfieldDelay > 0.0f) {
            _flyingOffPlayfieldDelay -= dt;
        } else {
            transform->Translate(Engine::Vector3(0.0f, 0.0f, -1000.0f * dt));
            Engine::Vector3 scale = transform->localScale() - Engine::Vector3(dt, dt, dt);
            // Stops at zero, since a negative scale would mirror the fragment. From scale 1 this
            // takes about a second.
            if (scale.x < 0.0f) scale = Engine::Vector3();
            transform->SetLocalScale(scale);
        }
    }
    GameEntity::Update();
}

void Fragment::ShowLevelComplete() {
    // A delay per fragment staggers their departure.
    _flyingOffPlayfieldDelay = Base::Random::Range(0.0f, 0.75f);
    _isFlyingOffPlayfield = true;
    // Physics lets go of the body, leaving Update to move the transform.
    if (Engine::Rigidbody2D* body = Rigidbody2D()) body->SetSimulated(false);
}

}  // namespace Vitrel::Gameplay
