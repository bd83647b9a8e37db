/*
 * Keeps one mutex-guarded queue of callables that Post fills and Pump drains from the front. The
 * mutex covers each access to the queue and the thread id but is released while a callable runs,
 * so work can call back into these functions without deadlock.
 */
#include "base/MainThreadDispatcher.h"

#include <deque>

namespace Base {
namespace {
struct State {
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    // Until SetMainThread runs, this is whichever thread first reached Get().
    std::thread::id mainThread = std::this_thread::get_id();
};
State& Get() {
    static State* state = new State();  // outlives static destructors
    return *state;
}
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> work) {
    // Calling an empty std::function in Pump would throw std::bad_function_call.
    if (!work) return;
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.queue.push_back(std::move(work));
}

size_t MainThreadDispatcher::Pump() {
    State& s = Get();
    size_t budget;
    {
        std::lock_guard lock(s.mutex);
        budget = s.queue.size();
    }
    size_t ran = 0;
    while (ran < budget) {
        std::function<void()> work;
        {
            std::lock_guard lock(s.mutex);
            // Clear, called by an item or another thread, may have emptied the queue since the
            // budget was taken.
            if (s.queue.empty()) break;
            work = std::move(s.queue.front());
            s.queue.pop_front();
        }
        ++ran;
        work();
    }
    return ran;
}

void MainThreadDispatcher::Clear() {
    State& s = Get();
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(s.mutex);
        dropped.swap(s.queue);
    }
    // Destroyed outside the lock: a queued item's destructor may post again.
}

size_t MainThreadDispatcher::PendingCount() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

void MainThreadDispatcher::SetMainThread(std::thread::id id) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.mainThread = id;
}

bool MainThreadDispatcher::IsMainThread() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.mainThread == std::this_thread::get_id();
}

}  // namespace Base
