// The engine log: the one sink, the context object, and the log-message
// event that debug consoles and crash reporting subscribe to.
#include "engine/runtime/Debug.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

#include "Recorder.h"

namespace {

using Engine::Debug;
using Engine::LogType;

// One received event. The defaulted comparison lets a test compare the whole sequence in a single
// EXPECT_EQ.
struct Line {
    std::string text;
    std::string stack;
    LogType type;
    bool operator==(const Line&) const = default;
};

// Subscribes for the length of a test.
struct Listener {
    std::vector<Line> lines;
    // The lambda captures this, so a Listener must stay where it was built. It appends without a
    // lock and therefore suits tests that log from one thread; the threaded test below brings its
    // own locked handler.
    Debug::LogHandler handler = [this](const std::string& text, const std::string& stack, LogType type) {
        lines.push_back({text, stack, type});
    };
    // Keeping the handler as a member lets the destructor hand the same one back for removal.
    Listener() { Debug::AddLogMessageHandler(handler); }
    ~Listener() { Debug::RemoveLogMessageHandler(handler); }
};

TEST(Debug, EveryLevelReachesTheSinkAndTheEvent) {
    Engine::Application app;
    Engine::GameObject* brick = Engine::GameObject::Create("Brick");
    Engine::ScopedLogCapture capture;
    Listener listener;
    Debug::Log("plain");
    // The context object leaves no trace in the text: the expected lines hold the bare message,
    // with or without it.
    Debug::LogWarning("careful", brick);
    Debug::LogError("broken", brick);
    Debug::LogAssertion("assumed");
    Debug::LogException(std::runtime_error("thrown"), brick);
    // An int is not a std::exception and has no what() text, so the message falls back to a fixed
    // wording.
    Debug::LogException(std::make_exception_ptr(42));
    const std::vector<Line> expected = {{"plain", "", LogType::Log},
                                        {"careful", "", LogType::Warning},
                                        {"broken", "", LogType::Error},
                                        {"assumed", "", LogType::Assert},
                                        {"thrown", "", LogType::Exception},
                                        {"unknown exception", "", LogType::Exception}};
    EXPECT_EQ(listener.lines, expected);
    // The captured text has one line for each message, ended by a newline and without a level
    // prefix.
    EXPECT_EQ(capture.Text(), "plain\ncareful\nbroken\nassumed\nthrown\nunknown exception\n");
    EXPECT_EQ(capture.Count(LogType::Assert), 1);
    EXPECT_EQ(capture.Count(LogType::Exception), 2);
}

TEST(Debug, OtherLayersRaiseTheEventWithoutTheSink) {
    Engine::ScopedLogCapture capture;
    Listener listener;
    // The stack text travels through unchanged here, whereas the Log calls in the test above
    // deliver an empty one.
    Debug::RaiseLogMessage(LogType::Error, "[CORE] failed", "at Load");
    EXPECT_EQ(listener.lines, (std::vector<Line>{{"[CORE] failed", "at Load", LogType::Error}}));
    EXPECT_TRUE(capture.Text().empty());
}

TEST(Debug, AThrowingOrLoggingHandlerNeitherStopsOthersNorLoops) {
    Engine::ScopedLogCapture capture;
    int calls = 0;
    Debug::LogHandler loud = [&](const std::string&, const std::string&, LogType) {
        ++calls;
        Debug::Log("from the handler");  // to the sink only
        throw std::runtime_error("handler failed");
    };
    // Added ahead of the listener, so an exception that ended a walk in that order would keep
    // "once" from reaching it.
    Debug::AddLogMessageHandler(loud);
    Listener listener;
    Debug::LogError("once");
    Debug::RemoveLogMessageHandler(loud);
    Debug::LogError("after removal");
    // One call means that the message logged inside the handler did not come back to it, and that
    // removal took effect before the second error.
    EXPECT_EQ(calls, 1);
    // The two lines are "once" and "after removal". The nested message is absent here, though the
    // sink has it.
    EXPECT_EQ(listener.lines.size(), 2u);
    EXPECT_EQ(capture.Text(), "once\nfrom the handler\nafter removal\n");
}

TEST(Debug, MessagesFromOtherThreadsReachTheEvent) {
    Engine::ScopedLogCapture capture;
    std::mutex mutex;
    int seen = 0;
    Debug::LogHandler count = [&](const std::string&, const std::string&, LogType) {
        // Four workers log at the same time, so the count must stay right even if they are in this
        // handler together.
        std::lock_guard lock(mutex);
        ++seen;
    };
    Debug::AddLogMessageHandler(count);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) Debug::LogWarning("worker");
        });
    for (auto& t : threads) t.join();
    // The workers are joined by now, so the handler is no longer in use and seen can be read
    // without the lock. Four threads of 50 messages make 200.
    Debug::RemoveLogMessageHandler(count);
    EXPECT_EQ(seen, 200);
}

// A test reads what a capture holds while a worker still logs: each read is a
// whole number of lines, never a line caught halfway through its append.
TEST(Debug, ACaptureReadWhileAnotherThreadLogsHoldsWholeLines) {
    Engine::ScopedLogCapture capture;
    constexpr int kLines = 2000;
    const std::string line = "worker\n";
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < kLines; ++i) Debug::LogWarning("worker");
        done = true;
    });
    // Failures are counted inside the loop and checked once after the join, which keeps the worker
    // from being left unjoined by an early exit.
    size_t torn = 0, shrank = 0, last = 0;
    while (!done) {
        const std::string text = capture.Text();
        // A line is 7 bytes, "worker" and the newline, so whole lines give a length divisible by 7
        // and a newline at the end.
        if (text.size() % line.size() != 0 || (!text.empty() && text.back() != '\n')) ++torn;
        if (text.size() < last) ++shrank;
        last = text.size();
        // The count is read after the text, so it may run ahead of it but must not lag: a text of
        // 21 bytes needs a count of at least 3.
        if (capture.Count(LogType::Warning) * line.size() < last) ++shrank;
    }
    worker.join();
    EXPECT_EQ(torn, 0u);
    EXPECT_EQ(shrank, 0u);
    // The loop may end without having seen the last lines, so the full total is checked here: 2000
    // lines, 14000 bytes.
    EXPECT_EQ(capture.Count(LogType::Warning), kLines);
    EXPECT_EQ(capture.Text().size(), kLines * line.size());
}

}  // namespace
