/*
 * Wraps an action or a routine in a small waiting coroutine and runs that on the parent; with no
 * parent, nothing starts and an empty handle is returned.
 */
#include "shell/visuals/DelaysHandler.h"

namespace Vitrel {

namespace {

Base::Routine InvokeAfter(std::function<void()> action, float delay) {
    co_yield Base::WaitForSeconds{delay};
    if (action) action();
}

Base::Routine StartAfter(Engine::Ref<Engine::Behaviour> parent, Base::Routine routine, float delay) {
    co_yield Base::WaitForSeconds{delay};
    // The parent is checked again because it may have gone during the wait. This second start's
    // handle is not kept: the caller holds only the waiting routine's.
    if (parent) parent->StartCoroutine(std::move(routine));
}

}  // namespace

Engine::Coroutine DelaysHandler::SetCoroutine(std::function<void()> action, float delay) {
    if (!_parent) return {};
    return _parent->StartCoroutine(InvokeAfter(std::move(action), delay));
}

Engine::Coroutine DelaysHandler::StartCoroutineAfterDelay(Base::Routine routine, float delay) {
    if (!_parent) return {};
    return _parent->StartCoroutine(StartAfter(_parent, std::move(routine), delay));
}

void DelaysHandler::Destroy() {
    if (_parent) _parent->StopAllCoroutines();
}

}  // namespace Vitrel
