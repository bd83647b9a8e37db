#pragma once
// The thread a stand-in answers from, as the Java side calls back on threads
// of its own: tasks run one at a time, in the order posted. The thread
// starts with the first task. WaitUntilIdle is how tests wait for the
// answers, with a bound and without sleeping.
//
// Destroying it drops the tasks not yet started, waits for the running one
// and joins the thread, so no task runs after its owner is gone.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Engine {

class JavaDeliveryThread {
public:
    explicit JavaDeliveryThread(std::string name);
    ~JavaDeliveryThread();
    JavaDeliveryThread(const JavaDeliveryThread&) = delete;
    JavaDeliveryThread& operator=(const JavaDeliveryThread&) = delete;

    // Queues a task; ignored once stopped. A task that throws is logged and
    // the thread goes on.
    void Post(std::function<void()> task);

    // True once every task posted so far has run; false after the timeout.
    bool WaitUntilIdle(std::chrono::milliseconds timeout);

    // Drops what is queued, waits for the running task and joins. Called from
    // a task itself, it stops the thread after that task.
    void Stop();

private:
    // Shared with the thread, so a task may even destroy this object.
    struct State {
        std::string name;
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::deque<std::function<void()>> tasks;
        bool running = false;  // a task is running
        bool stopped = false;
    };
    static void Loop(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
    std::thread m_thread;  // guarded by m_state->mutex
};

}  // namespace Engine
