#include "base/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/CancellationToken.h"
#include "base/MainThreadDispatcher.h"

namespace {

using Base::MainThreadDispatcher;
using Base::Task;
using Base::TaskCompletionSource;
using Base::Yield;

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadDispatcher::Clear(); }
    void TearDown() override { MainThreadDispatcher::Clear(); }
};

// Runs the main loop until nothing is queued.
void PumpAll() {
    for (int i = 0; i < 100 && MainThreadDispatcher::PendingCount() > 0; ++i) MainThreadDispatcher::Pump();
}

// Distinct from the Base exceptions, which derive from std::runtime_error.
struct Broken : std::logic_error {
    Broken() : std::logic_error("broken") {}
};

// Counts how many times a coroutine frame was destroyed.
struct FrameProbe {
    int* destroyed;
    ~FrameProbe() { ++*destroyed; }
};

Task<int> Doubled(int v) { co_return v * 2; }

Task<void> Steps(std::string* log) {
    *log += "a";
    co_await Yield{};
    *log += "b";
    co_await Yield{};
    *log += "c";
}

Task<int> YieldThen(int v) {
    co_await Yield{};
    co_return v;
}

Task<int> SumOfAwaited(std::string* log) {
    const int a = co_await YieldThen(1);
    *log += "got a,";
    const int b = co_await Doubled(10);  // already done: no wait
    *log += "got b,";
    co_return a + b;
}

Task<int> Throws(bool afterYield) {
    if (afterYield) co_await Yield{};
    throw Broken();
}

Task<std::string> Catches(Task<int> inner) {
    try {
        co_await inner;
    } catch (const Broken& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing";
}

Task<int> AwaitPlusOne(Task<int> source, std::thread::id* ranOn) {
    const int v = co_await source;
    *ranOn = std::this_thread::get_id();
    co_return v + 1;
}

template <typename T>
Task<void> AwaitWithProbe(Task<T> source, int* destroyed, bool* finished) {
    FrameProbe probe{destroyed};
    co_await source;
    *finished = true;
}

Task<void> YieldWithProbe(int* destroyed) {
    FrameProbe probe{destroyed};
    co_await Yield{};
}

Task<void> CountUntilCancelled(Base::CancellationToken token, int* ticks) {
    for (;;) {
        co_await Yield{};
        token.ThrowIfCancellationRequested();
        ++*ticks;
    }
}

TEST_F(TaskTest, RunsSynchronouslyUntilTheFirstWait) {
    Task<int> done = Doubled(21);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(42, done.Result());

    std::string log;
    Task<void> steps = Steps(&log);
    EXPECT_EQ("a", log);
    EXPECT_FALSE(steps.IsCompleted());
    EXPECT_THROW(steps.Result(), Base::InvalidOperationException);
    EXPECT_EQ(1u, MainThreadDispatcher::Pump());
    EXPECT_EQ("ab", log);
    MainThreadDispatcher::Pump();
    EXPECT_EQ("abc", log);
    EXPECT_TRUE(steps.IsCompletedSuccessfully());
    EXPECT_EQ(0u, MainThreadDispatcher::PendingCount());
}

TEST_F(TaskTest, AwaitingAnotherTaskContinuesOnLaterPumps) {
    std::string log;
    Task<int> sum = SumOfAwaited(&log);
    EXPECT_EQ("", log);
    MainThreadDispatcher::Pump();  // inner task finishes, outer continuation queued
    EXPECT_EQ("", log);
    MainThreadDispatcher::Pump();
    EXPECT_EQ("got a,got b,", log);
    EXPECT_EQ(21, sum.Result());
}

TEST_F(TaskTest, CompletionOnAWorkerThreadContinuesOnTheMainThread) {
    TaskCompletionSource<int> tcs;
    std::thread::id ranOn;
    Task<int> task = AwaitPlusOne(tcs.Task(), &ranOn);
    std::thread worker([tcs] { tcs.SetResult(41); });
    worker.join();
    EXPECT_FALSE(task.IsCompleted());
    MainThreadDispatcher::Pump();
    EXPECT_EQ(42, task.Result());
    EXPECT_EQ(std::this_thread::get_id(), ranOn);
}

TEST_F(TaskTest, ExceptionsReachTheAwaiterAndResult) {
    for (const bool afterYield : {false, true}) {
        Task<int> inner = Throws(afterYield);
        Task<std::string> outer = Catches(inner);
        MainThreadDispatcher::Pump();
        MainThreadDispatcher::Pump();
        EXPECT_TRUE(inner.IsFaulted()) << afterYield;
        EXPECT_THROW(inner.Result(), Broken) << afterYield;
        EXPECT_EQ("caught broken", outer.Result()) << afterYield;
    }
}

TEST_F(TaskTest, CancellationEndsTasksCanceled) {
    TaskCompletionSource<int> tcs;
    Task<std::string> outer = Catches(tcs.Task());
    tcs.SetCanceled();
    MainThreadDispatcher::Pump();
    EXPECT_TRUE(tcs.Task().IsCanceled());
    EXPECT_TRUE(outer.IsCanceled());  // OperationCanceledException escaped the body
    EXPECT_THROW(outer.Result(), Base::OperationCanceledException);

    Base::CancellationTokenSource cts;
    int ticks = 0;
    Task<void> counting = CountUntilCancelled(cts.Token(), &ticks);
    MainThreadDispatcher::Pump();
    MainThreadDispatcher::Pump();
    cts.Cancel();
    MainThreadDispatcher::Pump();
    EXPECT_EQ(2, ticks);
    EXPECT_TRUE(counting.IsCanceled());
    EXPECT_FALSE(counting.IsFaulted());
}

TEST_F(TaskTest, CompletionSourceFinishesOnce) {
    TaskCompletionSource<> tcs;
    EXPECT_TRUE(tcs.TrySetResult());
    EXPECT_FALSE(tcs.TrySetCanceled());
    EXPECT_THROW(tcs.SetResult(), Base::InvalidOperationException);
    EXPECT_THROW(tcs.SetException(std::make_exception_ptr(std::runtime_error("x"))), Base::InvalidOperationException);
    EXPECT_THROW(tcs.SetException(nullptr), Base::ArgumentNullException);
    EXPECT_TRUE(tcs.Task().IsCompletedSuccessfully());

    TaskCompletionSource<int> failing;
    failing.SetException(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_TRUE(failing.Task().IsFaulted());
    EXPECT_NE(nullptr, failing.Task().Exception());
}

TEST_F(TaskTest, EmptyTaskThrowsInsteadOfCrashing) {
    Task<int> empty;
    EXPECT_FALSE(empty.IsCompleted());
    EXPECT_THROW(empty.Result(), Base::InvalidOperationException);
    Task<std::string> outer = Catches(empty);
    EXPECT_TRUE(outer.IsFaulted());
    EXPECT_THROW(outer.Result(), Base::InvalidOperationException);
}

TEST_F(TaskTest, UnobservedFailureIsReportedNotFatal) {
    testing::internal::CaptureStderr();
    { Task<int> dropped = Throws(false); }
    { Task<int> observed = Throws(false); (void)observed.Exception(); }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ("Unobserved exception in a task: broken\n", err);
}

TEST_F(TaskTest, SeveralAwaitersOfOneTaskAllResume) {
    TaskCompletionSource<int> tcs;
    std::thread::id a, b;
    Task<int> first = AwaitPlusOne(tcs.Task(), &a);
    Task<int> second = AwaitPlusOne(tcs.Task(), &b);
    tcs.SetResult(1);
    MainThreadDispatcher::Pump();
    EXPECT_EQ(2, first.Result());
    EXPECT_EQ(2, second.Result());
}

TEST_F(TaskTest, WhenAllGathersInListOrder) {
    TaskCompletionSource<int> late;
    Task<std::vector<int>> all = Base::WhenAll(std::vector<Task<int>>{late.Task(), YieldThen(2), Doubled(3)});
    MainThreadDispatcher::Pump();
    MainThreadDispatcher::Pump();
    EXPECT_FALSE(all.IsCompleted());
    late.SetResult(1);
    PumpAll();
    EXPECT_EQ((std::vector<int>{1, 2, 6}), all.Result());

    EXPECT_TRUE(Base::WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
}

TEST_F(TaskTest, WhenAllPrefersTheFirstFailureOverCancellation) {
    TaskCompletionSource<int> canceled;
    canceled.SetCanceled();
    Task<std::vector<int>> failed = Base::WhenAll(std::vector<Task<int>>{canceled.Task(), Throws(true), Doubled(1)});
    Task<void> onlyCanceled = Base::WhenAll(std::vector<Task<void>>{Task<void>::CompletedTask(),
                                                                   TaskCompletionSource<>().Task()});
    PumpAll();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), Broken);
    EXPECT_TRUE(onlyCanceled.IsCanceled());
}

TEST_F(TaskTest, AbandonedHandleStillFinishesAndFreesTheFrame) {
    TaskCompletionSource<int> tcs;
    int destroyed = 0;
    bool finished = false;
    { Task<void> dropped = AwaitWithProbe(tcs.Task(), &destroyed, &finished); }
    EXPECT_EQ(0, destroyed);
    tcs.SetResult(1);
    MainThreadDispatcher::Pump();
    EXPECT_TRUE(finished);
    EXPECT_EQ(1, destroyed);
}

TEST_F(TaskTest, DroppedSourceFreesTheWholeWaitingChain) {
    int destroyed = 0;
    bool finished = false;
    Task<void> inner, outer;
    {
        TaskCompletionSource<int> tcs;
        inner = AwaitWithProbe(tcs.Task(), &destroyed, &finished);
        outer = AwaitWithProbe(inner, &destroyed, &finished);
    }
    EXPECT_EQ(2, destroyed);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(inner.IsCanceled());
    EXPECT_TRUE(outer.IsCanceled());
}

TEST_F(TaskTest, ClearedDispatcherFreesYieldingFrames) {
    int destroyed = 0;
    Task<void> task = YieldWithProbe(&destroyed);
    MainThreadDispatcher::Clear();
    EXPECT_EQ(1, destroyed);
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
