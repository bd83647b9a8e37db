#pragma once
// The frame timing behind awaited waits: delays in scaled or unscaled time,
// the next frame, a per-frame condition and the end of the frame.
//
//   co_await Base::Task<>::Delay(400, token);                       // scaled
//   co_await Base::Task<>::Delay(1000, Base::DelayType::UnscaledDeltaTime, token);
//   co_await Base::Task<>::WaitUntil([this] { return m_ready; }, token);
//   co_await Base::Task<>::WaitForEndOfFrame(token);
//
// The frame loop drives it: BeginFrame with the frame's clocks as the frame
// starts, Update just before it pumps the main-thread dispatcher (so a wait
// that ends in a frame continues in that frame, after Update and routines),
// EndOfFrame after the end-of-frame routines. Main thread only, except that
// a token may be cancelled from any thread.
//
// A cancelled token ends the wait as Canceled: the awaiting coroutine sees
// OperationCanceledException and none of its code after the wait runs. A
// component's destroyCancellationToken() gives that for an owner destroyed
// while its task waits. Clear() (application shutdown) destroys the waiting
// coroutines without resuming them.
#include <coroutine>
#include <cstdint>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace Base {

class TaskLoop {
public:
    static void BeginFrame(double scaledTime, double unscaledTime);
    static void Update();
    static void EndOfFrame();
    static void Clear();

    // Waits not yet over (tests, diagnostics).
    static size_t PendingCount();
    static int64_t frame();

private:
    friend struct EndOfFrameAwait;
    static void AddEndOfFrame(std::coroutine_handle<> h);
};

}  // namespace Base
