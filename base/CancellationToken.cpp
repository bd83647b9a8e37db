/*
 * Runs registered callbacks when cancellation is requested and lets a registration be withdrawn
 * even while its callback runs. Source, tokens and registrations meet in one shared state: its
 * mutex guards the callback list and the fields that tell what is running, while the flag is
 * atomic so that checks take no lock. Register adds to the list, Cancel sets the flag and drains
 * the list from the back, and a registration's Dispose takes its entry out or waits on the
 * condition variable. Callbacks run with the mutex released, so they may use the same state again.
 */
#include "base/CancellationToken.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "base/Assert.h"
#include "base/Exceptions.h"

namespace Base {

namespace Detail {
struct CancellationState {
    std::mutex mutex;
    std::condition_variable callbackDone;
    std::atomic<bool> cancelled{false};
    bool disposed = false;
    // Ids start at 1 because 0 stands for an empty registration and, in runningId, for no callback
    // running.
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    // The callback Cancel is running now, and on which thread.
    uint64_t runningId = 0;
    std::thread::id runningThread;
};
}  // namespace Detail

namespace {
const char* const kDisposed = "The CancellationTokenSource has been disposed.";
}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : m_state(std::move(other.m_state)), m_id(std::exchange(other.m_id, 0)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() {
    // Both members are cleared first, so a second call finds nothing to do.
    const uint64_t id = std::exchange(m_id, 0);
    auto state = std::exchange(m_state, {}).lock();
    if (!state || id == 0) return;
    std::function<void()> removed;  // destroyed outside the lock
    std::unique_lock lock(state->mutex);
    for (auto it = state->callbacks.begin(); it != state->callbacks.end(); ++it) {
        if (it->first == id) {
            removed = std::move(it->second);
            state->callbacks.erase(it);
            lock.unlock();
            return;
        }
    }
    // Not waiting when called from inside the callback itself: that would never end.
    if (state->runningThread != std::this_thread::get_id()) {
        // An id missing from the list has run, was dropped or is running now; the wait blocks in
        // the last case alone.
        state->callbackDone.wait(lock, [&] { return state->runningId != id; });
    }
}

bool CancellationToken::IsCancellationRequested() const { return m_state && m_state->cancelled.load(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!m_state || !callback) return {};
    {
        std::lock_guard lock(m_state->mutex);
        // Cancel sets the flag under this same mutex, so a callback is either listed before the
        // drain starts or run below on this thread.
        if (!m_state->cancelled.load()) {
            const uint64_t id = m_state->nextId++;
            m_state->callbacks.emplace_back(id, std::move(callback));
            return CancellationTokenRegistration(m_state, id);
        }
    }
    callback();
    return {};
}

CancellationTokenSource::CancellationTokenSource() : m_state(std::make_shared<Detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    if (!VITREL_CHECK(m_state)) return;  // moved-from
    auto& s = *m_state;
    {
        std::lock_guard lock(s.mutex);
        if (s.disposed) throw ObjectDisposedException(kDisposed);
        if (s.cancelled.exchange(true)) return;
        s.runningThread = std::this_thread::get_id();
    }
    std::exception_ptr first;
    for (;;) {
        // Destroyed at the end of each turn, before the next turn clears runningId, so a waiting
        // Dispose returns after the captures are gone.
        std::function<void()> callback;
        {
            std::lock_guard lock(s.mutex);
            s.runningId = 0;
            s.callbackDone.notify_all();
            if (s.callbacks.empty()) {
                s.runningThread = {};
                break;
            }
            s.runningId = s.callbacks.back().first;
            callback = std::move(s.callbacks.back().second);
            s.callbacks.pop_back();
        }
        try {
            callback();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

bool CancellationTokenSource::IsCancellationRequested() const { return m_state && m_state->cancelled.load(); }

CancellationToken CancellationTokenSource::Token() const {
    if (!VITREL_CHECK(m_state)) return {};
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->disposed) throw ObjectDisposedException(kDisposed);
    }
    return CancellationToken(m_state);
}

void CancellationTokenSource::Dispose() {
    if (!m_state) return;
    // Declared before the lock and so destroyed after it is released: a captured registration may
    // lock the same mutex in its destructor.
    std::vector<std::pair<uint64_t, std::function<void()>>> dropped;
    std::lock_guard lock(m_state->mutex);
    m_state->disposed = true;
    dropped.swap(m_state->callbacks);
}

}  // namespace Base
