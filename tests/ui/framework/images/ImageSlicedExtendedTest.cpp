// The extended sliced image: the centre kept at its native size and the
// spare room shared between the borders.
#include <gtest/gtest.h>

#include "ImageTestScene.h"
#include "ui/framework/images/ImageSlicedExtended.h"

namespace ImageTest {
namespace {

using Corvane::UI::ImageSlicedExtended;
using Keep = ImageSlicedExtended::SlicedKeepCenterSize;

class ImageSlicedExtendedTest : public ImageScene {
protected:
    // 40 x 40 pixels with 10-pixel borders: a 20-pixel centre.
    ImageSlicedExtended* Sliced(Rect rect, float pixelsPerUnit = 100.0f) {
        auto* image = Make<ImageSlicedExtended>(rect);
        image->SetSprite(SpriteOf(Texture(40, 40), {0, 0, 40, 40}, {10, 10, 10, 10}, pixelsPerUnit));
        image->SetType(ImageSlicedExtended::Type::Sliced);
        return image;
    }
    // The cell edges along x (column starts and the far edge) and along y.
    static std::vector<float> EdgesX(const Mesh& m) {
        return {m.positions[0].x, m.positions[12].x, m.positions[24].x, m.positions[24 + 2].x};
    }
    static std::vector<float> EdgesY(const Mesh& m) {
        return {m.positions[0].y, m.positions[4].y, m.positions[8].y, m.positions[8 + 1].y};
    }
};

TEST_F(ImageSlicedExtendedTest, TheSpareRoomIsSharedByThePosition) {
    struct Case {
        Keep keep;
        float position;
        std::vector<float> x, y;
    };
    for (const Case& c : {
             Case{Keep::KeepHorizontal, 0.5f, {0, 40, 60, 100}, {0, 10, 40, 50}},
             Case{Keep::KeepHorizontal, 0.0f, {0, 0, 20, 100}, {0, 10, 40, 50}},
             Case{Keep::KeepHorizontal, 1.0f, {0, 80, 100, 100}, {0, 10, 40, 50}},
             // Vertical only: the horizontal borders come from the sprite.
             Case{Keep::KeepVertical, 0.25f, {0, 10, 90, 100}, {0, 7.5f, 27.5f, 50}},
             Case{Keep::KeepHorizontal | Keep::KeepVertical, 0.5f, {0, 40, 60, 100}, {0, 15, 35, 50}},
             // Without a flag: the usual nine-slice.
             Case{Keep::None, 0.5f, {0, 10, 90, 100}, {0, 10, 40, 50}},
         }) {
        auto* image = Sliced({0, 0, 100, 50});
        image->SetKeepCenterSize(c.keep);
        image->SetKeepCenterPositionX(c.position);
        image->SetKeepCenterPositionY(c.position);
        const Mesh mesh = Populate(*image);
        ASSERT_EQ(mesh.quads(), 9);
        EXPECT_EQ(EdgesX(mesh), c.x) << static_cast<int>(c.keep) << " at " << c.position;
        EXPECT_EQ(EdgesY(mesh), c.y) << static_cast<int>(c.keep) << " at " << c.position;
    }
}

TEST_F(ImageSlicedExtendedTest, ARectSmallerThanTheCentreKeepsTheCentreWhole) {
    auto* image = Sliced({0, 0, 10, 50});
    image->SetKeepCenterSize(Keep::KeepHorizontal);
    const Mesh mesh = Populate(*image);
    // Spare room -10: the borders are -5 each and the centre 20 units wide.
    EXPECT_EQ(EdgesX(mesh), (std::vector<float>{0, -5, 15, 10}));
}

TEST_F(ImageSlicedExtendedTest, BordersFollowTheSpritesPixelsPerUnit) {
    // 200 pixels per unit on a canvas of 100: a 10-pixel border is 5 units.
    auto* image = Sliced({0, 0, 100, 50}, 200.0f);
    EXPECT_EQ(EdgesX(Populate(*image)), (std::vector<float>{0, 5, 95, 100}));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 10.0f);
    image->SetType(ImageSlicedExtended::Type::Simple);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 20.0f);
}

TEST_F(ImageSlicedExtendedTest, ABorderlessSpriteDrawsTheSimpleModeWithoutAspect) {
    auto* image = Make<ImageSlicedExtended>({0, 0, 100, 20});
    image->SetSprite(SpriteOf(Texture(8, 8), {0, 0, 8, 8}));
    image->SetType(ImageSlicedExtended::Type::Sliced);
    image->SetPreserveAspect(true);
    const Mesh mesh = Populate(*image);
    ASSERT_EQ(mesh.quads(), 1);
    EXPECT_EQ(mesh.positions[2], (Vector2{100, 20}));
    EXPECT_EQ(mesh.uvs[2], (Vector2{1, 1}));  // unturned
}

}  // namespace
}  // namespace ImageTest
