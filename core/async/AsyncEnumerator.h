#pragma once
// Operations that complete when a wrapped routine has run to its end. The
// routine may be handed over later (SetEnumerator): the typed form waits
// frame by frame for it, runs it, and then waits for CompleteWithData unless
// the routine already completed the operation.
#include <utility>

#include "base/Routine.h"
#include "core/async/AsyncOperation.h"

namespace Corvane::Core {

template <typename T = void>
class AsyncEnumerator;

template <>
class AsyncEnumerator<void> : public AsyncOperation<> {
public:
    void SetEnumerator(Base::Routine enumerator) { m_enumerator = std::move(enumerator); }

protected:
    // Runs the routine set before the first advance (or waits one frame
    // when there is none), then completes.
    Base::Routine Wait() override;

private:
    Base::Routine m_enumerator;
};

template <typename T>
class AsyncEnumerator : public AsyncOperation<T> {
public:
    void SetEnumerator(Base::Routine enumerator) { m_enumerator = std::move(enumerator); }

protected:
    Base::Routine Wait() override {
        while (!m_enumerator.IsValid()) co_yield Base::NextFrame{};
        co_yield m_enumerator;  // the engine runs it to its end
        // The routine may have delivered the result itself.
        if (!this->IsComplete()) co_yield this->AsyncOperation<>::Wait();
    }

private:
    Base::Routine m_enumerator;
};

}  // namespace Corvane::Core
