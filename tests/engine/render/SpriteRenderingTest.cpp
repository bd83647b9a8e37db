/*
 * Draws small scenes through the engine and checks the frames by sampling single pixels against
 * exact colours. A test sets up cameras and usually a few sprites, draws with Frame, and may then
 * change the scene and draw again to see the effect. The expected positions rest on the fixture's
 * default view: a 64-pixel square with one world unit per pixel and the world origin at its
 * centre. Changing that camera or kSize moves the expected pixels.
 */
#include <gtest/gtest.h>

#include "RenderScene.h"

namespace Engine::Test {
namespace {

class SpriteRendering : public RenderScene {};

TEST_F(SpriteRendering, SpriteLandsOnTheExpectedPixels) {
    MakeCamera();
    MakeSprite({10, 5, 0}, Color::red());  // covers x 6..14, y 1..9
    Image img = Frame();
    EXPECT_EQ(At(img, 10, 5), kRed);
    EXPECT_EQ(At(img, 6, 1), kRed);     // first covered pixel
    EXPECT_EQ(At(img, 13, 8), kRed);    // last covered pixel
    EXPECT_EQ(At(img, 5, 5), kBlack);   // just left
    EXPECT_EQ(At(img, 14, 5), kBlack);  // just right
    EXPECT_EQ(At(img, 10, 0), kBlack);  // just below
    EXPECT_EQ(At(img, 10, 9), kBlack);  // just above
    EXPECT_EQ(m_system->lastFrameRendererCount(), 1);
}

TEST_F(SpriteRendering, WorldToScreenAgreesWithWhereTheSpriteIsDrawn) {
    Camera* cam = MakeCamera();
    MakeSprite({-20, -12, 0}, Color::green(), 4);
    Vector3 screen = cam->WorldToScreenPoint({-20, -12, 0});
    // With the origin at pixel 32, x is 32 - 20 = 12 and y is 32 - 12 = 20; z is the distance in
    // front of the camera.
    EXPECT_FLOAT_EQ(screen.x, 12.0f);
    EXPECT_FLOAT_EQ(screen.y, 20.0f);
    EXPECT_FLOAT_EQ(screen.z, 10.0f);
    Image img = Frame();
    // Screen points count y from the bottom and image rows from the top, so y 20 is row 64 - 1 -
    // 20 = 43.
    EXPECT_EQ(img.GetPixel(static_cast<int>(screen.x), kSize - 1 - static_cast<int>(screen.y)), kGreen);
    Vector3 back = cam->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, -20.0f, 1e-4f);
    EXPECT_NEAR(back.y, -12.0f, 1e-4f);
    EXPECT_NEAR(back.z, 0.0f, 1e-4f);
}

TEST_F(SpriteRendering, CullingMaskHidesOtherLayers) {
    Camera* cam = MakeCamera();
    // The mask holds one bit per layer, so only layer 3 passes and the red sprite on layer 0 is
    // neither drawn nor counted.
    cam->SetCullingMask(1 << 3);
    MakeSprite({-10, 0, 0}, Color::red(), 8, 0);
    MakeSprite({10, 0, 0}, Color::blue(), 8, 3);
    Image img = Frame();
    EXPECT_EQ(At(img, -10, 0), kBlack);
    EXPECT_EQ(At(img, 10, 0), kBlue);
    EXPECT_EQ(m_system->lastFrameRendererCount(), 1);
}

TEST_F(SpriteRendering, SortingLayerAndOrderDecideWhatIsOnTop) {
    MakeCamera();
    SpriteRenderer* back = MakeSprite({0, 0, 0}, Color::red(), 16);
    SpriteRenderer* front = MakeSprite({0, 0, 0}, Color::blue(), 16);
    back->SetSortingOrder(5);  // drawn after the blue one
    EXPECT_EQ(At(Frame(), 0, 0), kRed);
    front->SetSortingLayerName("Foreground");  // a later layer beats any order
    EXPECT_EQ(At(Frame(), 0, 0), kBlue);
}

TEST_F(SpriteRendering, PropertyBlockChangesOneRendererOnly) {
    MakeCamera();
    SpriteRenderer* a = MakeSprite({-10, 0, 0}, Color::white());
    SpriteRenderer* b = MakeSprite({10, 0, 0}, Color::white());
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::green());
    a->SetPropertyBlock(block);
    Image img = Frame();
    EXPECT_EQ(At(img, -10, 0), kGreen);
    EXPECT_EQ(At(img, 10, 0), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());  // still one shared material
    // Setting an empty block removes the override, so the next frame shows the shared material's
    // white again.
    a->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_EQ(At(Frame(), -10, 0), (Rgba8{255, 255, 255, 255}));
}

TEST_F(SpriteRendering, InstanceMaterialIsTheRenderersOwn) {
    MakeCamera();
    SpriteRenderer* a = MakeSprite({-10, 0, 0}, Color::white());
    SpriteRenderer* b = MakeSprite({10, 0, 0}, Color::white());
    // Asking for material() gives this renderer its own instance, so the blue stays off the
    // material b still uses.
    a->material()->SetColor(Color::blue());
    EXPECT_NE(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(a->material(), a->material());  // made once
    Image img = Frame();
    EXPECT_EQ(At(img, -10, 0), kBlue);
    EXPECT_EQ(At(img, 10, 0), (Rgba8{255, 255, 255, 255}));
}

TEST_F(SpriteRendering, CamerasDrawInDepthOrderIntoTheirViewports) {
    Camera* left = MakeCamera("Left", Color::red());
    // The rect is in fractions of the target: the left camera fills columns 0 to 31 and the right
    // one 32 to 63, so columns 10 and 50 fall well inside each.
    left->SetRect({0, 0, 0.5f, 1});
    Camera* right = MakeCamera("Right", Color::blue());
    right->SetRect({0.5f, 0, 0.5f, 1});
    Image img = Frame();
    EXPECT_EQ(img.GetPixel(10, 30), kRed);
    EXPECT_EQ(img.GetPixel(50, 30), kBlue);
    // A full-screen camera with a higher depth covers both.
    Camera* top = MakeCamera("Top", Color::green());
    top->SetDepth(1);
    EXPECT_EQ(Frame().GetPixel(10, 30), kGreen);
}

TEST_F(SpriteRendering, CameraIntoRenderTextureIsReadBack) {
    Camera* cam = MakeCamera();
    auto rt = RenderTexture::Create(32, 32, 24);
    cam->SetTargetTexture(rt);
    // The size is half the view height, so 32 units span 32 pixels and the 4-unit sprite covers
    // pixels 14 to 17 both ways.
    cam->SetOrthographicSize(16);
    MakeSprite({0, 0, 0}, Color::green(), 4);
    // The returned screen image is ignored; the call is needed because it makes the camera draw
    // into the texture.
    Frame();
    Image img = rt->ReadBack();
    ASSERT_EQ(img.width(), 32);
    EXPECT_EQ(img.GetPixel(16, 16), kGreen);
    EXPECT_EQ(img.GetPixel(2, 2), kBlack);

    auto tex = Texture2D::Create(32, 32);
    // ReadPixels copies from the active render texture, which is global state, so it is set just
    // before the copy and cleared right after.
    RenderTexture::SetActive(rt.get());
    tex->ReadPixels({0, 0, 32, 32}, 0, 0);
    RenderTexture::SetActive(nullptr);
    Color c = tex->GetPixel(16, 15);
    EXPECT_FLOAT_EQ(c.g, 1.0f);
    EXPECT_FLOAT_EQ(c.r, 0.0f);
}

TEST_F(SpriteRendering, LowerScreenResolutionIsScaledUpToTheWindow) {
    MakeCamera();
    MakeSprite({-16, 0, 0}, Color::red(), 32);  // the left half
    Screen::SetResolution(32, 32, true);
    m_app->RunFrames(1, 1.0 / 60.0);
    Image low = m_system->ReadScreen();
    EXPECT_EQ(low.width(), 32);
    Image window;
    // Target 0 is the window itself. The 32-pixel image is doubled to fill it, so the sprite's
    // columns 0 to 15 become 0 to 31: column 10 is red and 54 is background.
    m_device->BindRenderTarget(0);
    ASSERT_TRUE(m_device->ReadPixels(0, 0, kSize, kSize, window));
    EXPECT_EQ(window.GetPixel(10, 32), kRed);
    EXPECT_EQ(window.GetPixel(54, 32), kBlack);
}

}  // namespace
}  // namespace Engine::Test
