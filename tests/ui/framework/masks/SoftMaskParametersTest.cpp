// The parameters a soft mask computes from its source and rect: a table of
// sources and settings against the values the shader is given.
#include <functional>

#include "MaskScene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace MaskTest {
namespace {

using BorderMode = SoftMask::BorderMode;
using Engine::Vector4;

// The expectations are non-fatal, so one wrong component does not hide the others. The tolerance
// absorbs float rounding in the derived values, and `what` tells apart several vectors checked
// within one case.
void ExpectVec(Vector4 actual, Vector4 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-4f) << what;
}

// The sprite covers its whole texture, so uv values come out as pixels divided by the size. Pass
// whole numbers, since the texture's size is cut to int while the sprite's rect keeps the floats.
// The default of 100 pixels per unit matches the canvas, so a border pixel becomes one canvas
// unit.
std::shared_ptr<Engine::Sprite> SpriteOf(float w, float h, Vector4 border, float ppu = 100) {
    auto texture = Engine::Texture2D::Create(static_cast<int>(w), static_cast<int>(h));
    return Engine::Sprite::Create(texture, {0, 0, w, h}, {0.5f, 0.5f}, ppu, border);
}

// One row of the table. `setUp` changes a newly made mask before the parameters are computed, and
// `check` reads the result. A field that `setUp` leaves alone keeps the mask's default, which is
// why the first row can have an empty one.
struct Case {
    const char* name;
    Engine::Rect rect;      // the mask's rect on the canvas, pivot at its lower-left corner
    std::function<void(SoftMask&)> setUp;
    std::function<void(const Corvane::UI::SingleMaskParameters&)> check;
};

class SoftMaskParameters : public MaskScene {};

TEST_F(SoftMaskParameters, FollowTheSourceAndTheRect) {
    const Case cases[] = {
        {"a sprite source without a sprite is the plain rectangle", {100, 50, 200, 100}, [](SoftMask&) {},
         [](const auto& p) {
             EXPECT_EQ(p.texture, nullptr);
             EXPECT_NE(p.ActiveTexture(), nullptr);
             // With no sprite the uv range is the full unit square, given as minimum and maximum
             // corners.
             ExpectVec(p.maskRectUV, {0, 0, 1, 1}, "uv");
             // The rect sits at (100, 50) on the canvas, yet the result starts at (0, 0): the
             // values are in the mask's own space, measured from its pivot.
             ExpectVec(p.maskRect, {0, 0, 200, 100}, "rect");
             EXPECT_EQ(p.borderMode, BorderMode::Simple);
         }},
        {"a texture source shows its uv rect", {0, 0, 100, 100},
         [](SoftMask& m) {
             m.m_source = SoftMask::MaskSource::Texture;
             m.m_texture = Engine::Texture2D::Create(8, 8);
             // Given as x, y, width and height, while the parameter holds two corners: 0.25 + 0.5
             // = 0.75 and 0.5 + 0.25 = 0.75.
             m.m_textureUVRect = {0.25f, 0.5f, 0.5f, 0.25f};
         },
         [](const auto& p) {
             EXPECT_NE(p.texture, nullptr);
             ExpectVec(p.maskRectUV, {0.25f, 0.5f, 0.75f, 0.75f}, "uv");
             EXPECT_EQ(p.borderMode, BorderMode::Simple);
         }},
        {"sliced borders wider than the rect share its width exactly", {0, 0, 60, 100},
         [](SoftMask& m) {
             // Left and right ask for 40 + 40 = 80 units of a rect 60 wide, so both shrink by 60 /
             // 80 to 30. The vertical borders need 20 of 100 and keep their size.
             m.m_sprite = SpriteOf(64, 64, {40, 10, 40, 10});
             m.m_spriteBorderMode = BorderMode::Sliced;
         },
         [](const auto& p) {
             // The last two numbers are positions of the inner edges, not widths: right is 60 - 30
             // = 30, where it meets the left edge, and top is 100 - 10 = 90.
             ExpectVec(p.maskBorder, {30, 10, 30, 90}, "border");
             for (const Vector4& r : p.slicedTiledBorders.borders_repeat) ExpectVec(r, {1, 1, 1, 1}, "sliced repeat");
         }},
        {"tiled: only middle segments repeat", {0, 0, 200, 100},
         [](SoftMask& m) {
             m.m_sprite = SpriteOf(64, 64, {16, 16, 16, 16});
             m.m_spriteBorderMode = BorderMode::Tiled;
         },
         [](const auto& p) {
             // The inner edges are 16 in from each side: 200 - 16 = 184 and 100 - 16 = 84.
             ExpectVec(p.maskBorder, {16, 16, 184, 84}, "border");
             // The index packs two flags per axis as Px + 2 Py + 4 Qx + 8 Qy. (P, Q) is (0, 0) for
             // the first segment, (1, 0) for the middle and (1, 1) for the last, so 3 is middle on
             // both axes and 15 is last on both.
             const auto& rep = p.slicedTiledBorders.borders_repeat;
             ExpectVec(rep[0], {0, 0, 0, 0}, "corner");             // first, first
             // The middle is 184 - 16 = 168 units wide and the sprite's inner part 64 - 32 = 32,
             // which gives 168 / 32 = 5.25 tiles. Vertically it is 68 / 32 = 2.125. An axis on
             // which the segment is a border holds 0.
             ExpectVec(rep[1], {5.25f, 0, 0, 0}, "bottom edge");    // middle, first
             ExpectVec(rep[3], {5.25f, 2.125f, 0, 0}, "centre");    // middle, middle
             ExpectVec(rep[15], {0, 0, 0, 0}, "top right corner");  // last, last
         }},
        {"segments of no width carry (1, 1) and an empty uv range", {0, 0, 200, 100},
         [](SoftMask& m) {
             m.m_sprite = SpriteOf(64, 64, {16, 16, 16, 16});
             m.m_spriteBorderMode = BorderMode::Sliced;
         },
         [](const auto& p) {
             // In `borders_aa1_w` the first pair is a segment's start and the second its size. A
             // size of zero on both axes is replaced by (1, 1).
             const auto& t = p.slicedTiledBorders;
             // (P, Q) = (0, 1) on both axes picks no segment.
             ExpectVec(t.borders_aa1_w[12], {0, 0, 1, 1}, "none x none");
             // The uv entry holds start and end corners, so equal pairs mean an empty range on
             // that axis.
             EXPECT_EQ(t.borders_uu1_uu2[12].x, t.borders_uu1_uu2[12].z);
             EXPECT_EQ(t.borders_uu1_uu2[12].y, t.borders_uu1_uu2[12].w);
             // None on x only: the zero width stays.
             ExpectVec(t.borders_aa1_w[4], {0, 0, 0, 16}, "none x first");
             // The centre segment spans the inner rect and the sprite's inner uv.
             ExpectVec(t.borders_aa1_w[3], {16, 16, 168, 68}, "centre");
             // The inner uv runs from 16 / 64 = 0.25 to 48 / 64 = 0.75.
             ExpectVec(t.borders_uu1_uu2[3], {0.25f, 0.25f, 0.75f, 0.75f}, "centre uv");
         }},
        {"a sprite at half the canvas's pixels per unit doubles borders and tiles", {0, 0, 200, 100},
         [](SoftMask& m) {
             m.m_sprite = SpriteOf(64, 64, {16, 16, 16, 16}, 50);
             m.m_spriteBorderMode = BorderMode::Tiled;
         },
         [](const auto& p) {
             // Each 16 pixel border becomes 16 * 100 / 50 = 32 units, so the inner edges lie at
             // 200 - 32 = 168 and 100 - 32 = 68.
             ExpectVec(p.maskBorder, {32, 32, 168, 68}, "border");
             // The 32 pixel inner tile also doubles, to 64 units, and fills 168 - 32 = 136 across
             // and 68 - 32 = 36 up. A result below 1 means that less than one tile is shown.
             EXPECT_NEAR(p.tileRepeat.x, 136.0f / 64.0f, 1e-4f);
             EXPECT_NEAR(p.tileRepeat.y, 36.0f / 64.0f, 1e-4f);
         }},
        {"preserve aspect centres the sprite's box on the pivot", {0, 0, 200, 200},
         [](SoftMask& m) {
             // A 2:1 sprite in a 200 by 200 rect gives a box of 200 by 100. The pivot is the
             // lower-left corner, so centring on it puts half of the box at negative coordinates.
             m.m_sprite = SpriteOf(64, 32, {});
             m.m_preserveAspect = true;
         },
         [](const auto& p) { ExpectVec(p.maskRect, {-100, -50, 100, 50}, "aspect box"); }},
        {"a tightly packed sprite's padding shrinks a simple mask", {0, 0, 200, 100},
         [](SoftMask& m) {
             auto s = SpriteOf(100, 50, {});
             // The stored part is 80 by 40 pixels, set 10 right and 5 up inside the 100 by 50
             // sprite. Drawn at twice its size it starts at (20, 10) and ends at (20 + 160, 10 +
             // 80) = (180, 90).
             s->SetPacking(Engine::SpritePackingMode::Tight, {0, 0, 80, 40}, {10, 5});
             m.m_sprite = s;
         },
         [](const auto& p) { ExpectVec(p.maskRect, {20, 10, 180, 90}, "padded"); }},
    };
    // The masks share one scene, so each is destroyed before the next is made. The check must come
    // first because it reads the parameters by reference from the mask. The trace adds the row's
    // name to a failure inside the helpers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftMask* mask = Mask("Mask", root(), c.rect);
        c.setUp(*mask);
        mask->CalculateMaskParameters(true);
        c.check(mask->parameters());
        GameObject::DestroyImmediate(mask->gameObject());
    }
}

// The scale factor of 2 and the offset of (100, 50) must both cancel out: the world corners come
// back as (0, 0) and (200, 100), the rect's size in canvas units. Two opposite corners are enough
// to pin down offset and scale.
TEST_F(SoftMaskParameters, TheMatrixTakesWorldPositionsIntoTheMask) {
    canvas->SetScaleFactor(2);
    SoftMask* mask = Mask("Mask", root(), {100, 50, 200, 100});
    Frames();
    mask->CalculateMaskParameters(true);
    const Engine::Matrix4x4& m = mask->parameters().worldToMask;
    Engine::Vector3 corners[4];
    Rt(mask->gameObject())->GetWorldCorners(corners);
    const Engine::Vector3 lowerLeft = m.MultiplyPoint3x4(corners[0]), upperRight = m.MultiplyPoint3x4(corners[2]);
    EXPECT_NEAR(lowerLeft.x, 0, 1e-3f);
    EXPECT_NEAR(lowerLeft.y, 0, 1e-3f);
    EXPECT_NEAR(upperRight.x, 200, 1e-3f);
    EXPECT_NEAR(upperRight.y, 100, 1e-3f);
}

}  // namespace
}  // namespace MaskTest
