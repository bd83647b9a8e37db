// Sliced and tiled sprites: nine parts by the sprite's border, built as a
// mesh, drawn so that corners keep their size whatever the drawn width.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderScene.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteGeometry.h"

namespace Engine::Test {
namespace {

constexpr int kTex = 24;     // texture pixels
constexpr float kRadius = 8; // corner radius and border, in pixels

// A white rounded rectangle on transparent pixels.
std::shared_ptr<Texture2D> RoundedRectangle() {
    Image image(kTex, kTex, {0, 0, 0, 0});
    for (int y = 0; y < kTex; ++y)
        for (int x = 0; x < kTex; ++x) {
            const float cx = std::clamp(x + 0.5f, kRadius, kTex - kRadius);
            const float cy = std::clamp(y + 0.5f, kRadius, kTex - kRadius);
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= kRadius) image.SetPixel(x, y, {255, 255, 255, 255});
        }
    auto texture = Texture2D::FromImage(std::move(image));
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

std::shared_ptr<Sprite> SlicedSprite(Vector2 pivot = {0.5f, 0.5f}) {
    auto texture = RoundedRectangle();
    // One texture pixel per world unit, so one per screen pixel here.
    return Sprite::Create(texture, Rect(0, 0, kTex, kTex), pivot, 1.0f, {kRadius, kRadius, kRadius, kRadius});
}

using SlicedSprites = RenderScene;

TEST_F(SlicedSprites, CornersKeepTheirSizeAtEveryWidth) {
    MakeCamera();
    struct Row {
        float width;
        float centreY;
        Color color;
        Rgba8 expected;
    };
    const Row rows[] = {{16, 20, Color::red(), kRed}, {36, 0, Color::green(), kGreen}, {60, -20, Color::blue(), kBlue}};
    auto sprite = SlicedSprite();
    for (const Row& r : rows) {
        auto* sr = GameObject::Create("Brick")->AddComponent<SpriteRenderer>();
        sr->transform()->SetPosition({0, r.centreY, 0});
        sr->SetSprite(sprite);
        sr->SetColor(r.color);
        sr->SetDrawMode(SpriteDrawMode::Sliced);
        sr->SetSize({r.width, 16});
    }
    Image pixels = Frame();
    ASSERT_TRUE(pixels.SavePNG(std::string(VITREL_TEST_OUTPUT_DIR) + "/sliced-sprites.png"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.width);
        const float left = -r.width / 2, top = r.centreY + 8;
        // The top-left corner's curve is the texture's at every width: the
        // corner pixel is cut away, a pixel 5.5 in along the top row is
        // inside (a stretched sprite would cut it away when wider).
        // (At reads the pixel whose lower edge is at a whole y.)
        EXPECT_EQ(At(pixels, left + 0.5f, top - 1), kBlack);
        EXPECT_EQ(At(pixels, left + 6.5f, top - 1), r.expected);
        EXPECT_EQ(At(pixels, left + 0.5f, top - 7), r.expected);
        // The middle fills, the rows above and beside stay clear.
        EXPECT_EQ(At(pixels, 0.5f, r.centreY), r.expected);
        EXPECT_EQ(At(pixels, left - 1.0f, r.centreY), kBlack);
        EXPECT_EQ(At(pixels, 0.5f, top + 1.0f), kBlack);
    }
}

TEST(SpriteGeometry, SlicesTilesAndShrinksByTheBorder) {
    auto texture = Texture2D::Create(kTex, kTex);
    auto sprite = Sprite::Create(texture, Rect(0, 0, kTex, kTex), {0, 0}, 1.0f, {kRadius, kRadius, kRadius, kRadius});
    struct Case {
        const char* name;
        SpriteDrawMode mode;
        Vector2 size;
        size_t quads;
        float firstCut;  // where the first border ends along x
        size_t probe;    // a quad of the bottom row
        float probeUMin;  // its texture span along u
        float probeUMax;
    };
    const float uLo = kRadius / kTex, uHi = (kTex - kRadius) / kTex;
    const Case cases[] = {
        {"sliced", SpriteDrawMode::Sliced, {40, 24}, 9, 8, 1, uLo, uHi},
        // 24 of middle at 8 per tile across, 8 (one tile) down: 3 + 2 columns, 1 + 2 rows.
        {"tiled whole tiles", SpriteDrawMode::Tiled, {40, 24}, 15, 8, 3, uLo, uHi},
        // 20 of middle: two whole tiles and a half, cut not squeezed.
        {"tiled cut tile", SpriteDrawMode::Tiled, {36, 24}, 15, 8, 3, uLo, uLo + (uHi - uLo) * 0.5f},
        // Narrower than both borders: the borders share what there is and
        // the middle goes.
        {"shrunk borders", SpriteDrawMode::Sliced, {8, 24}, 6, 4, 1, uHi, 1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SpriteMeshData data;
        SpriteGeometry::Build(*sprite, k.mode, k.size, false, false, data);
        ASSERT_EQ(data.positions.size(), k.quads * 4);
        EXPECT_EQ(data.indices.size(), k.quads * 6);
        EXPECT_FLOAT_EQ(data.positions[1].x, k.firstCut);  // bottom-left quad's right edge
        EXPECT_NEAR(data.uvs[k.probe * 4].x, k.probeUMin, 1e-5f);
        EXPECT_NEAR(data.uvs[k.probe * 4 + 1].x, k.probeUMax, 1e-5f);
        float maxX = 0;
        for (const Vector3& p : data.positions) maxX = std::max(maxX, p.x);
        EXPECT_FLOAT_EQ(maxX, k.size.x);
    }
}

TEST(SpriteGeometry, TilesBeyondSixteenBitIndicesAreDrawnSliced) {
    auto sprite = Sprite::Create(Texture2D::Create(kTex, kTex), Rect(0, 0, kTex, kTex), {0, 0}, 1.0f,
                                 {kRadius, kRadius, kRadius, kRadius});
    struct Case {
        const char* name;
        Vector2 size;
        size_t quads;
    };
    // Tiles of 8 between borders of 8: 1016 wide is 125 tiles and two
    // borders, 1024 is 126 and two.
    const Case cases[] = {
        {"127 x 128 pieces fit", {1016, 1024}, 127 * 128},
        // 16,384 quads would be 65,536 vertices, one more than a mesh takes.
        {"128 x 128 pieces do not", {1024, 1024}, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SpriteMeshData data;
        SpriteGeometry::Build(*sprite, SpriteDrawMode::Tiled, k.size, false, false, data);
        EXPECT_EQ(data.positions.size(), k.quads * 4);
        EXPECT_LE(data.positions.size(), Mesh::kMaxVertices);
    }
}

TEST(SpriteGeometry, AMirrorKeepsTrianglesFrontFacing) {
    auto sprite = Sprite::Create(Texture2D::Create(kTex, kTex), Rect(0, 0, kTex, kTex), {0.5f, 0.5f}, 1.0f,
                                 {kRadius, kRadius, kRadius, kRadius});
    for (bool flipX : {false, true}) {
        SpriteMeshData data;
        SpriteGeometry::Build(*sprite, SpriteDrawMode::Sliced, {40, 24}, flipX, false, data);
        for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
            const Vector3 a = data.positions[data.indices[i]], b = data.positions[data.indices[i + 1]],
                          c = data.positions[data.indices[i + 2]];
            const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            EXPECT_GT(area, 0.0f) << "flipX " << flipX << " triangle " << i / 3;
        }
    }
}

}  // namespace
}  // namespace Engine::Test
