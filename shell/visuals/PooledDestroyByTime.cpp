/*
 * Three components whose triggers differ but which all end in ReturnToGenericPool on their own
 * object.
 */
#include "shell/visuals/PooledDestroyByTime.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "shell/visuals/PooledReturn.h"

namespace Vitrel {

void PooledDestroyByTime::Update() {
    _time -= Engine::Time::deltaTime();
    // Checked after the subtraction, so a lifetime of zero or less returns the object on its first
    // update.
    if (_time <= 0) ReturnToGenericPool(gameObject());
}

void PooledDestroyByParticleSystem::Awake() {
    if (auto* particles = gameObject()->GetComponent<Engine::ParticleSystem>())
        particles->main().stopAction = Engine::ParticleSystemStopAction::Callback;
}

void PooledDestroyByParticleSystem::OnParticleSystemStopped() { ReturnToGenericPool(gameObject()); }

void PooledDestroyByAnimator::Destroy() { ReturnToGenericPool(gameObject()); }

}  // namespace Vitrel
