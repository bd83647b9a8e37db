#include "base/TaskLoop.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "base/Format.h"

namespace Base {
namespace {

enum class Kind { Delay, NextFrame, Until };

struct Wait {
    Kind kind = Kind::NextFrame;
    DelayType clock = DelayType::DeltaTime;
    double deadline = 0;
    int64_t frame = 0;  // the frame it began in: it never ends in that one
    std::function<bool()> predicate;
    TaskCompletionSource<void> done;
    CancellationTokenRegistration registration;
};

struct LoopState {
    double scaled = 0;
    double unscaled = 0;
    int64_t frame = 0;
    std::vector<std::unique_ptr<Wait>> waits;
    // Suspended frames owned until the end of the frame resumes them.
    std::vector<std::coroutine_handle<>> endOfFrame;
};

LoopState& Loop() {
    static LoopState* state = new LoopState();  // outlives static destructors
    return *state;
}

// Waits are given in milliseconds but the clocks add up float frame times: a
// wait that ends within a few microseconds of this frame's time is over.
constexpr double kTolerance = 1e-5;

bool IsOver(Wait& w, const LoopState& loop) {
    if (loop.frame <= w.frame) return false;
    switch (w.kind) {
        case Kind::Delay:
            return (w.clock == DelayType::DeltaTime ? loop.scaled : loop.unscaled) + kTolerance >= w.deadline;
        case Kind::NextFrame:
            return true;
        case Kind::Until:
            return w.predicate();
    }
    return true;
}

Task<void> Start(std::unique_ptr<Wait> wait, const CancellationToken& token) {
    Task<void> task = wait->done.Task();
    // Registered before the wait is listed: a token cancelled already ends it
    // at once. The callback may run on another thread; it only finishes the
    // task, whose continuation then runs on the main loop.
    TaskCompletionSource<void> done = wait->done;
    wait->registration = token.Register([done] { done.TrySetCanceled(); });
    if (!task.IsCompleted()) Loop().waits.push_back(std::move(wait));
    return task;
}

}  // namespace

void EndOfFrameAwait::await_suspend(std::coroutine_handle<> h) const { TaskLoop::AddEndOfFrame(h); }

namespace TaskDetail {

Task<void> Delay(int milliseconds, DelayType type, CancellationToken token) {
    if (milliseconds < 0)
        throw ArgumentOutOfRangeException(
            Format("The delay must be zero or more milliseconds. (Parameter 'millisecondsDelay', was {0})", milliseconds));
    LoopState& loop = Loop();
    auto wait = std::make_unique<Wait>();
    wait->kind = Kind::Delay;
    wait->clock = type;
    wait->deadline = (type == DelayType::DeltaTime ? loop.scaled : loop.unscaled) + milliseconds / 1000.0;
    wait->frame = loop.frame;
    return Start(std::move(wait), token);
}

Task<void> NextFrame(CancellationToken token) {
    auto wait = std::make_unique<Wait>();
    wait->frame = Loop().frame;
    return Start(std::move(wait), token);
}

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) throw ArgumentNullException("Value cannot be null. (Parameter 'predicate')");
    auto wait = std::make_unique<Wait>();
    wait->kind = Kind::Until;
    wait->predicate = std::move(predicate);
    wait->frame = Loop().frame;
    return Start(std::move(wait), token);
}

}  // namespace TaskDetail

void TaskLoop::BeginFrame(double scaledTime, double unscaledTime) {
    LoopState& loop = Loop();
    loop.scaled = scaledTime;
    loop.unscaled = unscaledTime;
    ++loop.frame;
}

void TaskLoop::Update() {
    LoopState& loop = Loop();
    // By index: a predicate may start more waits, which are checked from the
    // next frame on.
    for (size_t i = 0; i < loop.waits.size(); ++i) {
        Wait& w = *loop.waits[i];
        if (w.done.Task().IsCompleted()) continue;  // cancelled
        try {
            if (IsOver(w, loop)) w.done.TrySetResult();
        } catch (...) {
            w.done.TrySetException(std::current_exception());
        }
    }
    // Finished waits leave; their continuations are queued for the pump.
    std::vector<std::unique_ptr<Wait>> finished;
    auto keep = std::stable_partition(loop.waits.begin(), loop.waits.end(),
                                      [](const auto& w) { return !w->done.Task().IsCompleted(); });
    std::move(keep, loop.waits.end(), std::back_inserter(finished));
    loop.waits.erase(keep, loop.waits.end());
}

void TaskLoop::EndOfFrame() {
    LoopState& loop = Loop();
    // Coroutines that wait for the end of the frame again go to the next one.
    std::vector<std::coroutine_handle<>> batch;
    batch.swap(loop.endOfFrame);
    for (size_t i = 0; i < batch.size(); ++i) {
        std::coroutine_handle<> h = std::exchange(batch[i], nullptr);
        try {
            h.resume();
        } catch (...) {
            // A task body stores its own exceptions; this is a bare coroutine.
            // The rest of the batch waits for the next end of frame.
            for (size_t j = i + 1; j < batch.size(); ++j) loop.endOfFrame.push_back(batch[j]);
            throw;
        }
    }
}

void TaskLoop::Clear() {
    LoopState& loop = Loop();
    std::vector<std::unique_ptr<Wait>> waits;
    waits.swap(loop.waits);
    std::vector<std::coroutine_handle<>> ends;
    ends.swap(loop.endOfFrame);
    // Outside the lists: destroying a frame abandons its own task, which may
    // free further coroutines that start new waits.
    waits.clear();  // each source goes unfinished: its task is Canceled and its awaiters destroyed
    for (auto h : ends) h.destroy();
    loop.scaled = loop.unscaled = 0;
}

size_t TaskLoop::PendingCount() {
    LoopState& loop = Loop();
    return loop.waits.size() + loop.endOfFrame.size();
}

int64_t TaskLoop::frame() { return Loop().frame; }

void TaskLoop::AddEndOfFrame(std::coroutine_handle<> h) { Loop().endOfFrame.push_back(h); }

}  // namespace Base
