/*
 * Drives AsyncOperation and AsyncEnumerator in two ways: by hand through MoveNext and Current, and
 * as something a hosted routine waits on while frames are run. AwaitOperation is the usual waiter
 * and records the frame it resumes in, which is what the timing tables compare. An AsyncEnumerator
 * also runs the routine handed to it by SetEnumerator. The last test completes an operation from a
 * second thread while the main thread keeps running frames.
 */
#include "core/async/AsyncOperation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "AsyncTestSupport.h"
#include "core/async/AsyncEnumerator.h"
#include "engine/runtime/Time.h"

namespace AsyncTests {
namespace {

using Corvane::Core::AsyncEnumerator;
using Corvane::Core::AsyncOperation;

// Length of a simulated frame in seconds. The results here are counted in frames, so they do not
// depend on it.
constexpr double kFrame = 0.02;

// Waits for the operation inside another routine and notes the frame it
// went on in.
Base::Routine AwaitOperation(std::shared_ptr<AsyncOperation<>> operation, int* resumedAt) {
    // The operation is a by-value parameter, so the suspended routine keeps it alive.
    co_yield AsyncOperation<>::AsRoutine(operation);
    *resumedAt = Engine::Time::frameCount();
}

TEST(AsyncOperation, AWaitingRoutineGoesOnInTheFirstFrameThatSeesItComplete) {
    struct Case {
        const char* name;
        int completeAfterFrames;  // -1: before the routine starts
        int resumedAt;
    };
    // The frame count is 0 until the first RunFrames, and a started routine takes its first step
    // at once, hence 0 for the completed operation. In the second case three frames have run when
    // Complete is called, so the fourth one sees it. 100 lies beyond the 8 frames run, so
    // resumedAt keeps its -1.
    const Case cases[] = {
        {"completed before its first advance: ends on its first step", -1, 0},
        {"completed after frame 3", 3, 4},
        {"never completed", 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Application app;
        auto operation = std::make_shared<AsyncOperation<>>();
        if (c.completeAfterFrames < 0) operation->Complete();
        int resumedAt = -1;
        MakeHost()->StartCoroutine(AwaitOperation(operation, &resumedAt));
        for (int frame = 0; frame < 8; ++frame) {
            if (frame == c.completeAfterFrames) operation->Complete();
            app.RunFrames(1, kFrame);
        }
        EXPECT_EQ(resumedAt, c.resumedAt);
    }
}

TEST(AsyncOperation, AsAnEnumeratorItForwardsItsDrivingRoutine) {
    AsyncOperation<std::string> operation;
    // Each MoveNext on an incomplete operation succeeds and leaves a one-frame wait in Current.
    EXPECT_TRUE(operation.MoveNext());
    EXPECT_TRUE(std::holds_alternative<Base::NextFrame>(operation.Current()));
    EXPECT_TRUE(operation.MoveNext());
    // The operation itself is returned, so calls can be chained.
    EXPECT_EQ(&operation.CompleteWithData("done"), &operation);
    EXPECT_TRUE(operation.IsComplete());
    EXPECT_EQ(operation.Data(), "done");
    EXPECT_FALSE(operation.MoveNext());
    EXPECT_FALSE(operation.MoveNext());  // an ended operation stays ended
}

// Runs on the main thread while the enumerator waits; notes its frames.
Base::Routine Wrapped(std::vector<int>* frames, std::shared_ptr<AsyncOperation<int>> deliver) {
    frames->push_back(Engine::Time::frameCount());
    co_yield Base::NextFrame{};
    frames->push_back(Engine::Time::frameCount());
    // With a null deliver the routine just ends and somebody else has to supply the result.
    if (deliver) deliver->CompleteWithData(7);
}

TEST(AsyncEnumerator, TypedWaitsForItsRoutineThenRunsItThenWaitsForTheResult) {
    struct Case {
        const char* name;
        bool routineDelivers;
        std::vector<int> routineFrames;
        int endedAt;
    };
    // The routine is handed over after three frames; the result, when the
    // routine does not deliver it, three frames after the routine ended.
    const Case cases[] = {
        {"the routine delivers the result: ends with it", true, {4, 5}, 5},
        {"the result comes later", false, {4, 5}, 9},
    };
    // The routine is set when the frame count is 3, so its two steps fall in frames 4 and 5. If it
    // delivers, the waiter goes on in frame 5 too. If not, five frames bring the count to 8, the
    // result is set there, and frame 9 sees it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Application app;
        auto operation = std::make_shared<AsyncEnumerator<int>>();
        int endedAt = -1;
        MakeHost()->StartCoroutine(AwaitOperation(operation, &endedAt));
        app.RunFrames(3, kFrame);
        // With no routine set yet, the operation keeps its waiter waiting.
        EXPECT_EQ(endedAt, -1);
        std::vector<int> frames;
        operation->SetEnumerator(Wrapped(&frames, c.routineDelivers ? operation : nullptr));
        app.RunFrames(5, kFrame);
        if (!c.routineDelivers) {
            // The routine ended in frame 5, but that alone does not end a typed operation; it
            // still needs its result.
            EXPECT_EQ(endedAt, -1);
            operation->CompleteWithData(7);
        }
        app.RunFrames(3, kFrame);
        EXPECT_EQ(frames, c.routineFrames);
        EXPECT_EQ(endedAt, c.endedAt);
        EXPECT_EQ(operation->Data(), 7);
    }
}

TEST(AsyncEnumerator, TypedYieldsNothingUntilItsRoutineIsSet) {
    AsyncEnumerator<int> operation;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(operation.MoveNext());
        EXPECT_TRUE(std::holds_alternative<Base::NextFrame>(operation.Current())) << i;
    }
    // The lambda captures nothing, so the routine does not depend on the lambda object. No time
    // passes here either: the test reads the two-second wait from Current without serving it.
    auto routine = []() -> Base::Routine { co_yield Base::WaitForSeconds{2.0f}; };
    operation.SetEnumerator(routine());
    ASSERT_TRUE(operation.MoveNext());
    EXPECT_TRUE(std::holds_alternative<Base::WaitForSeconds>(operation.Current()));  // the wrapped routine's wait
}

TEST(AsyncEnumerator, PlainRunsItsRoutineOrWaitsOneFrameThenCompletes) {
    struct Case {
        const char* name;
        bool withRoutine;
        std::vector<int> routineFrames;
        int endedAt;
    };
    const Case cases[] = {
        {"with a routine: completes when it ends", true, {0, 1}, 1},
        {"without one: one frame", false, {}, 1},
    };
    // Nobody calls Complete in this test: the plain form completes itself. The routine is set
    // before the start, so its first step already runs in frame 0 and its last in frame 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Application app;
        auto operation = std::make_shared<AsyncEnumerator<>>();
        std::vector<int> frames;
        if (c.withRoutine) operation->SetEnumerator(Wrapped(&frames, nullptr));
        int endedAt = -1;
        MakeHost()->StartCoroutine(AwaitOperation(operation, &endedAt));
        EXPECT_FALSE(operation->IsComplete());
        app.RunFrames(3, kFrame);
        EXPECT_TRUE(operation->IsComplete());
        EXPECT_EQ(frames, c.routineFrames);
        EXPECT_EQ(endedAt, c.endedAt);
    }
}

// The worker finishes the operation while the main thread keeps running
// frames; the routine on the main thread sees the flag and the result
// written before it.
TEST(AsyncOperation, CompletedFromAWorkerThreadIsSeenOnTheMainThread) {
    Engine::Application app;
    auto operation = std::make_shared<AsyncOperation<std::string>>();
    const std::string payload(256, 'x');  // on the heap: the worker's write must be visible
    std::string seen;
    int resumedAt = -1;
    // The operation is passed as a parameter and not captured, so it lives in the routine's own
    // frame.
    auto await = [](std::shared_ptr<AsyncOperation<std::string>> op, std::string* out, int* at) -> Base::Routine {
        co_yield AsyncOperation<>::AsRoutine(op);
        *out = op->Data();
        *at = Engine::Time::frameCount();
    };
    MakeHost()->StartCoroutine(await(operation, &seen, &resumedAt));
    // Two frames pass with the operation still open, which is why the waiter must resume later
    // than frame 2.
    app.RunFrames(2, kFrame);

    std::atomic<bool> go{false};
    // The worker spins until go is set, so it cannot complete the operation early. It holds go and
    // payload by reference, which is valid because it is joined before they go out of scope.
    std::thread worker([operation, &go, &payload] {
        while (!go.load(std::memory_order_acquire)) std::this_thread::yield();
        operation->CompleteWithData(payload);
    });
    go.store(true, std::memory_order_release);
    // How many frames pass before the worker gets its turn is not known, so the loop is limited by
    // real time; 60 seconds end it if the completion is not seen.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (resumedAt < 0 && std::chrono::steady_clock::now() < deadline) app.RunFrames(1, kFrame);
    worker.join();

    EXPECT_GT(resumedAt, 2);
    EXPECT_EQ(seen, payload);
}

}  // namespace
}  // namespace AsyncTests
