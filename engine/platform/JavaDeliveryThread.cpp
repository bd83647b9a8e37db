#include "engine/platform/JavaDeliveryThread.h"

#include "engine/runtime/Debug.h"

namespace Engine {

JavaDeliveryThread::JavaDeliveryThread(std::string name) : m_state(std::make_shared<State>()) {
    m_state->name = std::move(name);
}

JavaDeliveryThread::~JavaDeliveryThread() { Stop(); }

void JavaDeliveryThread::Post(std::function<void()> task) {
    std::lock_guard lock(m_state->mutex);
    if (m_state->stopped) return;
    m_state->tasks.push_back(std::move(task));
    if (!m_thread.joinable()) m_thread = std::thread([state = m_state] { Loop(state); });
    m_state->wake.notify_one();
}

bool JavaDeliveryThread::WaitUntilIdle(std::chrono::milliseconds timeout) {
    State& s = *m_state;
    std::unique_lock lock(s.mutex);
    return s.idle.wait_for(lock, timeout, [&s] { return (s.tasks.empty() && !s.running) || s.stopped; });
}

void JavaDeliveryThread::Stop() {
    std::thread thread;
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopped = true;
        dropped.swap(m_state->tasks);
        thread.swap(m_thread);
        m_state->wake.notify_all();
        m_state->idle.notify_all();
    }
    dropped.clear();  // outside the lock: a task's captures may take locks of their own
    if (!thread.joinable()) return;
    if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();  // stopped from one of its own tasks: the loop ends after it
    } else {
        thread.join();
    }
}

void JavaDeliveryThread::Loop(const std::shared_ptr<State>& state) {
    State& s = *state;
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&s] { return s.stopped || !s.tasks.empty(); });
        if (s.stopped) break;
        std::function<void()> task = std::move(s.tasks.front());
        s.tasks.pop_front();
        s.running = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            Debug::LogError(s.name + ": a callback failed: " + e.what());
        } catch (...) {
            Debug::LogError(s.name + ": a callback failed");
        }
        task = nullptr;  // let go of what the task held before reporting idle
        lock.lock();
        s.running = false;
        if (s.tasks.empty()) s.idle.notify_all();
    }
}

}  // namespace Engine
