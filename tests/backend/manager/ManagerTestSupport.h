#pragma once
// The backend manager in a headless application under the simulated clock,
// against a fake backend on 127.0.0.1 through the real libcurl transport.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "backend/BackendTestSupport.h"
#include "backend/manager/ZephronManager.h"
#include "core/ConfigManager.h"
#include "engine/net/CurlWebTransport.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "support/FakeBackend.h"

namespace Vitrel::Tests {

using Corvane::Zephron::ConnectionConfig;
using Corvane::Zephron::ZephronManager;

inline constexpr double FrameSeconds = 0.25;

class ManagerFixture : public ::testing::Test {
protected:
    ConnectionConfig settings = Vitrel::Tests::TestConfig();
    FakeBackend backend{settings.AppKey, settings.AppSecretBytes.Bytes, settings.ControlBytes.Bytes};
    Engine::CurlWebTransport transport;
    Engine::Application app;
    Engine::WebRequestSystem web{app, transport};
    std::shared_ptr<ConnectionConfig> config;
    Vitrel::Tests::LogCapture log;

    void SetUp() override {
        config = std::make_shared<ConnectionConfig>(settings);
        config->ServerURL = backend.Url();
        config->SetName("TestConnection");
        Corvane::Core::ConfigManager::s_instance = std::make_shared<Corvane::Core::ConfigManager>();
        Corvane::Core::ConfigManager::Instance()->SetConfig(config);
        SetNetwork(true);
    }
    void TearDown() override {
        Corvane::Core::ConfigManager::s_instance.reset();
        ZephronManager::SetLanguageHeaderSource(nullptr);
    }

    static void SetNetwork(bool online) {
        Corvane::Core::NetworkState::Instance()->OnNetworkConnectivityChanged(online ? "true" : "false");
    }

    // The manager on a fresh object; `prepare` runs before it is enabled.
    ZephronManager* MakeManager(const std::function<void(Engine::GameObject&, ZephronManager&)>& prepare = {}) {
        Engine::GameObject* object = Engine::GameObject::Create("ZephronManager");
        object->SetActive(false);
        ZephronManager* manager = object->AddComponent<ZephronManager>();
        if (prepare) prepare(*object, *manager);
        object->SetActive(true);
        return manager;
    }

    size_t Handshakes(const FakeBackend& server) const {
        const auto requests = server.Requests();
        return std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/handshake"; });
    }

    // Lets every request already sent end before the next frame, so the
    // simulated clock cannot run ahead of a loaded machine's network (a
    // handshake still in flight at the retry time would hold the retry back).
    void Drain() {
        const auto deadline = std::chrono::steady_clock::now() + Vitrel::Tests::DriveLimit;
        while (transport.ActiveCount() > 0 && std::chrono::steady_clock::now() < deadline) transport.WaitAndPoll(10);
    }
    // Frames, each after the network has drained, until `done`.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + Vitrel::Tests::DriveLimit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Drain();
            app.RunFrames(1, FrameSeconds);
        }
        return done();
    }
    // Frames until the real time since start-up reaches `seconds`.
    void RunTo(double seconds) {
        while (Engine::Time::realtimeSinceStartupAsDouble() + FrameSeconds / 2 < seconds) {
            Drain();
            app.RunFrames(1, FrameSeconds);
        }
    }
    // Gives requests already sent time to reach the server.
    void Settle() {
        for (int i = 0; i < 10; ++i) transport.WaitAndPoll(5);
    }
    // Waits (without running frames) until the server has seen `count` handshakes.
    bool ServerSees(const FakeBackend& server, size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + Vitrel::Tests::DriveLimit;
        while (Handshakes(server) < count && std::chrono::steady_clock::now() < deadline) transport.WaitAndPoll(10);
        return Handshakes(server) == count;
    }

    size_t ZephronLinesWith(const std::string& text) const {
        return std::count_if(log.Lines().begin(), log.Lines().end(), [&](const std::string& line) {
            return line.rfind("[Zephron]", 0) == 0 && line.find(text) != std::string::npos;
        });
    }
    size_t LinesWith(const std::string& text) const {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

}  // namespace Vitrel::Tests
