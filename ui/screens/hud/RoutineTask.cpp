#include "ui/screens/hud/RoutineTask.h"

#include "engine/runtime/Component.h"

namespace Vitrel::UI {

namespace {

// Finishes the task when the routine's frame goes, whether it ran to its
// end or was destroyed with its host.
struct FinishOnExit {
    Base::TaskCompletionSource<void> done;
    ~FinishOnExit() { done.TrySetResult(); }
};

Base::Routine Run(Base::Routine routine, Base::TaskCompletionSource<void> done) {
    FinishOnExit finish{std::move(done)};
    co_yield routine;
}

}  // namespace

Base::Task<void> RunAsTask(Engine::Behaviour& host, Base::Routine routine) {
    Base::TaskCompletionSource<void> done;
    Base::Task<void> task = done.Task();
    host.StartCoroutine(Run(std::move(routine), std::move(done)));
    return task;
}

}  // namespace Vitrel::UI
