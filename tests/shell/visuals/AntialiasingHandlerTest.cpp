/*
 * Checks that the handler copies the antialiasing mode of the quality entry in force to its
 * camera's layer, switching the layer off for None. The fixture builds the camera by hand, and the
 * tests then change tiers through the manager and read the layer.
 */
#include "shell/visuals/AntialiasingHandler.h"

#include "shell/visuals/QualityRig.h"

namespace Vitrel::Test {
namespace {

using Engine::PostProcessAntialiasing;

class AntialiasingHandlerTest : public QualityRig {
protected:
    AntialiasingHandler* MakeHandler() {
        Engine::GameObject* camera = Engine::GameObject::Create("Camera");
        layer = camera->AddComponent<Engine::PostProcessLayer>();
        // Inactive while it is wired: on an active object the handler would be enabled before it
        // had its layer.
        camera->SetActive(false);
        auto* handler = camera->AddComponent<AntialiasingHandler>();
        handler->m_postProcessLayer = layer;
        camera->SetActive(true);
        return handler;
    }
    Engine::PostProcessLayer* layer = nullptr;
};

TEST_F(AntialiasingHandlerTest, NoneSwitchesTheLayerOffAndOtherModesOn) {
    MakeManager(Tier::Medium);
    // Entry 2 belongs to Tier::High; the High step below expects this mode.
    manager->m_platformQualitySettings[2].Antialiasing = PostProcessAntialiasing::TemporalAntialiasing;
    manager->SetCurrentQualitySetting(Tier::Medium);
    MakeHandler();
    // Applied at once on enable: the event does not replay.
    EXPECT_EQ(layer->antialiasingMode, PostProcessAntialiasing::FastApproximateAntialiasing);
    EXPECT_TRUE(layer->enabled());

    // Low comes first so that the next step also proves the layer is switched on again.
    const struct {
        Tier tier;
        PostProcessAntialiasing mode;
        bool enabled;
    } steps[] = {{Tier::Low, PostProcessAntialiasing::None, false},
                 {Tier::High, PostProcessAntialiasing::TemporalAntialiasing, true},
                 {Tier::Medium, PostProcessAntialiasing::FastApproximateAntialiasing, true}};
    for (const auto& s : steps) {
        manager->SetQuality(s.tier, false);
        EXPECT_EQ(layer->antialiasingMode, s.mode);
        EXPECT_EQ(layer->enabled(), s.enabled);
    }
}

TEST_F(AntialiasingHandlerTest, NothingInForceAndTeardownInAnyOrder) {
    MakeManager(Tier::Medium);  // no entry applied yet
    AntialiasingHandler* handler = MakeHandler();
    EXPECT_TRUE(layer->enabled());
    handler->m_postProcessLayer = nullptr;
    // Low would switch the layer off if the handler still reached it.
    manager->SetQuality(Tier::Low, false);  // a missing layer is skipped
    EXPECT_TRUE(layer->enabled());

    Engine::Object::DestroyImmediate(manager->gameObject());
    handler->SetEnabled(false);  // the manager is gone: nothing to unsubscribe from
    // Disabling the handler must not bring a new manager into being.
    EXPECT_FALSE(QualitySettingsManager::Exists());
}

}  // namespace
}  // namespace Vitrel::Test
