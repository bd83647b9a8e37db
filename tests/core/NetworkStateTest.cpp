#include "core/NetworkState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Application.h"
#include "core/Console.h"
#include "engine/platform/NetworkStateReceiver.h"

namespace Corvane::Core {
namespace {

using Status = NetworkState::Status;

class NetworkStateTest : public ::testing::Test {
protected:
    Engine::Application app;
    std::vector<Status> changes;
    std::vector<std::string> lines;
    Console::Sink previous;

    void SetUp() override {
        previous = Console::SetSink([this](ConsoleSeverity, const std::string& l) { lines.push_back(l); });
    }
    void TearDown() override {
        Console::SetSink(std::move(previous));
        Engine::NetworkStateReceiver::SetConnected(true);
    }
    void Subscribe() {
        NetworkState::AddNetworkStateChanged([this](Status s) { changes.push_back(s); });
    }
    void Deliver(const std::string& text) {
        app.SendMessage("NetworkState", "OnNetworkConnectivityChanged", text);
        app.RunFrames(1, 0.02);
    }
};

TEST_F(NetworkStateTest, StartsOnlineWhenConnected) {
    EXPECT_EQ(Status::Online, NetworkState::CurrentState());
    EXPECT_EQ("NetworkState", Engine::NetworkStateReceiver::ReceiverName());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::string::npos, lines.back().find("> Core: Network State Changed - Online"));
    EXPECT_EQ(0u, lines.back().find("[NetworkState]"));
}

TEST_F(NetworkStateTest, MessagesDriveTheStateAndRaiseOnlyOnChange) {
    Engine::NetworkStateReceiver::SetConnected(false);  // before the singleton exists
    Subscribe();
    EXPECT_EQ(Status::Unknown, NetworkState::CurrentState());
    struct Step {
        const char* message;
        Status expected;
    };
    const Step steps[] = {{"false", Status::Offline}, {"false", Status::Offline}, {" True ", Status::Online},
                          {"true", Status::Online},   {"yes", Status::Offline},   {"TRUE", Status::Online},
                          {"", Status::Offline}};
    for (const Step& s : steps) {
        Deliver(s.message);
        EXPECT_EQ(s.expected, NetworkState::CurrentState()) << "'" << s.message << "'";
    }
    EXPECT_EQ((std::vector<Status>{Status::Offline, Status::Online, Status::Offline, Status::Online, Status::Offline}),
              changes);
}

TEST_F(NetworkStateTest, PlatformChangeReachesTheSingleton) {
    Subscribe();
    Engine::NetworkStateReceiver::SetConnected(false);
    app.RunFrames(1, 0.02);
    EXPECT_EQ(Status::Offline, NetworkState::CurrentState());
}

TEST(ApplicationEvents, ForwardPauseFocusAndQuit) {
    Engine::Application app;
    std::string seen;
    Application::AddApplicationPaused([&](bool p) { seen += p ? "P" : "p"; });
    Application::AddApplicationFocused([&](bool f) { seen += f ? "F" : "f"; });
    Application::AddApplicationQuit([&] { seen += "Q"; });
    app.SetPaused(true);
    app.SetPaused(false);
    app.SetFocused(false);
    app.Quit();
    app.RunFrames(1, 0.02);
    EXPECT_EQ("PpfQ", seen);
}

}  // namespace
}  // namespace Corvane::Core
