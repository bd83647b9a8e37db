/*
 * Derives heading, scroll and fade from one measurement: how far the source moved since the
 * previous LateUpdate. Init has to come first, as it binds the source and seeds the position that
 * the first measurement starts from.
 */
#include "gameplay/entities/effects/TransitionParticles.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {

namespace {

Base::Routine DestroyAfter(Engine::GameObject* object, float seconds) {
    co_yield Base::WaitForSeconds{seconds};
    Engine::Object::Destroy(object);
}

}  // namespace

// Takes over only the component references. Binding, fade state and Destroyed listeners start
// fresh, so a copy needs its own Init.
TransitionParticles::TransitionParticles(const TransitionParticles& other)
    : Engine::Cloneable<TransitionParticles>(other), _renderer(other._renderer), _animator(other._animator) {}

void TransitionParticles::Init(Engine::Transform* parent, Engine::Transform* source) {
    _parent = parent;
    _source = source;
    transform()->SetParent(parent, false);
    transform()->SetLocalPosition(Engine::Vector3::zero());
    transform()->SetLocalRotation(Engine::Quaternion::identity());
    _lastFramePos = source ? source->position() : Engine::Vector3::zero();
    _isInited = true;
}

void TransitionParticles::LateUpdate() {
    if (!_isInited || !_source) return;
    const Engine::Vector3 now = _source->position();
    const Engine::Vector3 moved = now - _lastFramePos;
    const float d = moved.magnitude();
    // A source that barely moved has no usable direction, and dividing by its distance could
    // divide by zero.
    const Engine::Vector3 u = d < 0.00001f ? Engine::Vector3::zero() : moved / d;
    if (_isFirstFrame) {
        transform()->SetForward(-u);
        _isFirstFrame = false;
    } else {
        const Engine::Vector3 forward = transform()->forward();
        transform()->SetForward(forward + (-u - forward) * 0.33f);
    }
    _lastFramePos = now;
    if (_renderer) {
        const std::shared_ptr<Engine::Material> material = _renderer->material();
        // Adds to the value already in the material: moving 5 units adds 0.005.
        if (material) material->SetFloat("m_animation_time", material->GetFloat("m_animation_time") + d * _animSpeed);
    }
    const float dt = Engine::Time::deltaTime();
    Fade(d < kFastDistance ? -dt : dt);
}

void TransitionParticles::Fade(float t) {
    // At rate 5 a full fade takes 0.2 seconds; a frame of 0.02 moves it by 0.1.
    _animTime = std::clamp(_animTime + kFadeRate * t, 0.0f, 1.0f);
    if (_animator) _animator->SetFloat("AnimTime", _animTime);
}

void TransitionParticles::Destroy(bool isIngame) {
    Destroyed.Invoke(this, isIngame);
    // An inactive object cannot run the coroutine, so it is destroyed at once.
    if (isIngame && isActiveAndEnabled()) StartCoroutine(DestroyAfter(gameObject(), 1.0f));
    else Engine::Object::Destroy(gameObject());
}

}  // namespace Vitrel::Gameplay
