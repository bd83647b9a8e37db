// The debug network light over the core network state: green while online,
// red while offline or unknown, at once and on every change.
#include "shell/platform/NetworkStateTest.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/platform/NetworkStateReceiver.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/UIContent.h"
#include "shell/platform/ShellPlatformContentTypes.h"

namespace Vitrel {
namespace {

const Engine::Color kGreen{0, 1, 0, 1};
const Engine::Color kRed{1, 0, 0, 1};

// Exact comparison is enough here, as the colours used have only 0 and 1 as components.
bool Same(Engine::Color a, Engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// One run of the light: the connection before start, the colour expected at once, then messages in
// order with the colour expected after each.
struct LightCase {
    const char* name;
    bool connectedAtStart;  // disconnected before the state exists: Unknown
    Engine::Color atStart;
    std::vector<std::pair<std::string, Engine::Color>> messages;
};

class NetworkLight : public ::testing::TestWithParam<LightCase> {
protected:
    // The connected flag is static and outlives the test. It goes back to online because the
    // template test below expects green without setting it.
    void TearDown() override { Engine::NetworkStateReceiver::SetConnected(true); }
};

TEST_P(NetworkLight, ColoursTheImageByTheState) {
    const LightCase& c = GetParam();
    // Set before the Application is built, so that the state starts from this value.
    Engine::NetworkStateReceiver::SetConnected(c.connectedAtStart);
    Engine::Application app;
    Engine::GameObject* light = Engine::GameObject::Create("NetworkLight");
    // Kept inactive while it is put together, so the light does not start before m_image is set.
    // SetActive(true) below starts it, and the colour is checked with no frame in between.
    light->SetActive(false);
    auto* image = light->AddComponent<Engine::UI::Image>();
    // White is neither expected colour, so a match proves that the light wrote to the image.
    image->SetColor(Engine::Color::white());
    light->AddComponent<NetworkStateTest>()->m_image = image;
    light->SetActive(true);
    EXPECT_TRUE(Same(image->color(), c.atStart));
    for (const auto& [message, colour] : c.messages) {
        // Addressed by object name and method name, with the new state as the text "true" or
        // "false".
        app.SendMessage("NetworkState", "OnNetworkConnectivityChanged", message);
        app.RunFrames(1, 0.02);
        EXPECT_TRUE(Same(image->color(), colour)) << message;
    }
    // Gone, it is no longer told.
    Engine::Object::DestroyImmediate(light);
    // The image went with the object and must not be read again. The check is that the message and
    // a frame pass without the light being called.
    app.SendMessage("NetworkState", "OnNetworkConnectivityChanged", "false");
    app.RunFrames(1, 0.02);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    NetworkStateTest, NetworkLight,
    ::testing::Values(LightCase{"Online", true, kGreen, {{"false", kRed}, {"true", kGreen}}},
                      LightCase{"Unknown", false, kRed, {{"true", kGreen}, {"false", kRed}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Authored in a template with its image, it colours it as it is made.
TEST(NetworkStateTestContent, ATemplatedLightColoursItsImageWhenMade) {
    // The template names both Image and Vitrel.NetworkStateTest, so both sets of types are
    // registered before it is loaded.
    Engine::UI::RegisterUIContent();
    RegisterPlatformContentTypes();
    // An array, not a pointer to a literal, because mkdtemp writes the final name into it.
    char pattern[] = "/tmp/vitrel-network-light-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "Resources");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the load. In the template, $local 1 points m_image at the Image with $id
    // 1.
    std::ofstream(root / "Resources" / "NetworkLight.json") << R"({"$type": "Template", "root": {
        "name": "NetworkLight", "rectTransform": {},
        "components": [{"$type": "Image", "$id": 1, "color": {"r": 1, "g": 1, "b": 1, "a": 1}},
                       {"$type": "Vitrel.NetworkStateTest", "m_image": {"$local": 1}}]}})";
    Engine::ContentPaths::SetRootOverride(root);
    {
        // The inner block ends the template handle and then the application before the resources
        // are unloaded.
        Engine::Application app;
        auto light = Engine::Resources::Load<Engine::Template>("NetworkLight");
        ASSERT_NE(light, nullptr);
        Engine::GameObject* made = light->Instantiate();
        ASSERT_NE(made, nullptr);
        // No message was sent: the white image turned green during Instantiate, as the state is
        // online.
        EXPECT_TRUE(Same(made->GetComponent<Engine::UI::Image>()->color(), kGreen));
    }
    // Unloaded while the root is still set; the override and then the folder go last.
    Engine::Resources::UnloadAll();
    Engine::ContentPaths::SetRootOverride({});
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Vitrel
