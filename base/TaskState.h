#pragma once
// The shared state behind Base::Task and Base::TaskCompletionSource: the
// outcome, and the coroutines waiting for it. Include "base/Task.h" instead.
//
// Ownership of coroutine frames: a running or finished task coroutine frees
// its own frame (it never suspends at its end). A suspended frame is owned by
// exactly one thing, the one that will resume it: the state it awaits (as a
// continuation) or the dispatcher work item that resumes it (Yield and
// continuations being delivered). When that owner can no longer resume it -
// the awaited work was abandoned, or the work item was dropped by
// MainThreadDispatcher::Clear - the owner destroys the frame, which in turn
// abandons the frame's own task and so frees whoever waited on it.
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Exceptions.h"

namespace Base::TaskDetail {

enum class Status { Running, Succeeded, Faulted, Canceled };

// Resumes `h` on the next MainThreadDispatcher::Pump. If the work item is
// dropped unrun, the frame is destroyed instead.
void ScheduleResume(std::coroutine_handle<> h);

class StateBase {
public:
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    // Reports a failure nobody looked at on stderr; never throws.
    ~StateBase();

    Status GetStatus() const {
        std::lock_guard lock(m_mutex);
        return m_status;
    }
    bool IsDone() const { return GetStatus() != Status::Running; }

    // Registers a coroutine to resume once done. Returns false, leaving the
    // coroutine to go on at once, when the state is already done.
    bool AddContinuation(std::coroutine_handle<> h);

    // Final-state transitions; false when already in a final state.
    bool TrySetException(std::exception_ptr e);  // OperationCanceledException gives Canceled
    bool TrySetCanceled();

    // The producer is gone without an outcome: the state becomes Canceled and
    // the coroutines waiting on it, which can never be resumed, are destroyed.
    void Abandon();

    // Marks the outcome observed and returns the exception of a failed or
    // cancelled state (null otherwise).
    std::exception_ptr TakeException();

protected:
    // Runs `setValue` and moves to `status` under the lock, then schedules
    // the continuations.
    template <typename F>
    bool Complete(Status status, std::exception_ptr e, F&& setValue) {
        std::vector<std::coroutine_handle<>> continuations;
        {
            std::lock_guard lock(m_mutex);
            if (m_status != Status::Running) return false;
            setValue();
            m_status = status;
            m_exception = std::move(e);
            continuations.swap(m_continuations);
        }
        for (auto h : continuations) ScheduleResume(h);
        return true;
    }
    // Throws the stored exception, or when not done yet; caller holds no lock.
    void CheckOutcome();

    mutable std::mutex m_mutex;

private:
    Status m_status = Status::Running;
    std::exception_ptr m_exception;
    bool m_observed = false;
    std::vector<std::coroutine_handle<>> m_continuations;
};

template <typename T>
class State : public StateBase {
public:
    template <typename U>
    bool TrySetResult(U&& value) {
        return Complete(Status::Succeeded, nullptr, [&] { m_value.emplace(std::forward<U>(value)); });
    }
    // Throws the task's exception; otherwise the value (kept for later reads).
    const T& Get() {
        CheckOutcome();
        return *m_value;
    }
    // For an awaiter: a copy when T can be copied, else the value moved out.
    T Take() {
        CheckOutcome();
        if constexpr (std::is_copy_constructible_v<T>) return *m_value;
        else return std::move(*m_value);
    }

private:
    std::optional<T> m_value;
};

template <>
class State<void> : public StateBase {
public:
    bool TrySetResult() {
        return Complete(Status::Succeeded, nullptr, [] {});
    }
    void Get() { CheckOutcome(); }
    void Take() { CheckOutcome(); }
};

}  // namespace Base::TaskDetail
