#pragma once
// A small pool of worker threads for the no-op families' answers "on a
// worker thread". Work runs in posting order as threads free up; the pool
// starts its threads on the first post and joins them when it goes (at
// process exit for the shared pool), dropping work not yet started.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Lumora::Games {

class WorkerPool {
public:
    explicit WorkerPool(int threadCount);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    static WorkerPool& Shared();

    void Post(std::function<void()> work);
    int ThreadCount() const { return m_threadCount; }
    // True once nothing is queued or running; false after the timeout.
    bool WaitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool IsWorkerThread() const;

private:
    void Run();

    const int m_threadCount;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_queue;
    std::vector<std::thread> m_threads;
    int m_running = 0;
    bool m_stopping = false;
};

}  // namespace Lumora::Games
