/*
 * Checks the blur at two levels. The first tests run the renderer alone on a hand-made context and
 * examine the recorded draws: their sources, targets, offsets and passes. The later ones render
 * whole frames through a camera's post-processing layer and compare pixels. Both levels meet in
 * the global shader textures, through which the blurred screen reaches other materials.
 */
#include "shell/visuals/KawaseBlur.h"

#include <algorithm>

#include "engine/render/RenderScene.h"
#include "engine/render/Shader.h"
#include "support/ScreenCapture.h"

namespace Vitrel::Test {
namespace {

using namespace Engine;
using Engine::Test::kRed;
using Engine::Test::RenderScene;

class KawaseBlurTest : public RenderScene {
protected:
    void TearDown() override {
        // Global textures are not tied to one test's scene, so both are cleared here and the next
        // test does not start with a blur still bound.
        Shader::SetGlobalTexture("_KawaseBlurScreenTex", nullptr);
        Shader::SetGlobalTexture("_SourceTex", nullptr);
        RenderScene::TearDown();
    }

    // Runs the effect once on a fresh context and returns its draws.
    std::vector<PostProcessDraw> Render(const KawaseBlur& settings) {
        Camera* camera = MakeCamera();
        source = RenderTexture::GetTemporary(kSize, kSize, 0);
        destination = RenderTexture::GetTemporary(kSize, kSize, 0);
        std::vector<PostProcessDraw> draws;
        {
            PostProcessRenderContext context(*camera, source, destination->DeviceTarget(), kSize, kSize);
            std::unique_ptr<PostProcessEffectRenderer> renderer = settings.CreateRenderer();
            // The renderer reads its values through this pointer, so the settings must outlive the
            // Render call.
            renderer->baseSettings = &settings;
            renderer->Render(context);
            // Draws and bound textures are taken while the context is alive. The two texture
            // pointers serve only to compare addresses.
            draws = context.draws();
            screenTex = Shader::globals().GetTexture(KawaseBlurRenderer::Ids().ScreenTexPropertyID).get();
            sourceTex = Shader::globals().GetTexture(KawaseBlurRenderer::Ids().SourceTexPropertyID).get();
        }
        // The members keep their references after the release, so a test can still compare a draw
        // with source.get().
        RenderTexture::ReleaseTemporary(source);
        RenderTexture::ReleaseTemporary(destination);
        return draws;
    }

    static float Offset(const PostProcessDraw& d) { return d.properties.GetFloat(KawaseBlurRenderer::Ids().OffsetPropertyID); }

    // The frame that goes in and the target it ends in, replaced by each Render call.
    std::shared_ptr<RenderTexture> source, destination;
    const Texture* screenTex = nullptr;
    const Texture* sourceTex = nullptr;
};

TEST_F(KawaseBlurTest, WithoutFramebufferCopyTheBlurIsBoundAndTheFramePassesThrough) {
    KawaseBlur blur;
    blur.BlurPasses = 2;
    blur.CopyToFramebuffer = false;
    const auto draws = Render(blur);
    // Two blur draws and one copy: without the framebuffer copy the last blur pass stays in a
    // temporary target and the frame needs a draw of its own to reach the destination.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].source, source.get());
    ASSERT_NE(draws[0].target, nullptr);
    EXPECT_FLOAT_EQ(Offset(draws[0]), 1.5f);
    EXPECT_EQ(draws[1].source, draws[0].target);
    ASSERT_NE(draws[1].target, nullptr);
    // The passes alternate between two targets, as a pass cannot sample the texture it is writing.
    EXPECT_NE(draws[1].target, draws[0].target);  // into the other target
    EXPECT_FLOAT_EQ(Offset(draws[1]), 1.5f);
    EXPECT_EQ(screenTex, draws[1].target);
    EXPECT_TRUE(draws[2].isCopy);
    // The copy reads the untouched frame, not the blur, so the picture itself does not change.
    EXPECT_EQ(draws[2].source, source.get());
    EXPECT_TRUE(draws[2].toDestination);
}

TEST_F(KawaseBlurTest, PassesGrowTheOffsetAndTheLastOneReachesTheDestination) {
    // The first draw uses 1.5, a middle draw i uses i + 0.5, and the last uses passes - 0.5. For 4
    // passes that is 1.5, then 1.5 and 2.5, then 3.5. There are never fewer than two draws, so 1
    // and 0 passes end with 0.5 and -0.5. An alpha below 1 selects pass 1 for the last draw.
    const struct {
        int passes;
        float alpha;
        std::vector<float> offsets;
        int lastPass;
    } cases[] = {
        {2, 1.0f, {1.5f, 1.5f}, 0},
        {3, 1.0f, {1.5f, 1.5f, 2.5f}, 0},
        {4, 0.5f, {1.5f, 1.5f, 2.5f, 3.5f}, 1},  // blended over the frame
        {1, 1.0f, {1.5f, 0.5f}, 0},
        {0, 1.0f, {1.5f, -0.5f}, 0},
    };
    for (const auto& c : cases) {
        KawaseBlur blur;
        blur.BlurPasses = c.passes;
        blur.FrameBufferAlpha = c.alpha;
        const auto draws = Render(blur);
        ASSERT_EQ(draws.size(), c.offsets.size()) << c.passes;
        for (size_t i = 0; i < draws.size(); ++i) {
            EXPECT_FLOAT_EQ(Offset(draws[i]), c.offsets[i]) << c.passes << " draw " << i;
            EXPECT_FALSE(draws[i].isCopy);
            // Each draw must read what the one before it wrote; a break in the chain would lose
            // the earlier blur.
            if (i > 0) {
                EXPECT_EQ(draws[i].source, draws[i - 1].target) << c.passes << " draw " << i;
            }
        }
        EXPECT_TRUE(draws.back().toDestination);
        EXPECT_EQ(draws.back().pass, c.lastPass);
        // Blending needs the original frame next to the blur, so the source is bound as a global
        // texture along with the alpha.
        if (c.alpha < 1.0f) {
            EXPECT_FLOAT_EQ(draws.back().properties.GetFloat(KawaseBlurRenderer::Ids().AlphaPropertyID), c.alpha);
            EXPECT_EQ(sourceTex, source.get());
        }
    }
}

TEST_F(KawaseBlurTest, DownSampleShrinksTheTargetsAndBelowOneIsTakenAsOne) {
    const struct {
        int downSample, size;
    } cases[] = {{1, kSize}, {2, kSize / 2}, {3, kSize / 3}, {0, kSize}, {-4, kSize}};
    for (const auto& c : cases) {
        KawaseBlur blur;
        blur.DownSample = c.downSample;
        const auto draws = Render(blur);
        ASSERT_NE(draws[0].target, nullptr);
        EXPECT_EQ(draws[0].target->width(), c.size) << c.downSample;
        EXPECT_EQ(draws[0].target->height(), c.size) << c.downSample;
    }
}

// The frame through a camera's post-processing layer, without and with the
// blur in the active profile; both halves are written side by side.
TEST_F(KawaseBlurTest, BlurredFrameThroughTheLayer) {
    Camera* camera = MakeCamera("Camera", Color{0.05f, 0.05f, 0.12f, 1.0f});
    auto* layer = camera->gameObject()->AddComponent<PostProcessLayer>();
    // Position, colour and edge length: this square is 20 wide around x = -14 and so covers -24 to
    // -4. The edge sample at x = -3 lies just outside it.
    MakeSprite({-14, 14, 0}, Color::red(), 20);
    MakeSprite({14, 14, 0}, Color::green(), 12);
    MakeSprite({0, -12, 0}, Color::white(), 4);
    MakeSprite({-16, -16, 0}, Color::blue(), 16);
    MakeSprite({18, -16, 0}, Color{1.0f, 0.8f, 0.0f, 1.0f}, 8);

    auto profile = PostProcessProfile::Create("High");
    auto* volume = GameObject::Create("Volume")->AddComponent<PostProcessVolume>();
    volume->SetProfile(profile);
    // Taken while the profile is still empty, as the reference for the blurred frame.
    const Image sharp = Frame();
    EXPECT_FALSE(layer->IsEffectActive());  // nothing enabled yet

    // The volume already uses this profile, so settings added now act on the next frame without
    // setting it again.
    auto& blur = profile->AddSettings<KawaseBlur>();
    blur.BlurPasses = 3;
    const Image blurred = Frame();
    // Three passes cost three blits: the last one writes to the destination itself, with no extra
    // copy.
    EXPECT_EQ(layer->lastBlitCount(), 3);

    // Deep inside the red square stays red; its edge softens; the small white
    // square spreads into its surroundings.
    EXPECT_EQ(At(sharp, -14, 14), kRed);
    EXPECT_GT(At(blurred, -14, 14).r, 200);
    const Rgba8 edgeSharp = At(sharp, -3, 14), edgeBlurred = At(blurred, -3, 14);
    EXPECT_LT(edgeSharp.r, 30);
    EXPECT_GT(edgeBlurred.r, 30);
    EXPECT_EQ(At(sharp, 0, -12).g, 255);
    EXPECT_LT(At(blurred, 0, -12).g, 200);
    // The white square is 4 wide and ends at x = 2, so x = 3 is background that only the blur can
    // brighten.
    EXPECT_GT(At(blurred, 3, -12).g, At(sharp, 3, -12).g);

    // Four times enlarged, a grey bar between the two.
    constexpr int kZoom = 4, kGap = 4;
    // Wide enough for two frames and the gap, all enlarged; the grey fill is what remains visible
    // as the bar.
    Image both((kSize * 2 + kGap) * kZoom, kSize * kZoom, Rgba8{128, 128, 128, 255});
    for (int y = 0; y < kSize * kZoom; ++y)
        for (int x = 0; x < kSize * kZoom; ++x) {
            // Whole-number division repeats each source pixel in a 4 by 4 block: x from 0 to 3
            // reads column 0, x from 4 to 7 column 1.
            both.SetPixel(x, y, sharp.GetPixel(x / kZoom, y / kZoom));
            both.SetPixel((kSize + kGap) * kZoom + x, y, blurred.GetPixel(x / kZoom, y / kZoom));
        }
    ASSERT_FALSE(Vitrel::Tests::ScreenCapture::Save(both, "kawase_blur.png").empty());
}

// Without the framebuffer copy the blur shows only through materials that
// sample the blurred screen: with no shader that reads it, the layer is
// idle and its camera draws straight to the screen (the same picture, four
// passes fewer); a shader that reads it brings the blur back.
TEST_F(KawaseBlurTest, ABlurOnlyForTheScreenTextureWaitsForAShaderThatReadsIt) {
    Camera* camera = MakeCamera("Camera", Color{0.05f, 0.05f, 0.12f, 1.0f});
    auto* layer = camera->gameObject()->AddComponent<PostProcessLayer>();
    MakeSprite({0, 0, 0}, Color::red(), 20);
    auto profile = PostProcessProfile::Create("High");
    GameObject::Create("Volume")->AddComponent<PostProcessVolume>()->SetProfile(profile);
    const Image sharp = Frame();

    auto& blur = profile->AddSettings<KawaseBlur>();
    blur.BlurPasses = 3;
    blur.CopyToFramebuffer = false;
    // The rest rests on this: a shader already reading the texture would make the layer active
    // from the start.
    ASSERT_FALSE(Shader::AnyShaderReads("_KawaseBlurScreenTex"));
    EXPECT_FALSE(layer->IsEffectActive());
    const Image unread = Frame();
    // Compares all bytes of both frames, four for each pixel.
    EXPECT_TRUE(std::equal(sharp.data(), sharp.data() + 4 * kSize * kSize, unread.data()));

    ShaderDefinition reader;
    reader.name = "Test/ReadsBlurredScreen";
    reader.passes = {{"Default", "void main() { gl_Position = vec4(a_position, 1.0); }",
                      "uniform sampler2D _KawaseBlurScreenTex;\nout vec4 c;\n"
                      "void main() { c = texture(_KawaseBlurScreenTex, vec2(0.5)); }",
                      {}}};
    // Registering is enough to wake the effect; no material in the scene has to draw with the
    // shader.
    Shader::Register(std::move(reader));
    EXPECT_TRUE(layer->IsEffectActive());
    const Image read = Frame();
    EXPECT_EQ(layer->lastBlitCount(), 4);  // three blur passes and the frame's copy
    EXPECT_NE(Shader::globals().GetTexture(KawaseBlurRenderer::Ids().ScreenTexPropertyID), nullptr);
    // The picture still equals the sharp one, because the blur goes only to the global texture and
    // the frame is copied through.
    EXPECT_TRUE(std::equal(sharp.data(), sharp.data() + 4 * kSize * kSize, read.data()));
}

}  // namespace
}  // namespace Vitrel::Test
