/*
 * Runs routines and delayed actions on this component through Behaviour, passes pause changes on
 * to OnPaused, and empties the four channels on destruction.
 */
#include "shell/frame/FrameEventsProvider.h"

namespace Vitrel {
namespace {
// Both parameters are taken by value, so the coroutine frame holds its own copies after the caller
// has returned. An empty action still waits, then does nothing.
Base::Routine WaitThenRun(float seconds, Base::Action action) {
    co_yield Base::WaitForSeconds{seconds};
    if (action) action();
}
}  // namespace

Engine::Coroutine FrameEventsProvider::StartCoroutine(Base::Routine routine) {
    return Behaviour::StartCoroutine(std::move(routine));
}

void FrameEventsProvider::StopCoroutineObj(Engine::Coroutine handle) {
    if (handle) Behaviour::StopCoroutine(handle);
}

Engine::Coroutine FrameEventsProvider::WaitForSeconds(float seconds, Base::Action action) {
    return Behaviour::StartCoroutine(WaitThenRun(seconds, std::move(action)));
}

void FrameEventsProvider::OnApplicationPause(bool paused) {
    if (OnPaused.HasHandlers()) OnPaused.Invoke(paused);
}

void FrameEventsProvider::OnDestroy() {
    m_updateEvent.Clear();
    m_onGUIEvent.Clear();
    m_lateUpdateEvent.Clear();
    m_fixedUpdateEvent.Clear();
    StopAllCoroutines();
}

}  // namespace Vitrel
