#pragma once
// Hands work from any thread to the main loop. Worker threads Post; the
// frame loop Pumps once per frame (after routines), running what was posted
// before the pump began, in posting order. Work posted while pumping runs on
// the next pump, so a task that keeps re-posting cannot stall a frame.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Base {

class MainThreadDispatcher {
public:
    static void Post(std::function<void()> work);
    // Runs the work posted so far; returns how many items ran. An exception
    // from one item propagates after the item is removed; the rest stay queued.
    static size_t Pump();
    // Drops everything queued (application shutdown, tests).
    static void Clear();
    static size_t PendingCount();

    // The thread that pumps; set by the application at start-up.
    static void SetMainThread(std::thread::id id);
    static bool IsMainThread();
};

}  // namespace Base
