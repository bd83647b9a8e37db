// The rotated image's tiled mode with its vertex cap and its filled modes
// with the radial cut.
#include <gtest/gtest.h>

#include <cmath>

#include "ImageTestScene.h"
#include "engine/runtime/Debug.h"
#include "ui/framework/images/ImageRotated.h"

namespace ImageTest {
namespace {

using Corvane::UI::ImageRotated;
using Engine::Vector3;
using Method = ImageRotated::FillMethod;

// The area the quads cover (each quad's four points in order).
float Area(const Mesh& mesh) {
    // The shoelace sum of each quad, taken as an absolute value so that the winding does not
    // matter. A quad cut down to a triangle by a repeated point still counts correctly, but quads
    // that overlap are counted twice.
    float area = 0.0f;
    for (int q = 0; q < mesh.quads(); ++q) {
        float twice = 0.0f;
        for (int i = 0; i < 4; ++i) {
            Vector2 a = mesh.positions[q * 4 + i], b = mesh.positions[q * 4 + (i + 1) % 4];
            twice += a.x * b.y - b.x * a.y;
        }
        area += std::abs(twice) * 0.5f;
    }
    return area;
}

class ImageRotatedModesTest : public ImageScene {
protected:
    // Builds a 100 x 100 image showing a whole 8 x 8 sprite, so its full area is 10000 and a fill
    // amount converts directly into an expected area.
    ImageRotated* Filled(Method method, int origin, bool clockwise, float amount) {
        auto* image = Make<ImageRotated>({0, 0, 100, 100});
        image->SetSprite(SpriteOf(Texture(8, 8), {0, 0, 8, 8}));
        image->SetType(ImageRotated::Type::Filled);
        // The method goes in before the origin, because changing the method sets the origin back
        // to 0.
        image->SetFillMethod(method);
        image->SetFillOrigin(origin);
        image->SetFillClockwise(clockwise);
        image->SetFillAmount(amount);
        return image;
    }
};

TEST_F(ImageRotatedModesTest, TooManyTilesAreLoggedAndEnlargedToFitOneMesh) {
    // A one-pixel centre at one pixel per unit, 1-pixel borders, 2000 x 1000 units.
    auto* image = Make<ImageRotated>({0, 0, 2000, 1000}, {0, 0}, "PanelBackground");
    image->SetSprite(SpriteOf(Texture(3, 3), {0, 0, 3, 3}, {1, 1, 1, 1}, 100.0f));
    image->SetType(ImageRotated::Type::Tiled);
    // Captures from here on, so the one error counted below comes from building the mesh and not
    // from the setters.
    Engine::ScopedLogCapture log;
    const Mesh mesh = Populate(*image);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_NE(log.Text().find("Too many sprite tiles on Image \"PanelBackground\". The tile size will be increased. To "
                              "remove the limit on the number of tiles, set the Wrap mode to Repeat in the Image "
                              "Import Settings"),
              std::string::npos)
        << log.Text();
    // ratio = 2000 / 1000 tiles with their borders: the counts are
    // floor(sqrt(16250 / 2) - 2) and floor(sqrt(16250 / 2) * 2 - 2).
    const int nW = static_cast<int>(std::floor(std::sqrt(16250.0 / 2.0) - 2.0));
    // sqrt(16250 / 2) is about 90.14, which gives 88.14 and 178.28 before rounding down. The 2
    // taken off each count leaves room for the border tiles on both sides.
    const int nH = static_cast<int>(std::floor(std::sqrt(16250.0 / 2.0) * 2.0 - 2.0));
    ASSERT_EQ(nW, 88);
    ASSERT_EQ(nH, 178);
    // Centre tiles, the left and right border columns, the top and bottom border rows and the four
    // corners: 15664 + 356 + 176 + 4 = 16200 quads. At four vertices each that is 64800, just
    // under the 65000 checked next.
    EXPECT_EQ(mesh.quads(), nW * nH + 2 * nH + 2 * nW + 4);
    EXPECT_LE(mesh.positions.size(), 65000u);
    // The enlarged centre tiles still cover the centre exactly.
    EXPECT_FLOAT_EQ(mesh.positions[2].x - mesh.positions[0].x, 1998.0f / nW);
    EXPECT_FLOAT_EQ(mesh.maxX(), 2000.0f);
}

TEST_F(ImageRotatedModesTest, ARepeatingTextureTilesThroughOneQuad) {
    auto texture = Texture(4, 4);
    // With Repeat the sampler does the tiling, so one quad is enough and its texture coordinates
    // may run past 1: 10 / 4 = 2.5 across and 6 / 4 = 1.5 up. This sprite covers its whole texture
    // and has no border.
    texture->SetWrapMode(Engine::TextureWrapMode::Repeat);
    auto* image = Make<ImageRotated>({0, 0, 10, 6});
    image->SetSprite(SpriteOf(texture, {0, 0, 4, 4}));
    image->SetType(ImageRotated::Type::Tiled);
    const Mesh mesh = Populate(*image);
    ASSERT_EQ(mesh.quads(), 1);
    EXPECT_EQ(mesh.uvs[2], (Vector2{2.5f, 1.5f}));
    // Without its centre there is nothing to draw.
    image->SetFillCenter(false);
    EXPECT_EQ(Populate(*image).quads(), 0);
}

TEST_F(ImageRotatedModesTest, TilesCutByTheEdgeShowOnlyTheirPart) {
    auto* image = Make<ImageRotated>({0, 0, 10, 4});
    image->SetSprite(SpriteOf(Texture(4, 4), {0, 0, 4, 4}));
    image->SetType(ImageRotated::Type::Tiled);
    const Mesh mesh = Populate(*image);
    ASSERT_EQ(mesh.quads(), 3);  // 4 + 4 + 2 units
    // Each quad has four vertices, so the third tile starts at index 8 and its upper-right corner
    // is index 10. Only 2 of its 4 units fit, so its texture coordinate stops at 2 / 4 = 0.5
    // instead of being squeezed to 1.
    EXPECT_EQ(mesh.positions[8], (Vector2{8, 0}));
    EXPECT_EQ(mesh.uvs[10], (Vector2{0.5f, 1.0f}));
    // Without a centre and without a border: nothing.
    image->SetFillCenter(false);
    EXPECT_EQ(Populate(*image).quads(), 0);
}

// Origin 0 keeps the left or bottom part and origin 1 the right or top part. The texture
// coordinates are cut along with the positions, so the picture is uncovered rather than squashed.
TEST_F(ImageRotatedModesTest, HorizontalAndVerticalFillsKeepTheOriginsSide) {
    struct Case {
        Method method;
        int origin;
        Vector4 quad;  // x min, y min, x max, y max
        Vector4 uv;
    };
    for (const Case& c : {Case{Method::Horizontal, 0, {0, 0, 50, 100}, {0, 0, 0.5f, 1}},
                          Case{Method::Horizontal, 1, {50, 0, 100, 100}, {0.5f, 0, 1, 1}},
                          Case{Method::Vertical, 0, {0, 0, 100, 50}, {0, 0, 1, 0.5f}},
                          Case{Method::Vertical, 1, {0, 50, 100, 100}, {0, 0.5f, 1, 1}}}) {
        const Mesh mesh = Populate(*Filled(c.method, c.origin, true, 0.5f));
        ASSERT_EQ(mesh.quads(), 1);
        // Vertex 0 is the lower-left corner and vertex 2 the upper-right, so these two fix the
        // whole rectangle.
        EXPECT_EQ(mesh.positions[0], (Vector2{c.quad.x, c.quad.y})) << static_cast<int>(c.method) << c.origin;
        EXPECT_EQ(mesh.positions[2], (Vector2{c.quad.z, c.quad.w})) << static_cast<int>(c.method) << c.origin;
        EXPECT_EQ(mesh.uvs[0], (Vector2{c.uv.x, c.uv.y})) << static_cast<int>(c.method) << c.origin;
        EXPECT_EQ(mesh.uvs[2], (Vector2{c.uv.z, c.uv.w})) << static_cast<int>(c.method) << c.origin;
    }
}

TEST_F(ImageRotatedModesTest, EmptyAndFullFills) {
    for (Method m : {Method::Horizontal, Method::Vertical, Method::Radial90, Method::Radial180, Method::Radial360}) {
        // An amount this close to zero gives no quads at all, not one of almost no area. At the
        // other end, a full fill is a single quad even for the radial methods that otherwise split
        // the rect.
        EXPECT_EQ(Populate(*Filled(m, 0, true, 0.0005f)).quads(), 0) << static_cast<int>(m);
        const Mesh full = Populate(*Filled(m, 0, true, 1.0f));
        ASSERT_EQ(full.quads(), 1) << static_cast<int>(m);
        EXPECT_FLOAT_EQ(Area(full), 10000.0f) << static_cast<int>(m);
    }
}

TEST_F(ImageRotatedModesTest, RadialFillsCoverTheirShareOfTheRect) {
    struct Case {
        Method method;
        int origin;
        bool clockwise;
        float amount;
        int quads;
    };
    // Radial90 works on the whole rect, Radial180 on two halves and Radial360 on four quarters,
    // with one quad for each section reached: 0.875 of four quarters is 3.5, so four quads. The
    // amounts leave each section empty, half full or full, where the share of the turn equals the
    // share of the area. Other amounts would need their own expected areas.
    for (const Case& c : {Case{Method::Radial90, 0, true, 0.5f, 1}, Case{Method::Radial90, 2, false, 0.5f, 1},
                          Case{Method::Radial180, 0, true, 0.25f, 1}, Case{Method::Radial180, 1, false, 0.75f, 2},
                          Case{Method::Radial180, 3, true, 0.5f, 1}, Case{Method::Radial360, 0, true, 0.125f, 1},
                          Case{Method::Radial360, 2, false, 0.5f, 2}, Case{Method::Radial360, 3, true, 0.875f, 4}}) {
        const Mesh mesh = Populate(*Filled(c.method, c.origin, c.clockwise, c.amount));
        const std::string what = std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin) +
                                 " amount " + std::to_string(c.amount);
        EXPECT_EQ(mesh.quads(), c.quads) << what;
        EXPECT_NEAR(Area(mesh), 10000.0f * c.amount, 1.0f) << what;
    }
}

TEST_F(ImageRotatedModesTest, AQuarterOfAWholeTurnFromTheBottomIsOneWholeQuarter) {
    const Mesh clockwise = Populate(*Filled(Method::Radial360, 0, true, 0.25f));
    // The fill ends exactly on a section's edge, so the next quarter must add no quad, not even an
    // empty one.
    ASSERT_EQ(clockwise.quads(), 1);
    // Clockwise from the bottom sweeps towards the left: the lower-left quarter.
    EXPECT_EQ(clockwise.positions[0], (Vector2{0, 0}));
    EXPECT_EQ(clockwise.positions[2], (Vector2{50, 50}));
    const Mesh counter = Populate(*Filled(Method::Radial360, 0, false, 0.25f));
    ASSERT_EQ(counter.quads(), 1);
    // The opposite direction starts from the same bottom centre and takes the lower-right quarter.
    EXPECT_EQ(counter.positions[0], (Vector2{50, 0}));
    EXPECT_EQ(counter.positions[2], (Vector2{100, 50}));
}

TEST_F(ImageRotatedModesTest, ANearlyFullRadialCutLeavesTheQuadWhenNotInverted) {
    struct Case {
        int corner;
        bool clockwise;
        bool unchanged;
    };
    // For corner 0 a clockwise cut is the inverted one; corner 1 reverses that. Only the inverted
    // case still moves points at 0.9995, while the other two return early with the quad as it was.
    for (const Case c : {Case{1, true, true}, Case{0, false, true}, Case{0, true, false}}) {
        // The cut edits both arrays in place, so each case needs a fresh unit quad. The points run
        // lower-left, upper-left, upper-right, lower-right.
        Vector3 xy[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        Vector3 uv[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        ASSERT_TRUE(ImageRotated::RadialCut(xy, uv, 0.9995f, c.clockwise, c.corner));
        const bool same = xy[0].x == 0 && xy[1].y == 1 && xy[2].x == 1 && xy[2].y == 1 && xy[3].x == 1 && xy[3].y == 0 &&
                          xy[1].x == 0 && xy[0].y == 0;
        EXPECT_EQ(same, c.unchanged) << c.corner << " " << c.clockwise;
    }
    // Almost no fill returns false, meaning there is nothing to draw. Only the result is checked,
    // so the points can all be zero.
    Vector3 xy[4] = {}, uv[4] = {};
    EXPECT_FALSE(ImageRotated::RadialCut(xy, uv, 0.0005f, true, 0));
}

TEST_F(ImageRotatedModesTest, AnOriginOutOfRangeStillNamesACorner) {
    // Setters do not range-check the origin; the cut must not read outside its quad.
    const Mesh mesh = Populate(*Filled(Method::Radial90, 7, true, 0.5f));
    EXPECT_EQ(mesh.quads(), 1);
    // Half a Radial90 fill covers half the rect from whichever corner it starts, so this holds
    // without saying which corner origin 7 selects.
    EXPECT_NEAR(Area(mesh), 5000.0f, 1.0f);
}

}  // namespace
}  // namespace ImageTest
