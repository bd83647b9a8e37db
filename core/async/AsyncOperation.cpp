#include "core/async/AsyncOperation.h"

namespace Corvane::Core {

bool AsyncOperation<void>::MoveNext() {
    if (!m_started) {
        m_started = true;
        m_runner = Wait();
    }
    m_runner.Step();
    return !m_runner.Done();
}

const Base::Routine::Wait& AsyncOperation<void>::Current() const { return m_runner.CurrentWait(); }

Base::Routine AsyncOperation<void>::Wait() {
    while (!IsComplete()) co_yield Base::NextFrame{};
}

Base::Routine AsyncOperation<void>::AsRoutine(std::shared_ptr<AsyncOperation> operation) {
    if (!operation) co_return;
    while (operation->MoveNext()) {
        Base::Routine::Wait next = operation->Current();  // named: see the co_yield note in base/Routine.h
        co_yield std::move(next);
    }
}

}  // namespace Corvane::Core
