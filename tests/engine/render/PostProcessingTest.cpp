/*
 * Draws a white square through a camera that carries a post-process layer, and checks pixels and
 * blit counts with no effect, with antialiasing alone and with a blur. The blur's settings sit in
 * a profile, a volume makes that profile the active one, and the layer finds it there and runs the
 * renderer the settings create. The last test draws nothing and only asks which of two volumes
 * supplies the active profile.
 */
#include "engine/render/PostProcessing.h"

#include <gtest/gtest.h>

#include "RenderScene.h"
#include "engine/render/BuiltinShaders.h"

namespace Engine::Test {
namespace {

// One blur pass with the engine's blur shader, straight into the destination.
struct OnePassBlur : PostProcessEffectSettings {
    // Only declared here: the renderer takes this type as its template argument, so the body has
    // to wait until the renderer is complete.
    std::unique_ptr<PostProcessEffectRenderer> CreateRenderer() const override;
};
struct OnePassBlurRenderer : PostProcessEffectRendererOf<OnePassBlur> {
    void Render(PostProcessRenderContext& ctx) override {
        PropertySheet& sheet = ctx.GetSheet(BuiltinShaders::kKawaseBlur);
        sheet.properties().SetFloat("_offset", 1.5f);
        auto tmp = ctx.GetTemporaryRT(Shader::PropertyToID("tmpBlurRT1"), ctx.width(), ctx.height());
        // The image goes from source to temporary to destination, both times with pass 0 and the
        // same offset. These are the two blits the volume test counts.
        ctx.BlitFullscreenTriangle(ctx.source(), tmp, sheet, 0);
        ctx.BlitFullscreenTriangle(tmp, ctx.destination(), sheet, 0);
    }
};
std::unique_ptr<PostProcessEffectRenderer> OnePassBlur::CreateRenderer() const {
    return std::make_unique<OnePassBlurRenderer>();
}

class PostProcessing : public RenderScene {
protected:
    PostProcessLayer* layer = nullptr;
    // Not an override of SetUp: the tests that draw call it themselves, so the priority test runs
    // without a camera or layer.
    void SetUpScene() {
        Camera* cam = MakeCamera();
        layer = cam->gameObject()->AddComponent<PostProcessLayer>();
        MakeSprite({0, 0, 0}, Color::white(), 16);  // covers -8..8
    }
};

TEST_F(PostProcessing, LayerWithNothingToDoLeavesTheCameraAlone) {
    SetUpScene();
    EXPECT_FALSE(layer->IsEffectActive());
    Image img = Frame();
    EXPECT_EQ(At(img, 0, 0), (Rgba8{255, 255, 255, 255}));
    // At reads the pixel whose left edge is at x, so the square fills columns -8 to 7 and 8 is the
    // first one outside.
    EXPECT_EQ(At(img, 8, 0), kBlack);
}

TEST_F(PostProcessing, AntialiasingModeKeepsTheLayerWorkingAndPassesTheImageThrough) {
    SetUpScene();
    layer->antialiasingMode = PostProcessAntialiasing::FastApproximateAntialiasing;
    EXPECT_TRUE(layer->IsEffectActive());
    Image img = Frame();
    EXPECT_EQ(layer->lastBlitCount(), 1);
    EXPECT_EQ(At(img, 0, 0), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(At(img, 8, 0), kBlack);
    layer->SetEnabled(false);
    EXPECT_FALSE(layer->IsEffectActive());
}

TEST_F(PostProcessing, VolumeProfileBlursTheCameraImage) {
    SetUpScene();
    auto profile = PostProcessProfile::Create("High");
    profile->AddSettings<OnePassBlur>();
    GameObject* volumeObject = GameObject::Create("Volume");
    auto* volume = volumeObject->AddComponent<PostProcessVolume>();
    volume->SetProfile(profile);
    EXPECT_EQ(PostProcessVolume::ActiveProfile(), profile.get());
    EXPECT_TRUE(layer->IsEffectActive());
    Image img = Frame();
    EXPECT_EQ(layer->lastBlitCount(), 2);
    EXPECT_EQ(At(img, 0, 0), (Rgba8{255, 255, 255, 255}));  // deep inside stays white
    // The blur mixes white and black across the edge. The wide bounds show that mixing took place
    // without fixing the exact result, while 20, twelve pixels out, has to stay untouched.
    const Rgba8 edge = At(img, 8, 0);  // first black pixel before blurring
    EXPECT_GT(edge.r, 10);
    EXPECT_LT(edge.r, 245);
    EXPECT_EQ(At(img, 20, 0), kBlack);

    // The volume and its profile stay in place; switching off the one effect is enough to make the
    // layer inactive.
    profile->TryGetSettings<OnePassBlur>()->enabled = false;
    EXPECT_FALSE(layer->IsEffectActive());
    EXPECT_EQ(At(Frame(), 8, 0), kBlack);
}

TEST_F(PostProcessing, HigherPriorityGlobalVolumeWins) {
    auto low = PostProcessProfile::Create("Low"), high = PostProcessProfile::Create("High");
    auto* a = GameObject::Create("A")->AddComponent<PostProcessVolume>();
    a->SetProfile(low);
    auto* b = GameObject::Create("B")->AddComponent<PostProcessVolume>();
    b->SetProfile(high);
    // Raised after the profile is set and with no frame run in between, so the active profile has
    // to follow the current priority.
    b->priority = 1;
    EXPECT_EQ(PostProcessVolume::ActiveProfile(), high.get());
    b->SetEnabled(false);
    EXPECT_EQ(PostProcessVolume::ActiveProfile(), low.get());
}

}  // namespace
}  // namespace Engine::Test
