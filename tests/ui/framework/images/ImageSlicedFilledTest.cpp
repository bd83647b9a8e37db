// The sliced filled bar: the fill worked out cell by cell with the borders
// kept, what rebuilds it, and its hit test.
#include <gtest/gtest.h>

#include "ImageTestScene.h"
#include "engine/render/SpriteAtlas.h"
#include "ui/framework/images/AtlasWaitList.h"
#include "ui/framework/images/ImageSlicedFilled.h"

namespace ImageTest {
namespace {

using Corvane::UI::ImageSlicedFilled;
using Direction = ImageSlicedFilled::FillDirection;
using Engine::Color;

class ImageSlicedFilledTest : public ImageScene {
protected:
    // A bar 100 x 30 units with 10-unit borders (10 pixels at one pixel per unit).
    ImageSlicedFilled* Bar(Direction direction, float amount) {
        auto* bar = Make<ImageSlicedFilled>({0, 0, 100, 30});
        bar->SetSprite(SpriteOf(Texture(30, 30), {0, 0, 30, 30}, {10, 10, 10, 10}));
        bar->SetFillDirection(direction);
        bar->SetFillAmount(amount);
        return bar;
    }
};

TEST_F(ImageSlicedFilledTest, TheFillShowsCellsWholeCutOrNotAtAll) {
    struct Case {
        Direction direction;
        float amount;
        int quads;
        Vector4 extent;  // x min, y min, x max, y max of what is drawn
    };
    for (const Case& c : {
             // Only the left column, cut to half its width.
             Case{Direction::Right, 0.05f, 3, {0, 0, 5, 30}},
             // The left column whole, the centre cut at 40 of its 80 units, the right skipped.
             Case{Direction::Right, 0.5f, 6, {0, 0, 50, 30}},
             Case{Direction::Right, 1.0f, 9, {0, 0, 100, 30}},
             Case{Direction::Left, 0.05f, 3, {95, 0, 100, 30}},
             Case{Direction::Left, 0.5f, 6, {50, 0, 100, 30}},
             // Rows: 30 units high with 10-unit borders.
             Case{Direction::Up, 0.5f, 6, {0, 0, 100, 15}},
             Case{Direction::Down, 0.2f, 3, {0, 24, 100, 30}},
         }) {
        const Mesh mesh = Populate(*Bar(c.direction, c.amount));
        const std::string what = std::to_string(static_cast<int>(c.direction)) + " at " + std::to_string(c.amount);
        ASSERT_EQ(mesh.quads(), c.quads) << what;
        EXPECT_FLOAT_EQ(mesh.minX(), c.extent.x) << what;
        EXPECT_FLOAT_EQ(mesh.minY(), c.extent.y) << what;
        EXPECT_FLOAT_EQ(mesh.maxX(), c.extent.z) << what;
        EXPECT_FLOAT_EQ(mesh.maxY(), c.extent.w) << what;
    }
}

TEST_F(ImageSlicedFilledTest, ACutCellShowsTheSamePartOfItsTexture) {
    // At 0.5 the centre cell (column 1, row 0 is the fourth quad) shows half
    // of the texture between the borders.
    const Mesh mesh = Populate(*Bar(Direction::Right, 0.5f));
    ASSERT_EQ(mesh.quads(), 6);
    EXPECT_FLOAT_EQ(mesh.positions[12 + 2].x, 50.0f);
    EXPECT_FLOAT_EQ(mesh.uvs[12 + 0].x, 10.0f / 30.0f);
    EXPECT_FLOAT_EQ(mesh.uvs[12 + 2].x, 15.0f / 30.0f);
}

TEST_F(ImageSlicedFilledTest, NearlyEmptyDrawsNothingAndAHollowBarNoCentre) {
    EXPECT_EQ(Populate(*Bar(Direction::Right, 0.0005f)).quads(), 0);
    auto* hollow = Bar(Direction::Right, 1.0f);
    hollow->SetFillCenter(false);
    EXPECT_EQ(Populate(*hollow).quads(), 8);
}

TEST_F(ImageSlicedFilledTest, ABorderlessSpriteFillsLikeAPlainBar) {
    auto* bar = Make<ImageSlicedFilled>({0, 0, 100, 20});
    bar->SetSprite(SpriteOf(Texture(8, 8), {0, 0, 8, 8}));
    bar->SetFillDirection(Direction::Left);
    bar->SetFillAmount(0.25f);
    const Mesh mesh = Populate(*bar);
    ASSERT_EQ(mesh.quads(), 1);
    EXPECT_FLOAT_EQ(mesh.minX(), 75.0f);
    EXPECT_FLOAT_EQ(mesh.uvs[0].x, 0.75f);
}

TEST_F(ImageSlicedFilledTest, OnlyAChangedFillRebuilds) {
    auto* bar = Bar(Direction::Right, 1.3f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    Frames();
    ASSERT_FALSE(bar->isVerticesDirty());
    bar->SetFillAmount(1.0f);
    EXPECT_FALSE(bar->isVerticesDirty());
    bar->SetPixelsPerUnitMultiplier(2.0f);
    EXPECT_FALSE(bar->isVerticesDirty());
    bar->SetFillDirection(Direction::Right);
    bar->SetFillCenter(true);
    EXPECT_FALSE(bar->isVerticesDirty());
    bar->SetFillAmount(0.4f);
    EXPECT_TRUE(bar->isVerticesDirty());
    // The multiplier shows at the next rebuild: 10-pixel borders at two
    // pixels per unit are 5 units wide.
    const Mesh mesh = Populate(*bar);
    EXPECT_FLOAT_EQ(mesh.positions[2].x, 5.0f);
}

TEST_F(ImageSlicedFilledTest, TheLayoutSizeIsTheBorders) {
    auto* bar = Bar(Direction::Right, 1.0f);
    EXPECT_FLOAT_EQ(bar->preferredWidth(), 20.0f);
    EXPECT_FLOAT_EQ(bar->preferredHeight(), 20.0f);
    bar->SetPixelsPerUnitMultiplier(4.0f);
    EXPECT_FLOAT_EQ(bar->preferredWidth(), 5.0f);
}

TEST_F(ImageSlicedFilledTest, TheHitTestMeasuresTheFillAlongTheSpritesOwnArea) {
    // The sprite is the right half of its texture, 32 x 32 pixels at one
    // pixel per unit, opaque, drawn at (100, 100) in a 100 x 100 rect.
    auto texture = Texture(64, 32, Color::clear(), Color::white());
    auto* bar = Make<ImageSlicedFilled>({100, 100, 100, 100});
    bar->SetSprite(SpriteOf(texture, {32, 0, 32, 32}));
    bar->alphaHitTestMinimumThreshold = 0.5f;
    Frames();
    struct Case {
        Direction direction;
        float amount;
        Vector2 point;
        bool hit;
    };
    for (const Case& c : {Case{Direction::Right, 0.3f, {120, 150}, true}, Case{Direction::Right, 0.3f, {150, 150}, false},
                          Case{Direction::Left, 0.3f, {180, 150}, true}, Case{Direction::Left, 0.3f, {150, 150}, false},
                          Case{Direction::Up, 0.5f, {150, 140}, true}, Case{Direction::Up, 0.5f, {150, 160}, false},
                          Case{Direction::Down, 0.5f, {150, 160}, true}, Case{Direction::Down, 0.5f, {150, 140}, false}}) {
        bar->SetFillDirection(c.direction);
        bar->SetFillAmount(c.amount);
        EXPECT_EQ(bar->IsRaycastLocationValid(c.point, nullptr), c.hit)
            << static_cast<int>(c.direction) << " at (" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST_F(ImageSlicedFilledTest, ABarWhoseAtlasIsNotLoadedRedrawsWhenItRegisters) {
    auto sprite = SpriteOf(nullptr, {0, 0, 30, 30}, {10, 10, 10, 10});
    auto* bar = Make<ImageSlicedFilled>({0, 0, 100, 30});
    bar->SetSprite(sprite);
    EXPECT_TRUE(bar->tracked());
    bar->SetEnabled(false);
    EXPECT_FALSE(bar->tracked());
    EXPECT_FALSE(ImageSlicedFilled::trackedTexturelessImages().Contains(*bar));
    bar->SetEnabled(true);
    Frames();
    ASSERT_TRUE(ImageSlicedFilled::trackedTexturelessImages().Contains(*bar));
    auto atlas = std::make_shared<Engine::SpriteAtlas>("HUD", Texture(60, 30));
    atlas->Add(sprite);
    Engine::SpriteAtlasManager::Register(atlas);
    EXPECT_FALSE(ImageSlicedFilled::trackedTexturelessImages().Contains(*bar));
    EXPECT_TRUE(bar->isVerticesDirty());
    EXPECT_FLOAT_EQ(Populate(*bar).uvs[0 + 2].x, 10.0f / 60.0f);  // the first cell's right edge
}

}  // namespace
}  // namespace ImageTest
