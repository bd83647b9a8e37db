#pragma once
// Shared pieces of the backend suites: test connection settings, a loop
// that drives the transport and the main-thread dispatcher until a task
// ends, a log capture and a fake native alert.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/ConnectionConfig.h"
#include "backend/IAlertView.h"
#include "base/MainThreadDispatcher.h"
#include "base/Task.h"
#include "core/Console.h"
#include "engine/net/IWebTransport.h"

namespace Vitrel::Tests {

inline Corvane::Zephron::ConnectionConfig TestConfig(const std::string& serverUrl = "http://127.0.0.1:1") {
    Corvane::Zephron::ConnectionConfig config;
    config.AppKey = "test-app";
    config.AppSecretBytes.Bytes = *Corvane::Zephron::ConnectionConfig::ParseHex("00112233445566778899aabbccddeeff");
    config.ControlBytes.Bytes = *Corvane::Zephron::ConnectionConfig::ParseHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
    config.ServerURL = serverUrl;
    return config;
}

// How long a test waits for a local answer before it counts as a hang:
// generous, because a loaded CI machine may take seconds per round trip.
inline constexpr std::chrono::seconds DriveLimit{60};

// Polls the transport (waiting briefly on its sockets) and pumps the main
// loop until `done` holds or the limit passes; answers `done`.
inline bool DriveUntil(Engine::IWebTransport& transport, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + DriveLimit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        transport.WaitAndPoll(10);
        Base::MainThreadDispatcher::Pump();
    }
    return done();
}

// The same until every task has ended; a hang fails the test.
template <typename... T>
void Drive(Engine::IWebTransport& transport, const Base::Task<T>&... tasks) {
    ASSERT_TRUE(DriveUntil(transport, [&] { return (tasks.IsCompleted() && ...); })) << "tasks did not finish";
}

class LogCapture {
public:
    LogCapture() {
        m_previous = Corvane::Core::Console::SetSink(
            [this](Corvane::Core::ConsoleSeverity, const std::string& line) { m_lines.push_back(line); });
    }
    ~LogCapture() { Corvane::Core::Console::SetSink(m_previous); }
    const std::vector<std::string>& Lines() const { return m_lines; }
    std::string All() const {
        std::string all;
        for (const auto& line : m_lines) all += line + "\n";
        return all;
    }

private:
    Corvane::Core::Console::Sink m_previous;
    std::vector<std::string> m_lines;
};

class FakeAlertView : public Corvane::Zephron::IAlertView {
public:
    struct Counters {
        int shown = 0;
        bool visible = false;
        std::string title;
    };
    explicit FakeAlertView(std::shared_ptr<Counters> counters) : m_counters(std::move(counters)) {}
    bool IsVisible() const override { return m_counters->visible; }
    void ShowAlways(const std::string& title, const std::string&, const std::string&) override {
        ++m_counters->shown;
        m_counters->visible = true;
        m_counters->title = title;
    }

private:
    std::shared_ptr<Counters> m_counters;
};

}  // namespace Vitrel::Tests
