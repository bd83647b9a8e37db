// The rotated image's simple, sprite-mesh and sliced modes, its settings,
// hit tests and the late binding of sprites whose atlas is not loaded.
#include <gtest/gtest.h>

#include "ImageTestScene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/runtime/Debug.h"
#include "ui/framework/images/AtlasWaitList.h"
#include "ui/framework/images/ImageRotated.h"

namespace ImageTest {
namespace {

using Corvane::UI::ImageRotated;
using Engine::Color;

class ImageRotatedTest : public ImageScene {};

TEST_F(ImageRotatedTest, SimpleModeTurnsTheTextureAQuarterClockwise) {
    auto* image = Make<ImageRotated>({0, 0, 100, 50});
    image->SetSprite(SpriteOf(Texture(8, 4), {0, 0, 8, 4}));
    const Mesh mesh = Populate(*image);
    ASSERT_EQ(mesh.positions.size(), 4u);
    // Bottom-left, top-left, top-right, bottom-right.
    const Vector2 positions[4] = {{0, 0}, {0, 50}, {100, 50}, {100, 0}};
    const Vector2 uvs[4] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.positions[i], positions[i]) << i;
        EXPECT_EQ(mesh.uvs[i], uvs[i]) << i;
    }
}

TEST_F(ImageRotatedTest, PackingMarginsUseTheSpriteSizeRoundedHalfToEven) {
    // A packed sprite whose left 10 pixels were trimmed, drawn 200 units wide:
    // the margin is 200 x 10 / (its width rounded, halves to even).
    struct Case {
        float width;
        float rounded;
    };
    for (const Case c : {Case{100.5f, 100.0f}, Case{101.5f, 102.0f}, Case{99.4f, 99.0f}}) {
        auto sprite = SpriteOf(Texture(256, 16), {0, 0, c.width, 10});
        sprite->SetPacking(Engine::SpritePackingMode::Rectangle, {0, 0, c.width - 10.0f, 10}, {10, 0});
        auto* image = Make<ImageRotated>({0, 0, 200, 10});
        image->SetSprite(sprite);
        const Mesh mesh = Populate(*image);
        EXPECT_FLOAT_EQ(mesh.minX(), 200.0f * 10.0f / c.rounded) << c.width;
        EXPECT_FLOAT_EQ(mesh.maxX(), 200.0f) << c.width;
    }
}

TEST_F(ImageRotatedTest, SlicedWithoutABorderDrawsTheTurnedSimpleModeWithoutAspect) {
    auto* image = Make<ImageRotated>({0, 0, 100, 20});
    image->SetSprite(SpriteOf(Texture(8, 8), {0, 0, 8, 8}));
    image->SetType(ImageRotated::Type::Sliced);
    image->SetPreserveAspect(true);
    const Mesh mesh = Populate(*image);
    ASSERT_EQ(mesh.quads(), 1);
    EXPECT_EQ(mesh.positions[2], (Vector2{100, 20}));  // the whole rect, not a square
    EXPECT_EQ(mesh.uvs[0], (Vector2{1, 0}));
}

TEST_F(ImageRotatedTest, SlicedBordersLargerThanTheRectShrinkToMeet) {
    // 40-pixel borders at one pixel per unit in a 50 x 100 rect.
    auto* image = Make<ImageRotated>({0, 0, 50, 100});
    image->SetSprite(SpriteOf(Texture(100, 100), {0, 0, 100, 100}, {40, 10, 40, 10}));
    image->SetType(ImageRotated::Type::Sliced);
    const Mesh mesh = Populate(*image);
    ASSERT_EQ(mesh.quads(), 9);
    // Column by column: the first column's cells end where the second begins.
    EXPECT_FLOAT_EQ(mesh.positions[2].x, 25.0f);
    EXPECT_FLOAT_EQ(mesh.positions[12 + 2].x, 25.0f);  // the centre column has no width
    EXPECT_FLOAT_EQ(mesh.positions[1].y, 10.0f);       // the vertical borders fit and stay
    EXPECT_FLOAT_EQ(mesh.maxX(), 50.0f);
}

TEST_F(ImageRotatedTest, SettersCorrectAndResetWhatTheyMust) {
    auto* image = Make<ImageRotated>({0, 0, 10, 10});
    image->SetFillOrigin(3);
    image->SetFillMethod(ImageRotated::FillMethod::Radial360);  // the same method keeps the origin
    EXPECT_EQ(image->fillOrigin(), 3);
    image->SetFillMethod(ImageRotated::FillMethod::Horizontal);
    EXPECT_EQ(image->fillOrigin(), 0);
    image->SetPixelsPerUnitMultiplier(0.0f);
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 0.01f);
    image->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->SetEventAlphaThreshold(0.25f);
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold(), 0.75f);
}

TEST_F(ImageRotatedTest, StoredFillValuesOutOfRangeAreCorrectedAfterLoading) {
    auto* image = Make<ImageRotated>({0, 0, 10, 10});
    struct Case {
        ImageRotated::FillMethod method;
        int origin;
        int corrected;
    };
    for (const Case c : {Case{ImageRotated::FillMethod::Horizontal, 2, 0}, Case{ImageRotated::FillMethod::Vertical, 1, 1},
                         Case{ImageRotated::FillMethod::Radial90, 3, 3}, Case{ImageRotated::FillMethod::Radial180, 4, 0},
                         Case{ImageRotated::FillMethod::Radial360, -1, 0}}) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->OnAfterDeserialize();
        EXPECT_EQ(image->fillOrigin(), c.corrected) << static_cast<int>(c.method) << " " << c.origin;
    }
}

TEST_F(ImageRotatedTest, SpriteMeshVerticesTakeTheirSuccessorsTextureCoordinates) {
    auto sprite = SpriteOf(Texture(10, 10), {0, 0, 10, 10});
    const Vector2 triangle[3] = {{0, 0}, {10, 0}, {0, 10}};
    const uint16_t indices[3] = {0, 1, 2};
    ASSERT_TRUE(sprite->OverrideGeometry(triangle, indices));
    auto* image = Make<ImageRotated>({0, 0, 100, 100});
    image->SetSprite(sprite);
    image->SetUseSpriteMesh(true);
    const Mesh mesh = Populate(*image);
    ASSERT_EQ(mesh.positions.size(), 3u);
    EXPECT_EQ(mesh.uvs[0], sprite->uv()[1]);
    EXPECT_EQ(mesh.uvs[1], sprite->uv()[2]);
    EXPECT_EQ(mesh.uvs[2], sprite->uv()[0]);
    // The mesh spans the rect from its pivot (the lower-left corner).
    EXPECT_EQ(mesh.positions[0], (Vector2{0, 0}));
    EXPECT_EQ(mesh.positions[1], (Vector2{100, 0}));
}

TEST_F(ImageRotatedTest, LayoutSizesFollowTheModeAndTheCanvasScale) {
    auto* image = Make<ImageRotated>({0, 0, 10, 10});
    EXPECT_FLOAT_EQ(image->preferredWidth(), 0.0f);
    image->SetSprite(SpriteOf(Texture(64, 32), {0, 0, 64, 32}, {6, 4, 10, 2}));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 64.0f);
    image->SetType(ImageRotated::Type::Tiled);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 16.0f);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 6.0f);
    canvas->SetReferencePixelsPerUnit(50.0f);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 8.0f);
}

// Hit tests on a 100 x 100 image at (100, 100) whose texture is clear on
// its left half and opaque on its right.
class ImageRotatedHitTest : public ImageRotatedTest {
protected:
    void SetUp() override {
        ImageRotatedTest::SetUp();
        texture = Texture(16, 16, Color::clear(), Color::white());
        image = Make<ImageRotated>({100, 100, 100, 100});
        image->SetSprite(SpriteOf(texture, {0, 0, 16, 16}));
        Frames();
    }
    bool Hit(float x, float y) { return image->IsRaycastLocationValid({x, y}, nullptr); }

    std::shared_ptr<Engine::Texture2D> texture;
    ImageRotated* image = nullptr;
};

TEST_F(ImageRotatedHitTest, TheThresholdDecidesWhatTheTextureMeans) {
    struct Case {
        float threshold;
        bool left, right;
    };
    for (const Case c : {Case{0.0f, true, true}, Case{0.5f, false, true}, Case{1.0f, false, true},
                         Case{1.5f, false, false}}) {
        image->SetAlphaHitTestMinimumThreshold(c.threshold);
        EXPECT_EQ(Hit(120, 150), c.left) << c.threshold;
        EXPECT_EQ(Hit(180, 150), c.right) << c.threshold;
    }
}

TEST_F(ImageRotatedHitTest, AZeroThresholdNeverReadsTheTexture) {
    texture->SetReadable(false);
    Engine::ScopedLogCapture log;
    EXPECT_TRUE(Hit(120, 150));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(ImageRotatedHitTest, AnUnreadableTextureIsLoggedAndHits) {
    texture->SetReadable(false);
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    Engine::ScopedLogCapture log;
    EXPECT_TRUE(Hit(120, 150));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_NE(log.Text().find("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot "
                              "be read. "),
              std::string::npos)
        << log.Text();
    EXPECT_NE(log.Text().find(" Also make sure to disable sprite packing for this sprite."), std::string::npos);
}

TEST_F(ImageRotatedHitTest, SlicedHitsMapTheBordersAtTheirPixelSize) {
    // A 4-pixel opaque left border at one pixel per unit on a 16-pixel
    // sprite whose centre is clear: in the 100-unit rect the border spans
    // 4 units and the stretched centre the rest.
    auto t = Texture(16, 16, Color::clear(), Color::clear());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, Color::white());
    image->SetSprite(SpriteOf(t, {0, 0, 16, 16}, {4, 0, 4, 0}));
    image->SetType(ImageRotated::Type::Sliced);
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_TRUE(Hit(102, 150));
    EXPECT_FALSE(Hit(110, 150));  // stretched: 10 units in is well inside the clear centre
}

TEST_F(ImageRotatedTest, ASpriteWithoutTextureDrawsOnceItsAtlasRegisters) {
    auto sprite = SpriteOf(nullptr, {0, 0, 8, 8});
    auto* image = Make<ImageRotated>({0, 0, 40, 40});
    image->SetSprite(sprite);
    EXPECT_TRUE(image->tracked());
    EXPECT_TRUE(ImageRotated::trackedTexturelessImages().Contains(*image));
    Frames();
    EXPECT_FALSE(image->isVerticesDirty());

    // An atlas that does not hold the sprite leaves it waiting.
    auto other = std::make_shared<Engine::SpriteAtlas>("Other", Texture(8, 8));
    Engine::SpriteAtlasManager::Register(other);
    EXPECT_TRUE(ImageRotated::trackedTexturelessImages().Contains(*image));
    EXPECT_FALSE(image->isVerticesDirty());

    auto texture = Texture(16, 16);
    auto atlas = std::make_shared<Engine::SpriteAtlas>("Bars", texture);
    atlas->Add(sprite);
    Engine::SpriteAtlasManager::Register(atlas);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_FALSE(ImageRotated::trackedTexturelessImages().Contains(*image));
    EXPECT_TRUE(image->isVerticesDirty());
    EXPECT_EQ(image->mainTexture(), texture);
    // Its coordinates are now those of the 8 pixels in the 16-pixel texture.
    const Mesh mesh = Populate(*image);
    EXPECT_EQ(mesh.uvs[2], (Vector2{0.0f, 0.5f}));
}

TEST_F(ImageRotatedTest, ADisabledImageStopsWaitingForItsAtlas) {
    auto* image = Make<ImageRotated>({0, 0, 40, 40});
    image->SetSprite(SpriteOf(nullptr, {0, 0, 8, 8}));
    ASSERT_TRUE(ImageRotated::trackedTexturelessImages().Contains(*image));
    image->SetEnabled(false);
    EXPECT_FALSE(ImageRotated::trackedTexturelessImages().Contains(*image));
    image->SetEnabled(true);
    EXPECT_TRUE(ImageRotated::trackedTexturelessImages().Contains(*image));
    const Engine::Graphic* gone = image;
    Engine::Object::DestroyImmediate(image->gameObject());
    EXPECT_FALSE(ImageRotated::trackedTexturelessImages().Contains(*gone));
}

TEST_F(ImageRotatedTest, ASpriteOfTheSameSizeAndTextureSkipsLayoutAndMaterial) {
    auto texture = Texture(32, 32);
    auto* image = Make<ImageRotated>({0, 0, 40, 40});
    image->SetSprite(SpriteOf(texture, {0, 0, 16, 16}));
    Frames();
    int layouts = 0, materials = 0;
    image->RegisterDirtyLayoutCallback([&] { ++layouts; });
    image->RegisterDirtyMaterialCallback([&] { ++materials; });
    image->SetSprite(SpriteOf(texture, {16, 16, 16, 16}));
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(materials, 0);
    image->SetSprite(SpriteOf(Texture(32, 32), {0, 0, 8, 16}));
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(materials, 1);
    // The same size with another texture: only the material is rebuilt.
    image->SetSprite(SpriteOf(texture, {0, 0, 8, 16}));
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(materials, 2);
}

}  // namespace
}  // namespace ImageTest
