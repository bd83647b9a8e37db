#pragma once
// Ends an effect either when its lifetime runs out or when its particle
// system stops, whichever reason it was authored with (the other is
// ignored): raises OnDestroyed and, when it destroys by itself, returns its
// object to the generic pool scope. With the Timeout reason and no
// self-destruction the event repeats every frame until someone disables it.
#include <cstdint>

#include "base/Event.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Component.h"

namespace Vitrel {

enum class DestroyReason : int32_t { Timeout = 0, ParticleStopped = 1 };

class AutoDestroy : public Engine::Cloneable<AutoDestroy>, public Engine::IParticleSystemStoppedHandler {
public:
    DestroyReason _destroyReason = DestroyReason::Timeout;
    bool _needToDestroyByItself = false;
    float _lifeTime = 1.0f;
    float _time = 0;  // seconds left
    Base::Event<Engine::Transform*> OnDestroyed;

    AutoDestroy() = default;
    // A copy starts with no listeners.
    AutoDestroy(const AutoDestroy& other);

    void SetLifeTime(float seconds) {
        _lifeTime = seconds;
        _time = seconds;
    }
    float LifeTime() const { return _lifeTime; }
    bool DestroyingByItself() const { return _needToDestroyByItself; }

    // The self-destruction step for `reason`; nothing unless it is the authored one.
    void Destroy(DestroyReason reason);

    void OnEnable() override { _time = _lifeTime; }
    void Update() override;
    void OnParticleSystemStopped() override { Destroy(DestroyReason::ParticleStopped); }
};

}  // namespace Vitrel
