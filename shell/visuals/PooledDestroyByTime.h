#pragma once
// The pooled self-return components: each gives its object back to the
// generic pool scope, on its lifetime running out (counted afresh each time
// the object comes out of the pool), on its particle system stopping, or on
// an authored animation event calling Destroy.
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Component.h"

namespace Vitrel {

class PooledDestroyByTime : public Engine::Cloneable<PooledDestroyByTime> {
public:
    float _lifeTime = 1.0f;
    float _time = 0;  // seconds left

    void OnEnable() override { _time = _lifeTime; }
    void Update() override;
};

class PooledDestroyByParticleSystem : public Engine::Cloneable<PooledDestroyByParticleSystem>,
                                      public Engine::IParticleSystemStoppedHandler {
public:
    // Switches the object's particle system to report its stop here.
    void Awake() override;
    void OnParticleSystemStopped() override;
};

class PooledDestroyByAnimator : public Engine::Cloneable<PooledDestroyByAnimator> {
public:
    void Destroy();
};

}  // namespace Vitrel
