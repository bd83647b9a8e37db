/*
 * Scrolls a texture by integrating two seekers' values over time and drives an animator's fade
 * value. OnEnable has to run before Update, because it creates the seekers that Update
 * dereferences. Destroy switches the fade from Update to a coroutine, or removes the object at
 * once.
 */
#include "gameplay/entities/effects/AmbientParticles.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {

// Only the renderer and animator references are carried over. The seekers are bound to the
// component that made them, so a copy builds its own in OnEnable and starts with zero scroll, zero
// fade and no Destroyed handlers.
AmbientParticles::AmbientParticles(const AmbientParticles& other)
    : Engine::Cloneable<AmbientParticles>(other), _renderer(other._renderer), _animator(other._animator) {}

// Members are destroyed in reverse order of declaration, so the channels would go before the
// seekers. Both still exist while this body runs.
AmbientParticles::~AmbientParticles() {
    // The seekers subscribed to this component's own channels, which go with it.
    if (_uInfluence) _uInfluence->Destroy();
    if (_vInfluence) _vInfluence->Destroy();
}

void AmbientParticles::OnEnable() {
    if (!_uInfluence) {
        _uInfluence = std::make_unique<ClampedLinearSeeker>(this, 0.0f, 0.0f, kSeekSpeed, -kInfluenceRange, kInfluenceRange);
        _vInfluence = std::make_unique<ClampedLinearSeeker>(this, 0.0f, kDefaultVTarget, kSeekSpeed, -kInfluenceRange,
                                                            kInfluenceRange);
        return;
    }
    // Enabling again resets the seekers in place, while the scroll offset and fade value carry on
    // from where they were.
    _uInfluence->SetCurrentValue(0.0f);
    _uInfluence->Target = 0.0f;
    _vInfluence->SetCurrentValue(0.0f);
    _vInfluence->Target = kDefaultVTarget;
}

void AmbientParticles::Update() {
    m_update.Tick();
    const float dt = Engine::Time::deltaTime();
    _uInfluence->Update(dt);
    _vInfluence->Update(dt);
    // The influences are speeds in texture units per second: at -0.1, a 0.02 second frame moves v
    // by -0.002.
    m_uv.x += _uInfluence->CurrentValue() * dt;
    m_uv.y += _vInfluence->CurrentValue() * dt;
    if (_renderer) {
        if (const std::shared_ptr<Engine::Material> material = _renderer->material())
            material->SetTextureOffset("m_Texture_lookup_2d_1_tex", m_uv);
    }
    // Skipped once destruction has begun, or this fade-in would cancel the coroutine's fade-out.
    if (!_isDestroying) Fade(dt);
}

void AmbientParticles::Fade(float t) {
    // At rate 5 a full fade takes 0.2 seconds: a 0.02 second frame moves the value by 0.1.
    _animTime = std::clamp(_animTime + kFadeRate * t, 0.0f, 1.0f);
    if (_animator) _animator->SetFloat("AnimTime", _animTime);
}

void AmbientParticles::Destroy(bool isIngame) {
    if (_isDestroying) return;
    // Set before the event is raised, so a handler that calls Destroy again returns at the guard.
    _isDestroying = true;
    Destroyed.Invoke(this, isIngame);
    // A coroutine needs an active, enabled component to run on, so otherwise the object is removed
    // directly.
    if (isIngame && isActiveAndEnabled()) Engine::Behaviour::StartCoroutine(FadeOutAndDestroy());
    else Engine::Object::Destroy(gameObject());
}

Base::Routine AmbientParticles::FadeOutAndDestroy() {
    float elapsed = 0;
    while (elapsed < 1.0f) {
        co_yield Base::NextFrame{};
        const float dt = Engine::Time::deltaTime();
        elapsed += dt;
        Fade(-dt);
    }
    Engine::Object::Destroy(gameObject());
}

void AmbientParticles::ExecuteOnNextUpdate(Base::Action) { throw Base::NotImplementedException(); }
void AmbientParticles::SubscribeLateUpdate(Base::Action) { throw Base::NotImplementedException(); }
void AmbientParticles::UnsubscribeLateUpdate(const Base::Action&) { throw Base::NotImplementedException(); }
void AmbientParticles::ExecuteOnNextLateUpdate(Base::Action) { throw Base::NotImplementedException(); }
void AmbientParticles::ExecuteOnNextFixedUpdate(Base::Action) { throw Base::NotImplementedException(); }
void AmbientParticles::SubscribeOnGUI(Base::Action) { throw Base::NotImplementedException(); }
void AmbientParticles::UnsubscribeOnGUI(const Base::Action&) { throw Base::NotImplementedException(); }
void AmbientParticles::StopCoroutineObj(Engine::Coroutine) { throw Base::NotImplementedException(); }
Engine::Coroutine AmbientParticles::WaitForSeconds(float, Base::Action) { throw Base::NotImplementedException(); }

}  // namespace Vitrel::Gameplay
