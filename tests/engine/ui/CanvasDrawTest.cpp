/*
 * Draws small UI scenes into a 100 x 100 offscreen screen and checks single pixels, batch counts
 * and draw calls. A test builds rects under the fixture's canvas, calls Frame() to render and read
 * the screen back, then picks pixels with At() and compares them with Is(). Rect units match
 * pixels here, the origin is the bottom-left corner, and a child's rect counts from its parent's
 * corner. The counters describe the latest frame, so they are read before another Frame() replaces
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "CanvasGLFixture.h"
#include "UITestScene.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIShader.h"
#include "support/ScreenCapture.h"

using namespace UITest;
using Engine::Color;
using Engine::GameObject;
using Engine::Rgba8;
using UIImage = Engine::UI::Image;

namespace {
// Edge of the square screen in pixels. At() flips rows with it: y = 15 from the bottom is row 100
// - 1 - 15 = 84 of the image.
constexpr int kSize = 100;

// The colour list holds 4 x 4 = 16 entries and has to change along with the texture size. One
// colour throughout means the sampled point inside the texture makes no difference.
std::shared_ptr<Engine::Texture2D> Solid(Color c) {
    auto t = Engine::Texture2D::Create(4, 4);
    t->SetPixels(std::vector<Color>(16, c));
    t->Apply();
    return t;
}

class CanvasDraw : public CanvasGLFixture<kSize> {
protected:
    // A null parent puts the image directly under the canvas. Siblings are drawn in the order of
    // these calls, so the order in a test is part of what it checks.
    UIImage* MakeImage(const char* name, Engine::Rect r, Color c, Engine::Transform* parent = nullptr) {
        GameObject* go = MakeRect(name, parent ? parent : root(), r);
        auto* img = go->AddComponent<UIImage>();
        img->SetColor(c);
        return img;
    }
    // The pixel at (x, y) from the screen's bottom-left corner.
    static Rgba8 At(const Engine::Image& img, int x, int y) { return img.GetPixel(x, kSize - 1 - y); }
};

::testing::AssertionResult Is(Rgba8 p, int r, int g, int b) {
    // Each channel may be off by 3 either way. White at half alpha over black is 127.5, for
    // example, and 125 to 131 all pass for an expected 128. Alpha is not compared.
    auto near = [](int a, int e) { return a >= e - 3 && a <= e + 3; };
    if (near(p.r, r) && near(p.g, g) && near(p.b, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << int(p.r) << "," << int(p.g) << "," << int(p.b) << " expected "
                                         << r << "," << g << "," << b;
}
}  // namespace

TEST_F(CanvasDraw, HierarchyOrderDecidesOverlap) {
    // Red covers 10 to 60 and green 30 to 80 on both axes, so (40, 40) lies in both, (15, 15) in
    // red alone and (70, 70) in green alone.
    UIImage* red = MakeImage("red", {10, 10, 50, 50}, Color::red());
    UIImage* green = MakeImage("green", {30, 30, 50, 50}, Color::green());
    Engine::Image img = Frame();
    EXPECT_TRUE(Is(At(img, 15, 15), 255, 0, 0));
    EXPECT_TRUE(Is(At(img, 40, 40), 0, 255, 0));  // the later sibling is on top
    EXPECT_TRUE(Is(At(img, 70, 70), 0, 255, 0));
    EXPECT_TRUE(Is(At(img, 90, 5), 0, 0, 0));

    // With green first, red becomes the later sibling, so the shared pixel must change colour
    // although neither rect has moved.
    green->transform()->SetAsFirstSibling();
    img = Frame();
    EXPECT_TRUE(Is(At(img, 40, 40), 255, 0, 0));
    (void)red;
    // Same material and texture: one draw for both.
    EXPECT_EQ(Engine::CanvasBatcher::instance().lastBatchCount(), 1);
}

TEST_F(CanvasDraw, AStencilMaskedChildIsCutToItsMask) {
    // The mask covers 20 to 60 on both axes. Its own graphic is hidden, so any colour seen there
    // comes from the children.
    UIImage* maskImage = MakeImage("mask", {20, 20, 40, 40}, Color::white());
    maskImage->gameObject()->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    // Starting at the mask's corner, the child covers 20 up to 120 and would run off the screen if
    // nothing cut it.
    MakeImage("child", {0, 0, 100, 100}, Color::blue(), maskImage->transform());
    MakeImage("after", {80, 80, 20, 20}, Color::red());  // drawn after the mask: not masked
    Engine::Image img = Frame();
    EXPECT_TRUE(Is(At(img, 40, 40), 0, 0, 255));
    EXPECT_TRUE(Is(At(img, 21, 58), 0, 0, 255));
    EXPECT_TRUE(Is(At(img, 10, 10), 0, 0, 0));
    // This is the pixel that proves the cut: (65, 40) is inside the child but 5 pixels right of
    // the mask. (10, 10) lies outside the child as well.
    EXPECT_TRUE(Is(At(img, 65, 40), 0, 0, 0));
    EXPECT_TRUE(Is(At(img, 90, 90), 255, 0, 0));

    // A second mask inside the first cuts to both.
    UIImage* inner = MakeImage("inner", {10, 10, 40, 40}, Color::white(), maskImage->transform());
    // The inner mask sits at 20 + 10 = 30 and reaches to 70, so the area common to both masks is
    // 30 to 60.
    inner->gameObject()->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    // From 30 - 50 = -20 to 180 this covers the whole screen, which leaves the two masks as the
    // only limits on where green shows.
    MakeImage("deep", {-50, -50, 200, 200}, Color::green(), inner->transform());
    img = Frame();
    EXPECT_TRUE(Is(At(img, 45, 45), 0, 255, 0));  // inside both
    EXPECT_TRUE(Is(At(img, 25, 25), 0, 0, 255));  // outer mask only: the blue child
    EXPECT_TRUE(Is(At(img, 65, 65), 0, 0, 0));    // inner rect reaches here, the outer one does not
}

TEST_F(CanvasDraw, DrawsJoinAcrossOtherMaterialsOnlyWhereNothingOverlaps) {
    // Red and green share the default material; the blue one between them
    // has its own. Green may join red's draw only when it touches no blue.
    struct Case {
        const char* name;
        Engine::Rect blue;
        Engine::Rect green;
        // Batches expected for the whole frame: 2 when green joins red's draw, 3 when it has to
        // wait until blue is drawn.
        int draws;
        std::pair<int, int> greenOverBlue;  // a pixel in both, or {-1, -1}
    };
    // In the first case blue ends at x = 60 and green starts at 75. In the second, blue spans 30
    // to 70 and green 50 to 90, so (60, 60) is in both. In the third they share only the line x =
    // 50, and that already counts as touching.
    const Case cases[] = {
        {"apart: one draw for red and green", {40, 5, 20, 20}, {75, 5, 20, 20}, 2, {-1, -1}},
        {"green over blue: drawn after it", {30, 30, 40, 40}, {50, 50, 40, 40}, 3, {60, 60}},
        {"green touching blue's edge", {30, 30, 20, 20}, {50, 30, 20, 20}, 3, {-1, -1}},
    };
    // A copy gives blue a material of its own, which breaks the batch, and leaves the shared
    // default untouched. The blue comes from the texture, so the image itself is tinted white.
    auto blueMaterial = Engine::Material::Copy(*Engine::UIShader::defaultMaterial());
    blueMaterial->SetMainTexture(Solid(Color::blue()));
    for (const Case& c : cases) {
        GameObject* holder = MakeRect(c.name, root(), {0, 0, kSize, kSize});
        MakeImage("red", {5, 5, 20, 20}, Color::red(), holder->transform());
        MakeImage("blue", c.blue, Color::white(), holder->transform())->SetMaterial(blueMaterial);
        MakeImage("green", c.green, Color::green(), holder->transform());
        Engine::Image img = Frame();
        EXPECT_EQ(Engine::CanvasBatcher::instance().lastBatchCount(), c.draws) << c.name;
        EXPECT_TRUE(Is(At(img, 15, 15), 255, 0, 0)) << c.name;
        // Two pixels in from blue's bottom-left corner. In the overlapping case that is (32, 32),
        // which green, starting at 50, does not reach.
        EXPECT_TRUE(Is(At(img, static_cast<int>(c.blue.x) + 2, static_cast<int>(c.blue.y) + 2), 0, 0, 255)) << c.name;
        const auto [x, y] = c.greenOverBlue;
        // A negative x marks a case without a shared pixel.
        if (x >= 0) {
            EXPECT_TRUE(Is(At(img, x, y), 0, 255, 0)) << c.name;
            EXPECT_FALSE(Vitrel::Tests::ScreenCapture::Save(img, "canvas_batches_green_over_blue.png").empty());
        }
        // The next case counts batches for the whole canvas, so this one's images must be gone
        // before its frame is drawn.
        Engine::GameObject::DestroyImmediate(holder);
    }
}

TEST_F(CanvasDraw, TwoSubMeshesWithDifferentTexturesInOneRenderer) {
    GameObject* go = MakeRect("multi", root(), {0, 0, 100, 100});
    auto* cr = go->AddComponent<Engine::CanvasRenderer>();
    Engine::CanvasMesh mesh;
    auto quad = [&](float x0, float x1) {
        // Indices refer to the vertex list shared by both submeshes, so each quad starts at the
        // current vertex count: 0 for the first, 4 for the second. It has to be read before the
        // four vertices are added.
        int base = static_cast<int>(mesh.vertices.size());
        for (auto [x, y] : {std::pair{x0, 20.0f}, {x0, 80.0f}, {x1, 80.0f}, {x1, 20.0f}}) {
            Engine::UIVertex v;
            v.position = {x, y, 0};
            v.uv0 = {0.5f, 0.5f};
            mesh.vertices.push_back(v);
        }
        // Two triangles, corners running bottom left, top left, top right, bottom right. The
        // second quad yields 4, 5, 6 and 6, 7, 4.
        return std::vector<int>{base, base + 1, base + 2, base + 2, base + 3, base};
    };
    mesh.subMeshes.push_back(quad(10, 45));
    mesh.subMeshes.push_back(quad(55, 90));
    cr->SetMesh(mesh);
    auto redMaterial = Engine::Material::Copy(*Engine::UIShader::defaultMaterial());
    redMaterial->SetMainTexture(Solid(Color::red()));
    auto greenMaterial = Engine::Material::Copy(*Engine::UIShader::defaultMaterial());
    greenMaterial->SetMainTexture(Solid(Color::green()));
    // One material slot per submesh: slot 0 goes with the quad from x = 10 to 45, slot 1 with the
    // one from 55 to 90. The pixel at x = 50 falls in the gap and stays black.
    cr->SetMaterialCount(2);
    cr->SetMaterial(redMaterial, 0);
    cr->SetMaterial(greenMaterial, 1);
    Engine::Image img = Frame();
    EXPECT_TRUE(Is(At(img, 30, 50), 255, 0, 0));
    EXPECT_TRUE(Is(At(img, 70, 50), 0, 255, 0));
    EXPECT_TRUE(Is(At(img, 50, 50), 0, 0, 0));
    // A single renderer still needs two draws, because its submeshes use different textures.
    EXPECT_EQ(Engine::CanvasBatcher::instance().lastBatchCount(), 2);
}

TEST_F(CanvasDraw, RectMasksClipAndCanvasGroupsFade) {
    // The clip rect covers 20 to 50. "big" starts at 20 - 20 = 0 and fills the screen, so the
    // black pixels at (55, 35) and (10, 10) are due to clipping alone. "outside" lands at 80 to
    // 90, clear of the clip rect.
    GameObject* clip = MakeRect("clip", root(), {20, 20, 30, 30});
    clip->AddComponent<Engine::RectMask2D>();
    MakeImage("big", {-20, -20, 100, 100}, Color::green(), clip->transform());
    UIImage* outside = MakeImage("outside", {60, 60, 10, 10}, Color::green(), clip->transform());
    GameObject* faded = MakeRect("faded", root(), {70, 0, 30, 30});
    faded->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("half", {0, 0, 30, 30}, Color::white(), faded->transform());
    Engine::Image img = Frame();
    EXPECT_TRUE(Is(At(img, 35, 35), 0, 255, 0));
    EXPECT_TRUE(Is(At(img, 55, 35), 0, 0, 0));
    EXPECT_TRUE(Is(At(img, 10, 10), 0, 0, 0));
    EXPECT_TRUE(outside->canvasRenderer()->cull());  // wholly outside: not drawn at all
    // White at the group's alpha of 0.5 over black: 255 x 0.5 is about 128.
    EXPECT_TRUE(Is(At(img, 85, 15), 128, 128, 128));
}

TEST_F(CanvasDraw, SlicedAndFilledImages) {
    // A 4 x 4 texture: a red one-pixel border around a green middle.
    auto tex = Engine::Texture2D::Create(4, 4);
    std::vector<Color> pixels(16, Color::red());
    // Rows and columns 1 and 2 are the middle, which is entries 5, 6, 9 and 10 of the row-by-row
    // list.
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x) pixels[static_cast<size_t>(y * 4 + x)] = Color::green();
    tex->SetPixels(pixels);
    // Point filtering keeps the colours apart. With blending, the stretched middle would take on
    // red near its edges and the exact colour checks would fail.
    tex->SetFilterMode(Engine::FilterMode::Point);
    tex->Apply();
    // One sprite pixel per canvas unit x 10: a 10-unit border.
    auto sprite = Engine::Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f}, 10.0f, {1, 1, 1, 1});
    // At 60 units wide the borders take 0 to 10 and 50 to 60, and the middle stretches over the 40
    // units between them.
    UIImage* sliced = MakeImage("sliced", {0, 0, 60, 60}, Color::white());
    sliced->SetSprite(sprite);
    sliced->SetType(UIImage::Type::Sliced);
    UIImage* filled = MakeImage("filled", {70, 0, 30, 100}, Color::white());
    filled->SetSprite(Engine::Sprite::Create(Solid(Color::blue()), 100.0f));
    filled->SetType(UIImage::Type::Filled);
    filled->SetFillMethod(UIImage::FillMethod::Vertical);
    // A quarter of 100 units fills y from 0 to 25, so y = 20 shows blue and y = 30 does not.
    filled->SetFillAmount(0.25f);
    Engine::Image img = Frame();
    EXPECT_TRUE(Is(At(img, 5, 30), 255, 0, 0));   // left border, 10 wide
    EXPECT_TRUE(Is(At(img, 15, 30), 0, 255, 0));  // the stretched middle
    EXPECT_TRUE(Is(At(img, 55, 30), 255, 0, 0));   // right border
    EXPECT_TRUE(Is(At(img, 85, 20), 0, 0, 255));
    EXPECT_TRUE(Is(At(img, 85, 30), 0, 0, 0));     // above a quarter of the height
}

TEST_F(CanvasDraw, ACameraModeCanvasDrawsAndHitTestsThroughItsCamera) {
    GameObject* camObject = GameObject::Create("Camera");
    // Far from the world origin on purpose for the position check below: the canvas has to end up
    // at x = 300 with the camera.
    camObject->transform()->SetPosition({300, 0, -10});
    auto* cam = camObject->AddComponent<Engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5.0f);  // ten world units span the 100 pixels
    cam->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color::black());
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    canvas->SetPlaneDistance(5.0f);
    canvas->SetWorldCamera(cam);
    UIImage* img = MakeImage("img", {10, 10, 30, 30}, Color::red());
    Engine::Image pixels = Frame();
    EXPECT_TRUE(Is(At(pixels, 20, 20), 255, 0, 0));
    EXPECT_TRUE(Is(At(pixels, 50, 50), 0, 0, 0));
    EXPECT_NEAR(canvas->transform()->position().x, 300.0f, 1e-4f);
    // Hit tests take the same screen pixels as the drawing checks. The image spans 10 to 40, so
    // (20, 20) hits and (50, 50) misses, but only if the camera's 0.1 world units per pixel are
    // applied.
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(img->rectTransform(), {20, 20}, cam));
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(img->rectTransform(), {50, 50}, cam));
}

// A frame with nothing changed repeats the draws recorded before; every kind
// of change in between must still show in the next frame.
TEST_F(CanvasDraw, TheFrameAfterAChangeShowsIt) {
    struct Scene {
        UIImage* red;
        UIImage* green;
        Engine::CanvasGroup* greenGroup;
    };
    struct Case {
        const char* change;
        // Takes the scene as an argument because the table is filled before any scene exists; each
        // case builds a new one.
        std::function<void(Scene&)> apply;
        int x, y, r, g, b;  // a pixel that shows it
    };
    // Red covers 10 to 60 and green 50 to 90. Moving red by 40 uncovers (15, 15). Reordering moves
    // green's parent group, the sibling of red, so red comes out on top at (55, 55), where the two
    // overlap.
    const Case cases[] = {
        {"moved", [](Scene& s) { s.red->transform()->SetLocalPosition(s.red->transform()->localPosition() + Engine::Vector3(40, 0, 0)); }, 15, 15, 0, 0, 0},
        {"switched off", [](Scene& s) { s.green->gameObject()->SetActive(false); }, 70, 70, 0, 0, 0},
        {"graphic disabled", [](Scene& s) { s.red->SetEnabled(false); }, 15, 15, 0, 0, 0},
        {"recoloured", [](Scene& s) { s.red->SetColor(Color::blue()); }, 15, 15, 0, 0, 255},
        {"renderer tinted", [](Scene& s) { s.red->canvasRenderer()->SetColor(Color::black()); }, 15, 15, 0, 0, 0},
        {"group faded", [](Scene& s) { s.greenGroup->SetAlpha(0.0f); }, 70, 70, 0, 0, 0},
        {"reordered", [](Scene& s) { s.green->transform()->parent()->SetAsFirstSibling(); }, 55, 55, 255, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        GameObject* caseRoot = MakeRect("case", root(), {0, 0, kSize, kSize});
        Scene s;
        s.red = MakeImage("red", {10, 10, 50, 50}, Color::red(), caseRoot->transform());
        GameObject* group = MakeRect("group", caseRoot->transform(), {0, 0, kSize, kSize});
        s.greenGroup = group->AddComponent<Engine::CanvasGroup>();
        s.green = MakeImage("green", {50, 50, 40, 40}, Color::green(), group->transform());
        // The first frame records the draws and the second repeats them, so the change below is
        // applied to a recording already in use.
        Frame();
        Engine::Image img = Frame();  // nothing changed since the last one
        EXPECT_TRUE(Is(At(img, 15, 15), 255, 0, 0));
        EXPECT_TRUE(Is(At(img, 55, 55), 0, 255, 0));
        EXPECT_TRUE(Is(At(img, 70, 70), 0, 255, 0));
        c.apply(s);
        img = Frame();
        EXPECT_TRUE(Is(At(img, c.x, c.y), c.r, c.g, c.b));
        Engine::Object::DestroyImmediate(caseRoot);
        // Draws one frame without the case's objects before the next scene is built.
        Frame();
    }
}

// A full-screen overlay hidden by its canvas group (or its own alpha) would
// cost a full-screen blend every frame while changing no pixel: it is not
// drawn, and what lies under it looks the same. A graphic of another shader
// is drawn as before.
TEST_F(CanvasDraw, GeometryWithoutAlphaCostsNoDraw) {
    MakeImage("red", {10, 10, 40, 40}, Color::red());
    // The image and draw count with red alone are the baseline for the hidden overlays.
    const Engine::Image alone = Frame();
    const int drawsAlone = system->lastFrameStats().drawCalls;

    GameObject* overlay = MakeRect("overlay", root(), {0, 0, 100, 100});
    auto* group = overlay->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    MakeImage("darkenator", {0, 0, 100, 100}, Color::black(), overlay->transform());
    // Hidden by its own alpha of 0, not by a group, so both ways of being invisible are covered.
    MakeImage("clear", {60, 60, 30, 30}, Color{0, 1, 0, 0}, root());
    Engine::Image hidden = Frame();
    EXPECT_EQ(system->lastFrameStats().drawCalls, drawsAlone);
    ASSERT_EQ(hidden.width(), alone.width());
    // Compares 4 x 100 x 100 = 40,000 bytes. std::equal does not know how long the second buffer
    // is, so a differing width ends the test first.
    EXPECT_TRUE(std::equal(alone.data(), alone.data() + 4 * kSize * kSize, hidden.data()));

    group->SetAlpha(0.5f);
    hidden = Frame();
    // Black at half alpha halves the red beneath it: 255 becomes about 128.
    EXPECT_TRUE(Is(At(hidden, 20, 20), 128, 0, 0));  // shown again, over the red

    group->SetAlpha(0.0f);
    UIImage* other = MakeImage("other shader", {0, 0, 10, 10}, Color::white(), overlay->transform());
    // Still under the group with alpha 0, yet it must add a draw: leaving geometry out for lack of
    // alpha does not extend to this shader.
    other->SetMaterial(Engine::Material::Create(Engine::BuiltinShaders::kCanvas));
    Frame();
    EXPECT_GT(system->lastFrameStats().drawCalls, drawsAlone);
}
