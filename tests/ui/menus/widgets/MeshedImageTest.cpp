// The strip-subdivided image: its strips' vertices, triangles, widths and
// texture coordinates, which modes are stripped, a strip count below one,
// and a tiled image of many small tiles staying under the mesh's limit.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TextBindingFixture.h"
#include "base/Exceptions.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "ui/menus/widgets/MeshedImage.h"

namespace Vitrel::UI::Testing {
namespace {

using Engine::UI::Image;
using Type = Image::Type;

// A plain white square sprite. The border is zero on each side unless given, and that decides
// whether a sliced image has nine patches or just one. The size also sets the tile size: 4 pixels
// give tiles of 4 units in the tiled tests.
std::shared_ptr<Engine::Sprite> SpriteOf(int size, Engine::Vector4 border = {}) {
    auto texture = Engine::Texture2D::Create(size, size);
    texture->SetPixels(std::vector<Engine::Color>(static_cast<size_t>(size * size), Engine::Color::white()));
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f},
                                  100.0f, border);
}

// Builds images under the canvas and reads the vertices and indices they produce, without drawing
// a frame.
class MeshedImageMesh : public TextBindingFixture {
protected:
    // A template so that the standard image and the stripped one get exactly the same set-up and
    // can be compared. Both anchors sit at the same corner, so the rectangle has the given size
    // whatever the canvas measures.
    template <typename T>
    T* Make(Engine::Vector2 size, std::shared_ptr<Engine::Sprite> sprite, Type type) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Image", canvas->transform());
        auto* rect = static_cast<Engine::RectTransform*>(object->transform());
        rect->SetAnchorsAndOffsets({0, 0}, {0, 0}, {0, 0}, size, {0, 0});
        T* image = object->AddComponent<T>();
        image->SetSprite(std::move(sprite));
        image->SetType(type);
        return image;
    }
    // Calls the image's mesh step directly, so each call reflects the strip count and fill
    // settings of that moment.
    static Engine::VertexHelper MeshOf(Image& image) {
        Engine::VertexHelper vh;
        image.OnPopulateMesh(vh);
        return vh;
    }
    static Engine::UIVertex Vertex(const Engine::VertexHelper& vh, int i) {
        Engine::UIVertex v;
        vh.PopulateUIVertex(v, i);
        return v;
    }
};

// A quad cut into n strips has 2(n + 1) vertices and 2n triangles: four strips give 10 and 8. With
// a border, each of the nine patches is cut, so two strips give 9 * 6 and 9 * 4. A sliced image
// without a border is a single quad, and three strips give 8 and 6. A count of zero or less gives
// an empty mesh.
TEST_F(MeshedImageMesh, StripCountsGiveTheirVerticesAndTriangles) {
    struct Case {
        Type type;
        bool bordered;
        int strips;
        int vertices;
        int triangles;
    } cases[] = {
        {Type::Simple, false, 1, 4, 2},      {Type::Simple, false, 4, 10, 8},
        {Type::Simple, false, 0, 0, 0},      {Type::Simple, false, -3, 0, 0},
        {Type::Sliced, true, 2, 9 * 6, 9 * 4}, {Type::Sliced, false, 3, 8, 6},
        {Type::Sliced, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Type and strip count are folded into one number, so that a failure names its row.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.strips);
        auto* image = Make<MeshedImage>({120, 60}, SpriteOf(12, c.bordered ? Engine::Vector4{4, 4, 4, 4}
                                                                           : Engine::Vector4{}), c.type);
        image->SetWSlices(c.strips);
        Engine::VertexHelper vh = MeshOf(*image);
        EXPECT_EQ(vh.currentVertCount(), c.vertices);
        EXPECT_EQ(vh.currentIndexCount(), 3 * c.triangles);
        Engine::Object::DestroyImmediate(image->gameObject());
    }
}

// Neighbouring strips share the two vertices on the line between them, hence 10 vertices and not
// 16. Column k has its bottom vertex at index 2k and its top one at 2k + 1; column 1 lies at x =
// 50 of 200 with a texture x of 0.25.
TEST_F(MeshedImageMesh, FourStripsSpanAQuarterOfTheWidthAndOfTheTextureEach) {
    auto* image = Make<MeshedImage>({200, 100}, SpriteOf(16), Type::Simple);
    image->SetWSlices(4);
    Engine::VertexHelper vh = MeshOf(*image);
    ASSERT_EQ(vh.currentVertCount(), 10);
    const Engine::Rect r = image->GetPixelAdjustedRect();
    for (int column = 0; column <= 4; ++column) {
        SCOPED_TRACE(column);
        const Engine::UIVertex bottom = Vertex(vh, 2 * column), top = Vertex(vh, 2 * column + 1);
        EXPECT_FLOAT_EQ(bottom.position.x, r.x + r.width * column / 4.0f);
        EXPECT_FLOAT_EQ(top.position.x, bottom.position.x);
        EXPECT_FLOAT_EQ(bottom.position.y, r.yMin());
        EXPECT_FLOAT_EQ(top.position.y, r.yMax());
        EXPECT_FLOAT_EQ(bottom.uv0.x, column / 4.0f);
        EXPECT_FLOAT_EQ(bottom.uv0.y, 0.0f);
        EXPECT_FLOAT_EQ(top.uv0.y, 1.0f);
    }
    // Each strip is its own two triangles over its four corners.
    const std::vector<int> first(vh.indices().begin(), vh.indices().begin() + 6);
    // Vertices 0 and 1 are the left edge, bottom then top, and 2 and 3 the right. The triangles
    // meet along the diagonal from 1 to 2 and both wind the same way.
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2, 3, 2, 1}));
}

// Filled images and those using the sprite's own mesh ignore the strip count: with four strips
// set, their vertex and index counts still equal the standard image's. Positions are not compared
// here.
TEST_F(MeshedImageMesh, FilledImagesAndSpriteMeshesAreDrawnAsTheStandardImage) {
    struct Case {
        Type type;
        bool spriteMesh;
        Image::FillMethod method;
    } cases[] = {
        {Type::Filled, false, Image::FillMethod::Radial360},
        {Type::Filled, false, Image::FillMethod::Horizontal},
        {Type::Simple, true, Image::FillMethod::Radial360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        auto sprite = SpriteOf(16);
        auto* meshed = Make<MeshedImage>({100, 100}, sprite, c.type);
        auto* standard = Make<Image>({100, 100}, sprite, c.type);
        for (Image* image : {static_cast<Image*>(meshed), standard}) {
            image->SetUseSpriteMesh(c.spriteMesh);
            image->SetFillMethod(c.method);
            image->SetFillAmount(0.6f);
        }
        meshed->SetWSlices(4);
        Engine::VertexHelper a = MeshOf(*meshed), b = MeshOf(*standard);
        // Two empty meshes would match as well, so the standard one must have vertices first.
        ASSERT_GT(b.currentVertCount(), 0);
        EXPECT_EQ(a.currentVertCount(), b.currentVertCount());
        EXPECT_EQ(a.currentIndexCount(), b.currentIndexCount());
    }
}

// Eight strips need 2 * 9 = 18 vertices a tile, which for 6400 tiles would be 115,200. The image
// falls back to one tile over the whole area, still cut into its eight strips.
TEST_F(MeshedImageMesh, ManySmallTiledTilesOfEightStripsStayUnderTheMeshLimit) {
    // 80 × 80 tiles of 4 units: 25,600 vertices at four a tile, far past
    // the limit at 18 a stripped tile.
    auto* standard = Make<Image>({320, 320}, SpriteOf(4), Type::Tiled);
    EXPECT_EQ(MeshOf(*standard).currentVertCount(), 6400 * 4);
    auto* image = Make<MeshedImage>({320, 320}, SpriteOf(4), Type::Tiled);
    image->SetWSlices(8);
    Engine::VertexHelper vh = MeshOf(*image);
    EXPECT_EQ(vh.currentVertCount(), 18) << "the tiles are enlarged to the whole area, as the standard image does";
    Engine::CanvasMesh mesh;
    EXPECT_NO_THROW(vh.FillMesh(mesh));
    // One strip a tile is the standard image's mesh.
    image->SetWSlices(1);
    // Back at one strip the tiles return at their own size, so the enlarging depends on the
    // current strip count and leaves nothing behind.
    EXPECT_EQ(MeshOf(*image).currentVertCount(), 6400 * 4);
}

// Two strips make 6 vertices a piece, and the 64 + 32 + 4 = 100 pieces give 600.
TEST_F(MeshedImageMesh, TiledPiecesAndCornersAreStripped) {
    // A 12-pixel sprite with 4-pixel borders over 40 × 40: a 32-unit centre
    // of 4-unit tiles (8 × 8), four edges of 8 pieces and four corners.
    auto* image = Make<MeshedImage>({40, 40}, SpriteOf(12, {4, 4, 4, 4}), Type::Tiled);
    image->SetWSlices(2);
    EXPECT_EQ(MeshOf(*image).currentVertCount(), (64 + 4 * 8 + 4) * 6);
    // Without the centre just its 64 tiles go; the 36 edge and corner pieces remain, still
    // stripped, with 216 vertices.
    image->SetFillCenter(false);
    EXPECT_EQ(MeshOf(*image).currentVertCount(), (4 * 8 + 4) * 6);
}

}  // namespace
}  // namespace Vitrel::UI::Testing
