/*
 * Loads templates, sprites, meshes, materials and images by path and checks them by the pixels a
 * frame draws, by the values read back, or by the errors reported for bad files. One fixture adds
 * content to the GL scene, one uses the files alone, and one writes its own content folder. Each
 * registers the render content and overrides the root before loading, and unloads before giving
 * the root back. Many checks compare pointers, because loading the same path twice has to give the
 * same object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderScene.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContent.h"
#include "engine/render/SpriteAsset.h"
#include "engine/runtime/Debug.h"

namespace Engine::Test {
namespace {

std::filesystem::path FixtureRoot() {
    const char* source = std::getenv("VITREL_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests" / "fixtures" / "render";
}

// Runs before each test that uses the fixture files, so registration has to bear being repeated
// within one process.
void UseFixtures() {
    RegisterRenderContent();
    ContentPaths::SetRootOverride(FixtureRoot());
}

// Unloading comes first, so that nothing read from the fixture folder stays loaded once the root
// has changed.
void DropContent() {
    Resources::UnloadAll();
    ContentPaths::SetRootOverride({});
}

class RenderContentDrawing : public RenderScene {
protected:
    void SetUp() override {
        RenderScene::SetUp();
        UseFixtures();
    }
    void TearDown() override {
        // The reverse of SetUp: content is dropped while the application and its device are still
        // up, and only then does the base class destroy them.
        DropContent();
        RenderScene::TearDown();
    }
};

TEST_F(RenderContentDrawing, SpritesFromContentDrawUnderACameraFromContent) {
    auto view = Resources::Load<Template>("Templates/View");
    ASSERT_NE(view, nullptr);
    GameObject* copy = view->Instantiate();
    // No MakeCamera here, as the template brings its own camera. At still assumes one unit per
    // pixel around the origin, so that camera has to match the default one.
    Image img = Frame();
    // The placeholder circle, 16 units across at (-12, 0), tinted red.
    EXPECT_EQ(At(img, -12, 0), kRed);
    EXPECT_EQ(At(img, -12, 6), kRed);
    // This pixel's centre is (-18.5, 7.5), which is 6.5 and 7.5 from the disc's centre: about 9.9
    // away, more than the radius of 8.
    EXPECT_EQ(At(img, -19, 7), kBlack);  // inside the sprite's square, outside the disc
    EXPECT_EQ(At(img, -21, 0), kBlack);
    // Half of the solid texture at 4 pixels per unit: 8 x 16 units at (12, 0),
    // drawn blue by its material.
    EXPECT_EQ(At(img, 12, 0), kBlue);
    // The sprite spans x 8 to 16 and y -8 to 8. These are its upper left and lower right corner
    // pixels, and the three black checks after them are the first pixels past the left, right and
    // top edges.
    EXPECT_EQ(At(img, 8, 7), kBlue);
    EXPECT_EQ(At(img, 15, -8), kBlue);
    EXPECT_EQ(At(img, 7, 0), kBlack);
    EXPECT_EQ(At(img, 16, 0), kBlack);
    EXPECT_EQ(At(img, 12, 8), kBlack);

    auto* brick = copy->transform()->Find("Brick")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(brick->sortingOrder(), 3);
    auto material = brick->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material, Resources::Load<MaterialAsset>("Materials/Blue")->material());  // shared, not copied
    EXPECT_EQ(material->shader()->name(), "Vitrel/Sprite");
    EXPECT_EQ(material->renderQueue(), 3100);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 2.5f);
    EXPECT_EQ(material->GetTexture("_GlowTex"), PlaceholderArt::SoftGlow());
    EXPECT_EQ(material->shaderKeywords(), std::vector<std::string>{"LOW_QUALITY"});
}

TEST_F(RenderContentDrawing, MeshesFromContentDrawWithTheirMaterialAndShareOneMesh) {
    auto view = Resources::Load<Template>("Templates/MeshView");
    ASSERT_NE(view, nullptr);
    GameObject* copy = view->Instantiate();
    Image img = Frame();
    // The unit quad scaled to 16 x 8 at (10, 0) and to 4 x 4 at (-12, 10).
    EXPECT_EQ(At(img, 10, 0), kBlue);
    // The wide quad spans x 2 to 18 and y -4 to 4, so this pixel and the next lie near opposite
    // corners. The small one spans x -14 to -10, which puts -15 just outside it.
    EXPECT_EQ(At(img, 3, 3), kBlue);
    EXPECT_EQ(At(img, 17, -3), kBlue);
    EXPECT_EQ(At(img, 19, 0), kBlack);
    EXPECT_EQ(At(img, 10, 5), kBlack);
    EXPECT_EQ(At(img, -12, 10), kBlue);
    EXPECT_EQ(At(img, -15, 10), kBlack);

    // Both filters have to point at this one mesh; the two drawn sizes come from the transforms
    // alone.
    auto mesh = Resources::Load<MeshAsset>("Meshes/Quad")->mesh();
    for (const char* name : {"Wide", "Small"}) {
        auto* filter = copy->transform()->Find(name)->gameObject()->GetComponent<MeshFilter>();
        ASSERT_NE(filter, nullptr) << name;
        EXPECT_EQ(filter->sharedMesh(), mesh) << name;
    }
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->GetIndices(0).size(), 6u);
    EXPECT_EQ(mesh->GetUVs(0)[2], Vector2(1, 1));
}

// Content without a scene: these tests read assets and the log and draw no frame.
class RenderContentFiles : public ::testing::Test {
protected:
    void SetUp() override { UseFixtures(); }
    void TearDown() override { DropContent(); }
};

TEST_F(RenderContentFiles, PlaceholderSpritesAreOneUnitAcrossAndShared) {
    for (const char* shape : {"Solid", "Circle", "RoundedRect", "SoftGlow", "Ring"}) {
        SCOPED_TRACE(shape);
        auto sprite = SpriteAsset::Placeholder(shape);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture(), PlaceholderArt::Find(shape));
        EXPECT_FLOAT_EQ(sprite->bounds().size().x, 1.0f);
        EXPECT_FLOAT_EQ(sprite->bounds().size().y, 1.0f);
        // A second request has to return the same sprite, not a new one over the same texture.
        EXPECT_EQ(sprite, SpriteAsset::Placeholder(shape));
    }
    EXPECT_EQ(SpriteAsset::Placeholder("RoundedRect")->border().x, PlaceholderArt::kSize / 4.0f);
    EXPECT_EQ(SpriteAsset::Placeholder("Star"), nullptr);
}

// References that do not resolve fail the load of the file, as any content reference does.
TEST_F(RenderContentFiles, UnresolvedReferencesFailTheLoad) {
    struct Case {
        const char* path;
        const char* message;
    };
    // Each message is a piece of the expected log text, so a file that fails for another reason
    // does not pass.
    const Case cases[] = {
        {"Broken/UnknownPlaceholder", "Star"},
        {"Broken/MissingImage", "Art/NotThere"},
        {"Broken/SpriteNotAReference", "a sprite is null or"},
        {"Broken/TextureRefLeavesRoot", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each file keeps one file's errors out of the next one's count and
        // text.
        ScopedLogCapture log;
        EXPECT_EQ(Resources::Load(c.path), nullptr);
        EXPECT_GE(log.Count(LogType::Error), 1);
        EXPECT_NE(log.Text().find(c.message), std::string::npos) << log.Text();
    }
}

TEST_F(RenderContentFiles, MeshesWhoseListsDoNotHoldTogetherFailTheLoad) {
    struct Case {
        const char* path;
        const char* message;
    };
    // With 3 vertices the valid indices are 0 to 2, so 3 is the first one outside. Two indices
    // fail because the count has to be a multiple of three.
    const Case cases[] = {
        {"Broken/MeshUvCount", "uv: 2 for 3 vertices"},
        {"Broken/MeshColourCount", "colors: 1 for 3 vertices"},
        {"Broken/MeshIndexOutside", "index 3 is outside the 3 vertices"},
        {"Broken/MeshPartTriangle", "2 indices are not whole triangles"},
        {"Broken/MeshNotAReference", "a mesh is null or"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScopedLogCapture log;
        EXPECT_EQ(Resources::Load(c.path), nullptr);
        EXPECT_GE(log.Count(LogType::Error), 1);
        EXPECT_NE(log.Text().find(c.message), std::string::npos) << log.Text();
    }
}

TEST_F(RenderContentFiles, UnknownShaderIsLoggedAndDrawsTheErrorShader) {
    ScopedLogCapture log;
    auto asset = Resources::Load<MaterialAsset>("Broken/UnknownShader");
    // Unlike an unresolved reference, an unknown shader does not fail the load. The material stays
    // usable, and the log has to name both the file and the shader.
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_NE(log.Text().find("Broken/UnknownShader"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("Vitrel/NoSuchShader"), std::string::npos) << log.Text();
    auto material = asset->material();
    ASSERT_NE(material->shader(), nullptr);
    EXPECT_EQ(material->shader()->name(), "Vitrel/Error");
    EXPECT_EQ(material->color(), Color::green());  // the other values are kept
}

TEST_F(RenderContentFiles, SpriteOutsideItsTextureFallsBackToTheWholeTexture) {
    ScopedLogCapture log;
    auto asset = Resources::Load<SpriteAsset>("Broken/RectOutside");
    ASSERT_NE(asset, nullptr);
    auto sprite = asset->sprite();
    ASSERT_NE(sprite, nullptr);
    // Exactly two errors for this one file, yet a usable sprite comes out: its rectangle starts at
    // 0 and is as wide as the texture, with 100 pixels per unit.
    EXPECT_EQ(log.Count(LogType::Error), 2) << log.Text();
    EXPECT_EQ(sprite->rect().width, static_cast<float>(PlaceholderArt::kSize));
    EXPECT_EQ(sprite->rect().x, 0.0f);
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->texture(), PlaceholderArt::Ring());
}

// Makes a content root of its own in the temporary folder, because its test writes the PNG it then
// loads.
class ContentImages : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderContent();
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-render-content-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the X's in place, so it needs a
        // writable buffer, and the pattern holds the final path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        std::filesystem::create_directories(m_root / "Resources" / "Art");
        ContentPaths::SetRootOverride(m_root);
    }
    void TearDown() override {
        Resources::UnloadAll();
        ContentPaths::SetRootOverride({});
        std::filesystem::remove_all(m_root);
    }
    std::filesystem::path m_root;
};

TEST_F(ContentImages, PngUnderResourcesLoadsByPathAndIsShared) {
    // Blue on the left and red on the right, so a flat fill or swapped columns would show in the
    // pixel read back.
    Image image(2, 1, {0, 0, 255, 255});
    image.SetPixel(1, 0, {255, 0, 0, 255});
    ASSERT_TRUE(image.SavePNG((m_root / "Resources" / "Art" / "Dot.png").string()));

    auto texture = Texture2D::LoadFromContent("Art/Dot");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->image().GetPixel(1, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(texture->name(), "Dot");
    // The path is normalised before the lookup: the extra dot and slash still lead to the texture
    // already loaded.
    EXPECT_EQ(Texture2D::LoadFromContent("./Art//Dot"), texture);
    EXPECT_EQ(Texture2D::LoadFromContent("Placeholder/Ring"), PlaceholderArt::Ring());

    struct Case {
        const char* path;
        const char* reason;
    };
    // A file that does not exist, a path that climbs out with "..", and a placeholder name that is
    // not known. Each gives null and puts its reason in the caller's string.
    const Case refused[] = {{"Art/Missing", "missing"}, {"../Art/Dot", "refused"}, {"Placeholder/Star", "Star"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(Texture2D::LoadFromContent(c.path, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Engine::Test
