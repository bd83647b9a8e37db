#pragma once
// A routine started on a component that can be disposed of: Dispose destroys
// the routine at once (its locals' destructors run), wherever it is waiting,
// and the engine's routine that was driving it ends on its next step.
//
//     auto blink = DisposableCoroutineExtensions::StartDisposableCoroutine(*this, Blink());
//     ...
//     DisposableCoroutineExtensions::StopAndDisposeCoroutine(this, blink);
//
// The engine takes a started routine by value, so the component runs a
// guard routine that steps the wrapped one through state shared with this
// wrapper. Waits are plain data and nested routines belong to the routine
// that yielded them, so destroying the routine also disposes whatever it was
// waiting on.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"

namespace Corvane::Core {

class DisposableCoroutine {
public:
    // The wrapped routine as the guard sees it.
    struct Shared {
        Base::Routine routine;
        bool stepping = false;          // the routine is running right now
        bool disposeRequested = false;  // Dispose came from inside the step
    };

    DisposableCoroutine(Engine::Coroutine routine, std::shared_ptr<Shared> enumerator)
        : m_routine(routine), m_enumerator(std::move(enumerator)) {}
    DisposableCoroutine(const DisposableCoroutine&) = delete;
    DisposableCoroutine& operator=(const DisposableCoroutine&) = delete;

    // The engine's handle of the guard routine (null once disposed).
    Engine::Coroutine Routine() const { return m_routine; }

    // Destroys the wrapped routine and forgets it and the handle. Called from
    // inside the wrapped routine, the destruction waits until its step
    // returns, since that frame is still executing.
    void Dispose();

    // The engine's routine that steps `shared->routine` until it ends or is
    // disposed of.
    static Base::Routine Guard(std::shared_ptr<Shared> shared);

private:
    Engine::Coroutine m_routine;
    std::shared_ptr<Shared> m_enumerator;
};

// Operations on a component.
struct DisposableCoroutineExtensions {
    // Starts `routine` on the component and returns the wrapper over it.
    static std::shared_ptr<DisposableCoroutine> StartDisposableCoroutine(Engine::Behaviour& component,
                                                                         Base::Routine routine);
    // Stops the routine on the component when the component still exists,
    // then disposes the wrapper. No wrapper: nothing.
    static void StopAndDisposeCoroutine(const Engine::Ref<Engine::Behaviour>& component,
                                        const std::shared_ptr<DisposableCoroutine>& coroutine);
    // Disposes the wrapper without stopping the engine's routine (it ends on
    // its next step). No wrapper: nothing.
    static void DisposeCoroutine(const Engine::Ref<Engine::Behaviour>& component,
                                 const std::shared_ptr<DisposableCoroutine>& coroutine);
};

}  // namespace Corvane::Core
