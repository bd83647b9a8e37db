#include "shell/startup/InitTask.h"

namespace Mirel::Initialize {

Base::Routine InitTask::Start(std::function<void()> callback) { return Run(DoStart(), std::move(callback)); }

void InitTask::RaiseError(std::exception_ptr error) {
    if (m_error.HasHandlers()) m_error.Invoke(std::move(error));
}

Base::Routine InitTask::Run(Base::Routine work, std::function<void()> callback) {
    if (!work.IsValid()) {
        co_yield Base::NextFrame{};
    } else {
        // Driven step by step so that a throw inside the work is caught here.
        while (true) {
            std::exception_ptr failure;
            try {
                work.Step();
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                RaiseError(failure);
                co_return;
            }
            if (work.Done()) break;
            Base::Routine::Wait next = work.CurrentWait();  // named: see the co_yield note in Routine.h
            co_yield std::move(next);
        }
    }
    if (callback) callback();
}

}  // namespace Mirel::Initialize
