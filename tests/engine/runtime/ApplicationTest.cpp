/*
 * Drives an Application by hand and checks what it passes on: pause, focus and quit, messages sent
 * by object name, work posted from other threads, and separately how command-line options are
 * parsed. The Application lives on the test's stack and one instance is current at a time. Frames
 * advance when the test calls Frame or RunFrames, and the order of effects is read from a Log
 * shared with a recording component. The Log is declared before the Application, so it is
 * destroyed after it and can still take entries during shutdown.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Recorder.h"
#include "base/MainThreadDispatcher.h"

using namespace RuntimeTest;
using Engine::Application;
using Engine::GameObject;

TEST(Application, ReportsAndroid) { EXPECT_EQ(Application::Platform(), Engine::RuntimePlatform::Android); }

TEST(Application, OneAtATimeAndNothingLeftAfterwards) {
    EXPECT_EQ(Application::Current(), nullptr);
    {
        Application app;
        EXPECT_EQ(Application::Current(), &app);
        // No frame runs after these three calls, so the object, the posted work and the message
        // are all still outstanding when app leaves its scope.
        GameObject::Create("x");
        Base::MainThreadDispatcher::Post([] {});
        app.SendMessage("x", "Nothing");
    }
    EXPECT_EQ(Application::Current(), nullptr);
    EXPECT_EQ(Base::MainThreadDispatcher::PendingCount(), 0u);
    // A second Application in the same process starts from nothing: no root objects carried over,
    // and a frame count of 0 although Time is reached through static functions.
    Application next;
    EXPECT_EQ(next.scenes().GetActiveScene()->rootCount(), 0u);
    EXPECT_EQ(Engine::Time::frameCount(), 0);
}

TEST(Application, PauseFocusAndQuitReachComponentsAndEvents) {
    Log log;
    Application app;
    MakeRecorder(log, "c");
    std::vector<std::string> events;
    app.pauseChanged.Add([&](bool p) { events.push_back(p ? "paused" : "resumed"); });
    app.focusChanged.Add([&](bool f) { events.push_back(f ? "focused" : "unfocused"); });
    app.quitting.Add([&] { events.push_back("quitting"); });
    log.clear();
    app.SetPaused(true);
    app.SetPaused(true);  // no change, no call
    app.SetFocused(false);
    app.SetPaused(false);
    app.Quit();
    // RunFrames returns the number of frames it ran, here 1 of the 5 asked for.
    EXPECT_EQ(app.RunFrames(5, 0.02), 1);  // the frame in which quit was asked completes
    EXPECT_TRUE(app.isQuitting());
    EXPECT_EQ(Only(log, "c.Pause"), (Log{"c.Pause(true)", "c.Pause(false)"}));
    EXPECT_EQ(Only(log, "c.Focus"), (Log{"c.Focus(false)"}));
    EXPECT_EQ(Only(log, "c.Quit"), (Log{"c.Quit"}));
    // All three events write to one vector, so this checks their order relative to each other as
    // well as their count.
    EXPECT_EQ(events, (std::vector<std::string>{"paused", "unfocused", "resumed", "quitting"}));
}

TEST(Application, MessagesToNamedObjectsArriveOnTheMainThreadInStepOne) {
    Log log;
    Application app;
    RecordingComponent* c = MakeRecorder(log, "c", "JavaBridgeReceiver");
    std::thread::id mainThread = std::this_thread::get_id(), deliveredOn;
    c->RegisterMessageHandler("OnAlertResponse", [&](const std::string& arg) {
        deliveredOn = std::this_thread::get_id();
        log.push_back("OnAlertResponse(" + arg + ")");
    });
    std::thread sender([&] { app.SendMessage("JavaBridgeReceiver", "OnAlertResponse", "2"); });
    // The join puts the message in place before Frame runs. The handler must then be called on
    // this thread, not on the one that sent it.
    sender.join();
    Engine::ScopedLogCapture capture;
    // Neither message finds a taker: no object is named Nobody, and c has no handler for
    // OnUnknown. Each costs one warning, which makes the 2 counted at the end.
    app.SendMessage("Nobody", "OnAlertResponse", "0");
    app.SendMessage("JavaBridgeReceiver", "OnUnknown", "x");
    log.clear();
    app.Frame(0.0);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "OnAlertResponse(2)");  // before Start and Update
    EXPECT_EQ(log[1], "c.Start");
    EXPECT_EQ(deliveredOn, mainThread);
    EXPECT_EQ(capture.Count(Engine::LogType::Warning), 2);
}

TEST(Application, DispatchedWorkRunsAfterRoutinesInStepThree) {
    Log log;
    Application app;
    RecordingComponent* c = MakeRecorder(log, "c");
    // The log is a parameter, not a capture. Captures live in the lambda object, a temporary that
    // is gone before the routine resumes, while parameters are kept in the coroutine's own frame.
    c->StartCoroutine([](Log& log) -> Base::Routine {
        co_yield Base::NextFrame{};
        log.push_back("routine");
    }(log));
    std::thread worker([&] { Base::MainThreadDispatcher::Post([&] { log.push_back("dispatched"); }); });
    worker.join();
    log.clear();
    app.Frame(0.0);
    // Entries 0 and 1 are c.Start and c.Update; a delta of 0.0 gives no fixed step, so nothing
    // else comes before the routine.
    EXPECT_EQ(log[2], "routine");
    EXPECT_EQ(log[3], "dispatched");
    EXPECT_EQ(log[4], "c.LateUpdate");
}

TEST(CommandLine, ReadsOptions) {
    struct Case {
        std::vector<const char*> args;
        const char* env;
        bool headless;
        int frames;
        const char* dataDir;  // null: none
        bool error;
    };
    // A --data-dir argument wins over the environment value: with /tmp/d and /env/d both given,
    // the result is /tmp/d. A missing frame count, a word and a negative number are each an error,
    // as is an unknown option.
    const Case cases[] = {
        {{"vitrel"}, nullptr, false, 0, nullptr, false},
        {{"vitrel", "--headless", "--frames", "60"}, nullptr, true, 60, nullptr, false},
        {{"vitrel", "--data-dir", "/tmp/d"}, "/env/d", false, 0, "/tmp/d", false},
        {{"vitrel"}, "/env/d", false, 0, "/env/d", false},
        {{"vitrel", "--frames"}, nullptr, false, 0, nullptr, true},
        {{"vitrel", "--frames", "ten"}, nullptr, false, 0, nullptr, true},
        {{"vitrel", "--frames", "-3"}, nullptr, false, 0, nullptr, true},
        {{"vitrel", "--bogus"}, nullptr, false, 0, nullptr, true},
    };
    for (const Case& k : cases) {
        // The array has no closing null entry, so the count is the only limit. With --frames as
        // the last argument there is no value behind it to read.
        auto cl = Engine::CommandLine::Parse(static_cast<int>(k.args.size()), k.args.data(), k.env);
        EXPECT_EQ(!cl.error.empty(), k.error) << k.args.back();
        if (k.error) continue;
        EXPECT_EQ(cl.options.headless, k.headless);
        EXPECT_EQ(cl.options.frames, k.frames);
        EXPECT_EQ(cl.options.dataDir.has_value(), k.dataDir != nullptr);
        if (k.dataDir) {
            EXPECT_EQ(*cl.options.dataDir, k.dataDir);
        }
    }
}
