// The debug network light over the core network state: green while online,
// red while offline or unknown, at once and on every change.
#include "shell/platform/NetworkStateTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/NetworkStateReceiver.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace Vitrel {
namespace {

const Engine::Color kGreen{0, 1, 0, 1};
const Engine::Color kRed{1, 0, 0, 1};

bool Same(Engine::Color a, Engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct LightCase {
    const char* name;
    bool connectedAtStart;  // disconnected before the state exists: Unknown
    Engine::Color atStart;
    std::vector<std::pair<std::string, Engine::Color>> messages;
};

class NetworkLight : public ::testing::TestWithParam<LightCase> {
protected:
    void TearDown() override { Engine::NetworkStateReceiver::SetConnected(true); }
};

TEST_P(NetworkLight, ColoursTheImageByTheState) {
    const LightCase& c = GetParam();
    Engine::NetworkStateReceiver::SetConnected(c.connectedAtStart);
    Engine::Application app;
    Engine::GameObject* light = Engine::GameObject::Create("NetworkLight");
    light->SetActive(false);
    auto* image = light->AddComponent<Engine::UI::Image>();
    image->SetColor(Engine::Color::white());
    light->AddComponent<NetworkStateTest>()->m_image = image;
    light->SetActive(true);
    EXPECT_TRUE(Same(image->color(), c.atStart));
    for (const auto& [message, colour] : c.messages) {
        app.SendMessage("NetworkState", "OnNetworkConnectivityChanged", message);
        app.RunFrames(1, 0.02);
        EXPECT_TRUE(Same(image->color(), colour)) << message;
    }
    // Gone, it is no longer told.
    Engine::Object::DestroyImmediate(light);
    app.SendMessage("NetworkState", "OnNetworkConnectivityChanged", "false");
    app.RunFrames(1, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    NetworkStateTest, NetworkLight,
    ::testing::Values(LightCase{"Online", true, kGreen, {{"false", kRed}, {"true", kGreen}}},
                      LightCase{"Unknown", false, kRed, {{"true", kGreen}, {"false", kRed}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vitrel
