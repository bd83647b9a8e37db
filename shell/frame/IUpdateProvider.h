#pragma once
// The per-frame channels plain objects subscribe to, and the routine runner
// they borrow. Callbacks are identified by target object and method:
//     provider.SubscribeUpdate(Base::Action(this, &Ball::Tick));
//     provider.UnsubscribeUpdate(Base::Action(this, &Ball::Tick));
#include <functional>

#include "base/Delegate.h"
#include "base/Event.h"
#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"

namespace Mirel::Common {

class ICoroutineProvider {
public:
    virtual ~ICoroutineProvider() = default;
    virtual Engine::Coroutine StartCoroutine(Base::Routine routine) = 0;
    // A null handle is ignored.
    virtual void StopCoroutineObj(Engine::Coroutine handle) = 0;
    // Runs `action` once after `seconds` of scaled game time.
    virtual Engine::Coroutine WaitForSeconds(float seconds, Base::Action action) = 0;
};

class IUpdateProvider : public ICoroutineProvider {
public:
    virtual void SubscribeUpdate(Base::Action callback) = 0;
    virtual void UnsubscribeUpdate(const Base::Action& callback) = 0;
    virtual void ExecuteOnNextUpdate(Base::Action action) = 0;
    virtual void SubscribeLateUpdate(Base::Action callback) = 0;
    virtual void UnsubscribeLateUpdate(const Base::Action& callback) = 0;
    virtual void ExecuteOnNextLateUpdate(Base::Action action) = 0;
    virtual void SubscribeFixedUpdate(Base::Action callback) = 0;
    virtual void UnsubscribeFixedUpdate(const Base::Action& callback) = 0;
    virtual void ExecuteOnNextFixedUpdate(Base::Action action) = 0;
    virtual void SubscribeOnGUI(Base::Action callback) = 0;
    virtual void UnsubscribeOnGUI(const Base::Action& callback) = 0;
};

class IPauseProvider {
public:
    virtual ~IPauseProvider() = default;
    virtual void AddOnPaused(Base::Delegate<void(bool)> handler) = 0;
    virtual void RemoveOnPaused(const Base::Delegate<void(bool)>& handler) = 0;
};

}  // namespace Mirel::Common
