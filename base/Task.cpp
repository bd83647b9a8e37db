/*
 * Settles a task's outcome once, under the state's mutex, and hands the waiting coroutine frames
 * on after releasing it. A normal finish sends them through ScheduleResume to the dispatcher,
 * while Abandon destroys them. Readers get failures back through TakeException or CheckOutcome,
 * which also mark them observed.
 */
#include "base/Task.h"

#include <cstdio>
#include <string>

#include "base/MainThreadDispatcher.h"

namespace Base {
namespace TaskDetail {
namespace {

// Owns a suspended frame while its resumption waits in the dispatcher queue.
struct PendingResume {
    std::coroutine_handle<> handle;
    explicit PendingResume(std::coroutine_handle<> h) : handle(h) {}
    PendingResume(const PendingResume&) = delete;
    PendingResume& operator=(const PendingResume&) = delete;
    ~PendingResume() {
        if (handle) handle.destroy();
    }
};

std::string Describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void ScheduleResume(std::coroutine_handle<> h) {
    auto pending = std::make_shared<PendingResume>(h);
    try {
        // Cleared before resuming, since a running frame frees itself or passes to a new owner;
        // the destructor must not destroy it too.
        MainThreadDispatcher::Post([pending] { std::exchange(pending->handle, nullptr).resume(); });
    } catch (...) {
        // Not queued: the frame stays with the caller, which sees the exception.
        pending->handle = nullptr;
        throw;
    }
}

StateBase::~StateBase() {
    if (m_status == Status::Faulted && !m_observed) {
        std::fprintf(stderr, "Unobserved exception in a task: %s\n", Describe(m_exception).c_str());
    }
}

bool StateBase::AddContinuation(std::coroutine_handle<> h) {
    // Check and insert share one lock, so a task finishing on another thread cannot slip between
    // them and leave the coroutine waiting forever.
    std::lock_guard lock(m_mutex);
    if (m_status != Status::Running) return false;
    m_continuations.push_back(h);
    return true;
}

bool StateBase::TrySetException(std::exception_ptr e) {
    Status status = Status::Faulted;
    try {
        // Rethrowing is how the stored type is inspected; it happens before Complete takes the
        // lock.
        std::rethrow_exception(e);
    } catch (const OperationCanceledException&) {
        status = Status::Canceled;
    } catch (...) {
    }
    return Complete(status, std::move(e), [] {});
}

bool StateBase::TrySetCanceled() {
    return Complete(Status::Canceled, std::make_exception_ptr(OperationCanceledException()), [] {});
}

void StateBase::Abandon() {
    std::vector<std::coroutine_handle<>> orphans;
    {
        std::lock_guard lock(m_mutex);
        // Normal for a frame that ran to its end: its promise destructor calls this too, after the
        // outcome is set.
        if (m_status != Status::Running) return;
        m_status = Status::Canceled;
        m_exception = std::make_exception_ptr(OperationCanceledException());
        orphans.swap(m_continuations);
    }
    // Each destroyed frame abandons its own task in turn, so a whole chain of
    // waiting coroutines is freed. Outside the lock: the chain may come back here.
    for (auto h : orphans) h.destroy();
}

std::exception_ptr StateBase::TakeException() {
    std::lock_guard lock(m_mutex);
    m_observed = true;
    return m_status == Status::Succeeded ? nullptr : m_exception;
}

void StateBase::CheckOutcome() {
    std::exception_ptr e;
    {
        std::lock_guard lock(m_mutex);
        // Thrown before the outcome is marked observed, so reading too early does not silence a
        // later failure report.
        if (m_status == Status::Running) throw InvalidOperationException("The task has not completed yet.");
        m_observed = true;
        e = m_exception;
    }
    if (e) std::rethrow_exception(e);
}

}  // namespace TaskDetail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    // AwaitAll returns the failure instead of throwing it. Rethrowing here lets the promise choose
    // the status: a cancelled task followed by a faulted one yields the fault, so this task ends
    // Faulted.
    if (std::exception_ptr failure = co_await TaskDetail::AwaitAll(std::move(tasks))) std::rethrow_exception(failure);
}

}  // namespace Base
