#pragma once
// Awaited tasks continued on the main loop.
//
//   Base::Task<int> LoadCount(Base::CancellationToken token) {
//       std::string text = co_await ReadFileAsync("count.txt");  // resumes on the main loop
//       token.ThrowIfCancellationRequested();
//       co_return std::stoi(text);
//   }
//
// A task starts at once and runs synchronously until its first wait. A wait
// that cannot complete at once resumes on a later MainThreadDispatcher::Pump
// (the frame loop pumps once per frame), so work finished on a worker thread
// through a TaskCompletionSource continues on the main thread. Awaiting a task
// that is already done goes on without waiting.
//
// An exception escaping a task body is stored and rethrown to whoever awaits
// the task or reads Result(); OperationCanceledException marks it Canceled
// instead of Faulted. A failure nobody observed is reported on stderr when the
// last handle goes. Dropping a Task handle never stops or leaks the work.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "base/TaskState.h"

namespace Base {

template <typename T = void>
class Task;
template <typename T = void>
class TaskCompletionSource;

// Which clock a delay counts: scaled game time (stops at time scale 0) or
// unscaled time (ignores the time scale, so it runs on while paused).
enum class DelayType { DeltaTime, UnscaledDeltaTime };

// Awaitable: resumes the coroutine at the end of the current frame, after
// rendering and the end-of-frame routines (base/TaskLoop.h). A cancelled
// token ends it with OperationCanceledException.
struct EndOfFrameAwait {
    CancellationToken token;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const { token.ThrowIfCancellationRequested(); }
};

namespace TaskDetail {
// The waits of base/TaskLoop.h, behind Task<>'s static members.
Task<void> Delay(int milliseconds, DelayType type, CancellationToken token);
Task<void> NextFrame(CancellationToken token);
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token);
}  // namespace TaskDetail

namespace TaskDetail {

template <typename T>
class PromiseBase {
public:
    PromiseBase() : m_state(std::make_shared<State<T>>()) {}
    // A frame destroyed before finishing (its own wait was abandoned) leaves
    // its task Canceled and frees those waiting on it.
    ~PromiseBase() { m_state->Abandon(); }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() { m_state->TrySetException(std::current_exception()); }

protected:
    std::shared_ptr<State<T>> m_state;
};

template <typename T>
class Promise : public PromiseBase<T> {
public:
    template <typename U = T>
        requires std::convertible_to<U&&, T>
    void return_value(U&& value) {
        this->m_state->TrySetResult(std::forward<U>(value));
    }
};

template <>
class Promise<void> : public PromiseBase<void> {
public:
    void return_void() { m_state->TrySetResult(); }
};

template <typename T>
std::shared_ptr<State<T>> Checked(const std::shared_ptr<State<T>>& state) {
    if (!state) throw InvalidOperationException("The task is empty.");
    return state;
}

}  // namespace TaskDetail

template <typename T>
class Task {
public:
    using promise_type = TaskDetail::Promise<T>;

    // An empty task: awaiting it or reading its result throws.
    Task() = default;

    bool IsCompleted() const { return m_state && m_state->IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskDetail::Status::Succeeded; }
    bool IsFaulted() const { return Status() == TaskDetail::Status::Faulted; }
    bool IsCanceled() const { return Status() == TaskDetail::Status::Canceled; }

    // The value of a finished task; rethrows its exception. Throws
    // InvalidOperationException while it is still running (the main thread
    // cannot block for it).
    decltype(auto) Result() const { return TaskDetail::Checked(m_state)->Get(); }
    // The failure of a faulted or cancelled task, marking it observed.
    std::exception_ptr Exception() const { return m_state ? m_state->TakeException() : nullptr; }

    template <typename U>
        requires(!std::is_void_v<T> && std::convertible_to<U &&, T>)
    static Task FromResult(U&& value) {
        Task task(std::make_shared<TaskDetail::State<T>>());
        task.m_state->TrySetResult(std::forward<U>(value));
        return task;
    }
    static Task CompletedTask()
        requires std::is_void_v<T>
    {
        Task task(std::make_shared<TaskDetail::State<T>>());
        task.m_state->TrySetResult();
        return task;
    }

    // Frame-timed waits (driven by base/TaskLoop.h). Delays count whole
    // milliseconds from the current frame's clock and end in the first frame
    // that reaches them; a negative delay throws ArgumentOutOfRangeException.
    static Task<void> Delay(int milliseconds, CancellationToken token = {})
        requires std::is_void_v<T>
    {
        return TaskDetail::Delay(milliseconds, DelayType::DeltaTime, std::move(token));
    }
    static Task<void> Delay(int milliseconds, DelayType type, CancellationToken token = {})
        requires std::is_void_v<T>
    {
        return TaskDetail::Delay(milliseconds, type, std::move(token));
    }
    // Ends in the next frame's update.
    static Task<void> NextFrame(CancellationToken token = {})
        requires std::is_void_v<T>
    {
        return TaskDetail::NextFrame(std::move(token));
    }
    // Checks `predicate` once a frame, from the next update on; ends in the
    // first frame it answers true (faulted when it throws).
    static Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {})
        requires std::is_void_v<T>
    {
        return TaskDetail::WaitUntil(std::move(predicate), std::move(token));
    }
    static EndOfFrameAwait WaitForEndOfFrame(CancellationToken token = {})
        requires std::is_void_v<T>
    {
        return EndOfFrameAwait{std::move(token)};
    }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<TaskDetail::State<T>> state;
            bool await_ready() const { return state->IsDone(); }
            bool await_suspend(std::coroutine_handle<> h) const { return state->AddContinuation(h); }
            T await_resume() const { return state->Take(); }
        };
        return Awaiter{TaskDetail::Checked(m_state)};
    }

private:
    template <typename>
    friend class TaskDetail::PromiseBase;
    template <typename>
    friend class TaskCompletionSource;

    explicit Task(std::shared_ptr<TaskDetail::State<T>> state) : m_state(std::move(state)) {}
    TaskDetail::Status Status() const { return m_state ? m_state->GetStatus() : TaskDetail::Status::Running; }

    std::shared_ptr<TaskDetail::State<T>> m_state;
};

template <typename T>
Task<T> TaskDetail::PromiseBase<T>::get_return_object() {
    return Task<T>(m_state);
}

// The producer side of a task finished by hand: a worker thread, a callback,
// a platform answer. Copies share one task; any thread may finish it, and the
// awaiting coroutines resume on the main loop. When the last copy goes without
// finishing it, the task becomes Canceled and the coroutines awaiting it are
// destroyed (on that thread), since nothing can resume them any more. Hand
// the awaiting coroutine the Task, not the source: a coroutine holding the
// only source of what it awaits keeps itself alive.
template <typename T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : m_producer(std::make_shared<Producer>()) {}

    Base::Task<T> Task() const { return Base::Task<T>(m_producer->state); }

    template <typename U = T>
        requires(!std::is_void_v<T> && std::convertible_to<U&&, T>)
    bool TrySetResult(U&& value) const {
        return m_producer->state->TrySetResult(std::forward<U>(value));
    }
    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return m_producer->state->TrySetResult();
    }
    bool TrySetException(std::exception_ptr e) const {
        if (!e) throw ArgumentNullException("Value cannot be null. (Parameter 'exception')");
        return m_producer->state->TrySetException(std::move(e));
    }
    bool TrySetCanceled() const { return m_producer->state->TrySetCanceled(); }

    // As the Try forms, but finishing a finished task throws.
    template <typename U = T>
        requires(!std::is_void_v<T> && std::convertible_to<U&&, T>)
    void SetResult(U&& value) const {
        Check(TrySetResult(std::forward<U>(value)));
    }
    void SetResult() const
        requires std::is_void_v<T>
    {
        Check(TrySetResult());
    }
    void SetException(std::exception_ptr e) const { Check(TrySetException(std::move(e))); }
    void SetCanceled() const { Check(TrySetCanceled()); }

private:
    struct Producer {
        std::shared_ptr<TaskDetail::State<T>> state = std::make_shared<TaskDetail::State<T>>();
        ~Producer() { state->Abandon(); }
    };
    static void Check(bool transitioned) {
        if (!transitioned)
            throw InvalidOperationException(
                "An attempt was made to transition a task to a final state when it had already completed.");
    }

    std::shared_ptr<Producer> m_producer;
};

// Awaitable: resumes the coroutine on the next MainThreadDispatcher::Pump.
struct Yield {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { TaskDetail::ScheduleResume(h); }
    void await_resume() const noexcept {}
};

// Finishes when every task has. The first failure in list order is rethrown;
// with no failure but a cancelled task, it is Canceled.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);
Task<void> WhenAll(std::vector<Task<void>> tasks);

namespace TaskDetail {
// Awaits each task in turn; returns the exception to rethrow, if any.
template <typename T>
Task<std::exception_ptr> AwaitAll(std::vector<Task<T>> tasks) {
    std::exception_ptr fault, canceled;
    for (Task<T>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            std::exception_ptr& slot = task.IsCanceled() ? canceled : fault;
            if (!slot) slot = std::current_exception();
        }
    }
    co_return fault ? fault : canceled;
}
}  // namespace TaskDetail

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    if (std::exception_ptr failure = co_await TaskDetail::AwaitAll(tasks)) std::rethrow_exception(failure);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) results.push_back(task.Result());
    co_return results;
}

}  // namespace Base
