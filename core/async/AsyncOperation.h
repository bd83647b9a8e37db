#pragma once
// An operation that a per-frame routine can wait on. Whoever does the work
// calls Complete (from any thread); the operation, given to the engine as a
// routine, ends in the first frame that sees it complete.
//
//     auto op = std::make_shared<AsyncOperation<std::string>>();
//     std::thread([op] { op->CompleteWithData(Fetch()); }).detach();
//     co_yield AsyncOperation<>::AsRoutine(op);
//     Use(op->Data());
//
// The operation is also an enumerator in its own right (MoveNext, Current,
// Reset): each advance steps its driving routine, made by the virtual Wait on
// the first advance (a constructor cannot dispatch to a subclass).
#include <atomic>
#include <memory>
#include <utility>

#include "base/Routine.h"

namespace Corvane::Core {

template <typename T = void>
class AsyncOperation;

template <>
class AsyncOperation<void> {
public:
    AsyncOperation() = default;
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    // Whether Complete has run; safe from any thread.
    bool IsComplete() const { return m_isComplete.load(std::memory_order_acquire); }
    // Marks the operation complete. Everything written before it is visible
    // to the main thread once it sees the operation complete.
    AsyncOperation& Complete() {
        m_isComplete.store(true, std::memory_order_release);
        return *this;
    }

    // The enumerator protocol, forwarded to the driving routine: advance
    // answers false once it has ended; Current is what it waits for now.
    virtual bool MoveNext();
    virtual const Base::Routine::Wait& Current() const;
    // Does nothing: an operation runs once.
    virtual void Reset() {}

    // The operation as a routine for the engine or for a co_yield: it steps
    // the operation and waits for what the operation waits for. It holds the
    // operation until it ends.
    static Base::Routine AsRoutine(std::shared_ptr<AsyncOperation> operation);

protected:
    // The driving routine: waits frame by frame until the operation is
    // complete.
    virtual Base::Routine Wait();

private:
    std::atomic<bool> m_isComplete{false};
    Base::Routine m_runner;
    bool m_started = false;
};

// An operation with a result.
template <typename T>
class AsyncOperation : public AsyncOperation<void> {
public:
    const T& Data() const { return m_data; }

    // Stores the result, then completes.
    virtual AsyncOperation& CompleteWithData(T data) {
        m_data = std::move(data);
        Complete();
        return *this;
    }

private:
    T m_data{};
};

}  // namespace Corvane::Core
