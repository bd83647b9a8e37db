#include "base/CancellationToken.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "base/Exceptions.h"

namespace {

using Base::CancellationToken;
using Base::CancellationTokenRegistration;
using Base::CancellationTokenSource;

TEST(Cancellation, CallbacksRunOnceNewestFirst) {
    CancellationTokenSource cts;
    const CancellationToken token = cts.Token();
    std::string log;
    auto r1 = token.Register([&] { log += "1"; });
    auto r2 = token.Register([&] { log += "2"; });
    auto r3 = token.Register([&] { log += "3"; });
    r2.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());
    cts.Cancel();
    cts.Cancel();
    EXPECT_EQ("31", log);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(cts.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), Base::OperationCanceledException);
    // Registering after the fact runs at once.
    auto late = token.Register([&] { log += "L"; });
    EXPECT_EQ("31L", log);
}

TEST(Cancellation, DestroyedRegistrationUnregisters) {
    CancellationTokenSource cts;
    int calls = 0;
    {
        auto r = cts.Token().Register([&] { ++calls; });
    }
    cts.Cancel();
    EXPECT_EQ(0, calls);
}

TEST(Cancellation, DefaultTokenNeverCancels) {
    const CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    int calls = 0;
    auto r = none.Register([&] { ++calls; });
    EXPECT_EQ(0, calls);
}

TEST(Cancellation, ThrowingCallbacksDoNotStopTheOthers) {
    CancellationTokenSource cts;
    std::string log;
    auto r1 = cts.Token().Register([&] { log += "1"; });
    auto r2 = cts.Token().Register([&] { throw std::runtime_error("first"); });
    auto r3 = cts.Token().Register([&] { throw std::logic_error("second"); });
    try {
        cts.Cancel();
        FAIL() << "expected the callback's exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ("second", e.what());  // the newest ran first
    }
    EXPECT_EQ("1", log);
    EXPECT_TRUE(cts.IsCancellationRequested());
}

TEST(Cancellation, DisposedSourceDropsCallbacksAndRefusesCancel) {
    auto cts = std::make_optional<CancellationTokenSource>();
    const CancellationToken token = cts->Token();
    int calls = 0;
    auto r = token.Register([&] { ++calls; });
    cts->Dispose();
    EXPECT_THROW(cts->Cancel(), Base::ObjectDisposedException);
    EXPECT_THROW((void)cts->Token(), Base::ObjectDisposedException);
    EXPECT_FALSE(token.IsCancellationRequested());
    cts.reset();
    r.Dispose();  // after the source is gone: nothing
    EXPECT_EQ(0, calls);

    CancellationTokenSource cancelled;
    const CancellationToken kept = cancelled.Token();
    cancelled.Cancel();
    cancelled.Dispose();
    EXPECT_TRUE(kept.IsCancellationRequested());
}

TEST(Cancellation, CallbackMayDisposeItsOwnRegistration) {
    CancellationTokenSource cts;
    std::optional<CancellationTokenRegistration> self;
    int calls = 0;
    self = cts.Token().Register([&] {
        ++calls;
        self->Dispose();
    });
    cts.Cancel();
    EXPECT_EQ(1, calls);
}

TEST(Cancellation, CancelFromAnotherThread) {
    CancellationTokenSource cts;
    std::atomic<std::thread::id> ranOn;
    auto r = cts.Token().Register([&] { ranOn = std::this_thread::get_id(); });
    std::thread worker([&] { cts.Cancel(); });
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(workerId, ranOn.load());
    EXPECT_TRUE(cts.Token().IsCancellationRequested());
}

TEST(Cancellation, DisposeWaitsForACallbackRunningOnAnotherThread) {
    CancellationTokenSource cts;
    std::promise<void> started, disposing;
    std::atomic<bool> finished{false};
    auto r = cts.Token().Register([&] {
        started.set_value();
        disposing.get_future().wait();
        finished = true;
    });
    std::thread worker([&] { cts.Cancel(); });
    started.get_future().wait();
    disposing.set_value();
    r.Dispose();
    EXPECT_TRUE(finished.load());
    worker.join();
}

}  // namespace
