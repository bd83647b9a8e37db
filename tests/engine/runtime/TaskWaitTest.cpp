// Awaited waits under the simulated clock: delays in scaled and unscaled
// time, cancellation, the next frame, per-frame conditions, the end of the
// frame, owners destroyed mid-wait, and awaited scene loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Recorder.h"
#include "base/TaskLoop.h"
#include "engine/runtime/OperationTask.h"
#include "engine/runtime/Time.h"

using namespace RuntimeTest;
using Base::CancellationToken;
using Base::CancellationTokenSource;
using Base::DelayType;
using Base::Task;
using Engine::Application;
using Engine::GameObject;

namespace {

// At this step 1000 ms is 50 frames, or 100 at half time scale.
constexpr double kFrame = 0.02;

struct Outcome {
    // -1 stands for "did not happen". A delay either resumes or is cancelled, so at most one of
    // the two fields is set.
    int resumedAt = -1;
    int canceledAt = -1;
};

// `out` belongs to the caller and has to stay alive for as long as the task can resume.
Task<void> AwaitDelay(int ms, DelayType type, CancellationToken token, Outcome* out) {
    try {
        co_await Task<>::Delay(ms, type, token);
        out->resumedAt = Engine::Time::frameCount();
    } catch (const Base::OperationCanceledException&) {
        out->canceledAt = Engine::Time::frameCount();
    }
}

TEST(TaskWait, DelaysFollowTheirClockAndTheirToken) {
    struct Case {
        const char* name;
        float timeScale;
        DelayType type;
        int ms;
        int cancelBeforeFrame;  // -1: never
        int resumedAt;
        int canceledAt;
    };
    const Case cases[] = {
        {"scaled at 1", 1.0f, DelayType::DeltaTime, 1000, -1, 50, -1},
        {"scaled at 0.5 takes 2 s of real frames", 0.5f, DelayType::DeltaTime, 1000, -1, 100, -1},
        {"scaled stops at time scale 0", 0.0f, DelayType::DeltaTime, 1000, -1, -1, -1},
        {"unscaled ignores the time scale", 0.5f, DelayType::UnscaledDeltaTime, 1000, -1, 50, -1},
        {"unscaled runs on while paused", 0.0f, DelayType::UnscaledDeltaTime, 1000, -1, 50, -1},
        {"zero ends in the next frame", 1.0f, DelayType::DeltaTime, 0, -1, 1, -1},
        {"cancelled before the due frame", 1.0f, DelayType::DeltaTime, 1000, 10, -1, 10},
        {"cancelled in the due frame, before it", 1.0f, DelayType::DeltaTime, 1000, 50, -1, 50},
        {"cancelled after the due frame", 1.0f, DelayType::DeltaTime, 1000, 60, 50, -1},
        {"cancelled before it starts", 1.0f, DelayType::DeltaTime, 1000, 0, -1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Application app;
        Engine::Time::SetTimeScale(k.timeScale);
        CancellationTokenSource cts;
        // With the token cancelled up front, the await throws inside the call to AwaitDelay,
        // before any frame has run, hence canceledAt 0.
        if (k.cancelBeforeFrame == 0) cts.Cancel();
        Outcome out;
        Task<void> task = AwaitDelay(k.ms, k.type, cts.Token(), &out);
        // Runs well past the latest due frame, 100, so that a field left at -1 means never and not
        // merely later.
        for (int frame = 1; frame <= 150; ++frame) {
            // At this point the frame count is still frame - 1, yet the expected canceledAt equals
            // `frame`: the wait notices the token in the next frame, not inside Cancel. In frame
            // 50 both the token and the delay are due, and the cancellation wins.
            if (frame == k.cancelBeforeFrame) cts.Cancel();
            app.Frame(kFrame);
        }
        EXPECT_EQ(out.resumedAt, k.resumedAt);
        EXPECT_EQ(out.canceledAt, k.canceledAt);
    }
}

TEST(TaskWait, ANegativeDelayIsRefused) {
    Application app;
    // The exception comes out of the call itself; nothing is awaited and no faulted task is
    // returned.
    EXPECT_THROW(Task<>::Delay(-1), Base::ArgumentOutOfRangeException);
}

TEST(TaskWait, NextFrameAndWaitUntilResumeInTheFrameTheyEnd) {
    Application app;
    int ready = 0;
    int nextAt = -1, untilAt = -1;
    auto next = [&]() -> Task<void> {
        co_await Task<>::NextFrame();
        nextAt = Engine::Time::frameCount();
    };
    auto until = [&]() -> Task<void> {
        co_await Task<>::WaitUntil([&] { return ready == 3; });
        untilAt = Engine::Time::frameCount();
    };
    app.Frame(kFrame);
    // Both closures are named locals because their coroutines go on reading the captures through
    // them after the first suspension.
    Task<void> a = next();
    Task<void> b = until();
    for (int frame = 2; frame <= 10; ++frame) {
        // Set before frame 7 runs, so the poll in that frame sees it and the task resumes there,
        // not one frame later.
        if (frame == 7) ready = 3;
        app.Frame(kFrame);
    }
    EXPECT_EQ(nextAt, 2);
    EXPECT_EQ(untilAt, 7);
}

TEST(TaskWait, AThrowingConditionFaultsTheTask) {
    Application app;
    Task<void> task = Task<>::WaitUntil([]() -> bool { throw std::runtime_error("no state"); });
    app.RunFrames(2, kFrame);
    // The exception is stored in the task instead of escaping from RunFrames, and the wait leaves
    // the loop, so the condition is not polled again.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(Base::TaskLoop::PendingCount(), 0u);
}

// Logs its frame callbacks and, from Update, awaits the end of the frame.
struct FrameLogger : Engine::Behaviour {
    Log* log = nullptr;
    bool cancel = false;
    Task<void> task;
    Task<void> AwaitEnd(CancellationToken token) {
        co_await Task<>::WaitForEndOfFrame(token);
        log->push_back("end of frame");
    }
    void Update() override {
        log->push_back("Update");
        // The frame test starts the first wait, when `task` holds nothing from AwaitEnd yet. After
        // that a new wait starts only once the last one has completed, so there is never more than
        // one at a time.
        if (task.IsCompleted() || Engine::Time::frameCount() == 1) {
            CancellationTokenSource cts;
            // Cancelled before the wait begins, so AwaitEnd leaves by exception and does not log
            // its line.
            if (cancel) cts.Cancel();
            task = AwaitEnd(cts.Token());
        }
    }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

TEST(TaskWait, EndOfFrameResumesAfterTheLateCallbacks) {
    Log log;
    Application app;
    auto* c = GameObject::Create("c")->AddComponent<FrameLogger>();
    c->log = &log;
    app.Frame(kFrame);
    app.Frame(kFrame);
    const Log expected = {"Update", "LateUpdate", "end of frame", "Update", "LateUpdate", "end of frame"};
    EXPECT_EQ(log, expected);

    c->cancel = true;
    log.clear();
    app.Frame(kFrame);
    EXPECT_EQ(log, (Log{"Update", "LateUpdate"}));
    // A cancellation exception that leaves the coroutine marks the task as canceled, not as
    // faulted.
    EXPECT_TRUE(c->task.IsCanceled());
}

// Starts a delay on its own destroy token and touches itself after it.
struct Owner : Engine::Behaviour {
    // Points to a counter in the test, which can still be read when the component and its own
    // `hits` are gone.
    int* ranAfterWait = nullptr;
    int hits = 0;
    Task<void> task;
    Task<void> Later() {
        co_await Task<>::Delay(1000, destroyCancellationToken());
        ++hits;  // would touch a freed component if it resumed after the destroy
        ++*ranAfterWait;
    }
    void Start() override { task = Later(); }
};

TEST(TaskWait, ADelayWhoseOwnerIsDestroyedEndsCancelledAndNeverResumes) {
    Application app;
    int ranAfterWait = 0;
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    owner->ranAfterWait = &ranAfterWait;
    app.RunFrames(10, kFrame);
    // The handle is copied out first, because the component that holds it is destroyed with its
    // object.
    Task<void> task = owner->task;
    Engine::Object::Destroy(owner->gameObject());
    // The delay began in the first frames and lasts 50, so these 100 frames pass the moment when
    // it would have resumed.
    app.RunFrames(100, kFrame);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(ranAfterWait, 0);
}

TEST(TaskWait, ShutdownDestroysWaitingCoroutinesWithoutResumingThem) {
    // Counts destructions of the coroutine frame it lives in, which is how the test sees that a
    // suspended body was released.
    struct Probe {
        int* destroyed;
        ~Probe() { ++*destroyed; }
    };
    int destroyed = 0, resumed = 0;
    // These stay outside the block because the probe writes its counter during shutdown and the
    // task is read after the application is gone.
    Task<void> task;
    {
        Application app;
        auto body = [](int* destroyedCount, int* resumedCount) -> Task<void> {
            Probe probe{destroyedCount};
            co_await Task<>::Delay(5000);
            ++*resumedCount;
        };
        task = body(&destroyed, &resumed);
        // Three frames are 0.06 s of a 5 s delay, so the body is still suspended when the
        // application ends.
        app.RunFrames(3, kFrame);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(Base::TaskLoop::PendingCount(), 0u);
}

TEST(TaskWait, AnAwaitedSceneLoadReturnsInTheFrameItCompletes) {
    Application app;
    app.scenes().RegisterScene("Room", [](Engine::Scene& scene) { GameObject::Create("Lamp", scene); });
    int loadedAt = -1;
    std::string sceneName;
    bool succeeded = false;
    auto load = [&]() -> Task<void> {
        // The result of the await is the operation itself, from which the outcome and the scene
        // are read.
        auto op = co_await Engine::ToTask(app.scenes().LoadSceneAdditive("Room"));
        loadedAt = Engine::Time::frameCount();
        succeeded = op->succeeded();
        sceneName = op->scene()->name();
    };
    app.Frame(kFrame);
    Task<void> task = load();
    // The request was made after frame 1, so the load is carried out in frame 2 and the await
    // returns within it; the remaining frames would expose a late resume.
    app.RunFrames(3, kFrame);
    EXPECT_EQ(loadedAt, 2);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(sceneName, "Room");

    // An unload and a load that fails end the same way, with their outcome.
    auto unload = Engine::ToTask(app.scenes().UnloadSceneAsync("Room"));
    // Takes in the error logged for the unknown scene.
    Engine::ScopedLogCapture capture;
    auto missing = Engine::ToTask(app.scenes().LoadSceneAdditive("Nowhere"));
    app.Frame(kFrame);
    ASSERT_TRUE(unload.IsCompletedSuccessfully());
    EXPECT_TRUE(unload.Result()->succeeded());
    // A failed load does not fault the task. It completes normally and the failure shows only in
    // the operation, so whoever awaits one has to check succeeded().
    ASSERT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_FALSE(missing.Result()->succeeded());
}

}  // namespace
