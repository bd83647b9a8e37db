/*
 * Keeps a list of callbacks and a coroutine that calls them when the UTC second changes. The first
 * registration starts the coroutine, and m_cts doubles as the sign that one is running. Callbacks
 * may change the list or destroy the manager while a pass is under way, so the loops check the
 * lifetime token, the cancellation token and the registration ids before going on.
 */
#include "ui/localisation/TimerManager.h"

#include <exception>

#include "base/DateTime.h"
#include "core/Log.h"
#include "ui/framework/LogID.h"

namespace Corvane::UI::Timers {

namespace {
int64_t UtcSecond() { return Base::DateTime::UtcNow().Ticks() / Base::TimeSpan::TicksPerSecond; }
}  // namespace

void TimerManager::RegisterTimer(const void* context, TickCallback secondsTickUpdate) {
    m_registeredTimers.push_back({context, std::move(secondsTickUpdate), m_nextId++});
    if (m_cts) return;
    m_cts = std::make_unique<Base::CancellationTokenSource>();
    Base::Task<void> routine = Tick(m_cts->Token());
    (void)routine;  // runs on by itself; it never faults
}

void TimerManager::UnregisterTimer(const void* context) {
    for (size_t i = 0; i < m_registeredTimers.size(); ++i) {
        if (m_registeredTimers[i].context != context) continue;
        // The last entry fills the gap: removing A from A, B, C leaves C, B.
        m_registeredTimers[i] = std::move(m_registeredTimers.back());
        m_registeredTimers.pop_back();
        break;
    }
    if (m_registeredTimers.empty()) StopRoutine();
}

void TimerManager::StopRoutine() {
    if (!m_cts) return;
    m_cts->Cancel();
    m_cts->Dispose();
    // Clearing the source lets the next RegisterTimer start a new routine at once; the cancelled
    // one ends when it next checks its own token.
    m_cts.reset();
}

void TimerManager::OnDestroy() {
    StopRoutine();
    m_registeredTimers.clear();
    Core::Singleton<TimerManager>::OnDestroy();
}

Base::Task<void> TimerManager::Tick(Base::CancellationToken token) {
    int64_t second = UtcSecond();
    while (true) {
        co_await Base::Yield{};
        // Cancelled before the manager goes, so nothing of it is touched after.
        if (token.IsCancellationRequested()) co_return;
        const int64_t now = UtcSecond();
        // Any difference counts, so a clock set backwards ticks too.
        if (now == second) continue;
        second = now;
        const std::weak_ptr<const void> alive = LifetimeToken();
        TickCallbacks();
        // If a callback removed the last timer and registered another, a new routine is already
        // running; this one must end or timers would tick twice.
        if (alive.expired() || token.IsCancellationRequested()) co_return;
    }
}

void TimerManager::TickCallbacks() {
    const std::weak_ptr<const void> alive = LifetimeToken();
    // Running backwards keeps removal simple: if B is dropped from A, B, C, then C moves into its
    // slot, and C has already had its turn.
    for (size_t i = m_registeredTimers.size(); i-- > 0;) {
        // Callbacks may register and unregister timers, or destroy us.
        if (i >= m_registeredTimers.size()) continue;
        const uint64_t id = m_registeredTimers[i].id;
        // Copied because the callback may grow or shrink the list, which would move or destroy the
        // stored one while it runs.
        const TickCallback callback = m_registeredTimers[i].callback;
        bool keep = false;
        try {
            keep = callback();
        } catch (const std::exception& e) {
            Core::Log::Error(LogID::UI(), "A countdown's tick failed and was dropped: {0}", e.what());
        } catch (...) {
            Core::Log::Error(LogID::UI(), "A countdown's tick failed and was dropped: {0}", "unknown exception");
        }
        if (alive.expired()) return;
        // A changed id means the callback altered the list itself. A countdown that calls SetTimer
        // on completion swaps id 1 for id 2 in the same slot, and the false it returns must not
        // drop the new entry.
        if (keep || i >= m_registeredTimers.size() || m_registeredTimers[i].id != id) continue;
        m_registeredTimers[i] = std::move(m_registeredTimers.back());
        m_registeredTimers.pop_back();
    }
}

}  // namespace Corvane::UI::Timers
