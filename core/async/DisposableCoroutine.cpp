#include "core/async/DisposableCoroutine.h"

#include <utility>

namespace Corvane::Core {

void DisposableCoroutine::Dispose() {
    m_routine = {};
    std::shared_ptr<Shared> shared = std::move(m_enumerator);
    if (!shared) return;
    if (shared->stepping) {
        shared->disposeRequested = true;
        return;
    }
    shared->routine = Base::Routine();
}

Base::Routine DisposableCoroutine::Guard(std::shared_ptr<Shared> shared) {
    while (!shared->routine.Done()) {
        // Cleared however the step ends; a throw still ends this routine (the
        // engine logs it), and the wrapper may dispose of the routine later.
        struct Stepping {
            Shared& s;
            explicit Stepping(Shared& shared) : s(shared) { s.stepping = true; }
            ~Stepping() {
                s.stepping = false;
                if (s.disposeRequested) s.routine = Base::Routine();
            }
        };
        {
            Stepping stepping(*shared);
            shared->routine.Step();
        }
        if (shared->routine.Done()) break;
        Base::Routine::Wait next = shared->routine.CurrentWait();  // named: see the co_yield note in base/Routine.h
        co_yield std::move(next);
    }
}

std::shared_ptr<DisposableCoroutine> DisposableCoroutineExtensions::StartDisposableCoroutine(
    Engine::Behaviour& component, Base::Routine routine) {
    auto shared = std::make_shared<DisposableCoroutine::Shared>();
    shared->routine = std::move(routine);
    Engine::Coroutine handle = component.StartCoroutine(DisposableCoroutine::Guard(shared));
    return std::make_shared<DisposableCoroutine>(handle, std::move(shared));
}

void DisposableCoroutineExtensions::StopAndDisposeCoroutine(const Engine::Ref<Engine::Behaviour>& component,
                                                            const std::shared_ptr<DisposableCoroutine>& coroutine) {
    if (!coroutine) return;
    if (Engine::Behaviour* live = component.get()) live->StopCoroutine(coroutine->Routine());
    coroutine->Dispose();
}

void DisposableCoroutineExtensions::DisposeCoroutine(const Engine::Ref<Engine::Behaviour>& component,
                                                     const std::shared_ptr<DisposableCoroutine>& coroutine) {
    (void)component;
    if (coroutine) coroutine->Dispose();
}

}  // namespace Corvane::Core
