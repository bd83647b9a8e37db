#include "platform/sdk/WorkerPool.h"

#include <algorithm>
#include <exception>

#include "engine/runtime/Debug.h"

namespace Lumora::Games {

WorkerPool::WorkerPool(int threadCount) : m_threadCount(std::max(1, threadCount)) {}

WorkerPool::~WorkerPool() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        dropped.swap(m_queue);
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
    // Destroyed outside the lock: dropping a completion source cancels its task.
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool s_pool(2);
    return s_pool;
}

void WorkerPool::Post(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_queue.push_back(std::move(work));
        if (m_threads.empty())
            for (int i = 0; i < m_threadCount; ++i) m_threads.emplace_back([this] { Run(); });
    }
    m_wake.notify_one();
}

bool WorkerPool::WaitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, timeout, [this] { return m_queue.empty() && m_running == 0; });
}

bool WorkerPool::IsWorkerThread() const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_threads.begin(), m_threads.end(),
                       [](const std::thread& t) { return t.get_id() == std::this_thread::get_id(); });
}

void WorkerPool::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) return;
        std::function<void()> work = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_running;
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
        work = nullptr;
        lock.lock();
        --m_running;
        if (m_queue.empty() && m_running == 0) m_idle.notify_all();
    }
}

}  // namespace Lumora::Games
