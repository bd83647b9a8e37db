#pragma once
// An event that stays signalled once set: a worker sets it when it ends,
// and the main thread may block on it at teardown.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Corvane::AssetBundleManager {

class ManualResetEvent {
public:
    void Set() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_set = true;
        }
        m_signal.notify_all();
    }
    bool IsSet() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_set;
    }
    void Wait() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_signal.wait(lock, [this] { return m_set; });
    }
    // False when the time ran out first.
    bool WaitFor(std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_signal.wait_for(lock, timeout, [this] { return m_set; });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_set = false;
};

}  // namespace Corvane::AssetBundleManager
