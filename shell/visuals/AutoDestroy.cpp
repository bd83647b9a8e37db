/*
 * Counts _time down and funnels both endings, timeout and particle stop, through Destroy, which
 * drops the reason that was not authored.
 */
#include "shell/visuals/AutoDestroy.h"

#include "engine/runtime/Time.h"
#include "shell/visuals/PooledReturn.h"

namespace Vitrel {

// Written out to leave OnDestroyed behind; a new field must be added here or copies will lose it.
AutoDestroy::AutoDestroy(const AutoDestroy& other)
    : Engine::Cloneable<AutoDestroy>(other),
      _destroyReason(other._destroyReason),
      _needToDestroyByItself(other._needToDestroyByItself),
      _lifeTime(other._lifeTime),
      _time(other._time) {}

void AutoDestroy::Update() {
    _time -= Engine::Time::deltaTime();
    if (_time <= 0) Destroy(DestroyReason::Timeout);
}

void AutoDestroy::Destroy(DestroyReason reason) {
    if (reason != _destroyReason) return;
    // Listeners run first, while the object has not yet gone back to the pool.
    OnDestroyed.Invoke(transform());
    if (_needToDestroyByItself) ReturnToGenericPool(gameObject());
}

}  // namespace Vitrel
