/*
 * Loads textures, sprites and materials by resource path from real files and checks caching,
 * completion order, failures and unloading. The fixture points the content root at a new temporary
 * directory, and its helpers write PNG and JSON files there before a test asks Resources for them.
 * Paths given to Resources leave out the file extension, while the helpers need it. The cache and
 * the root override are shared by the whole process, so the fixture resets both after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/RenderContent.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Debug.h"

namespace Engine::Test {
namespace {

// PNG images and content files written into a fresh content root.
class TextureResources : public ::testing::Test {
protected:
    // mkdtemp replaces the trailing X characters in place with a unique suffix, so the pattern
    // must be a writable string and is only usable as the root afterwards.
    void SetUp() override {
        RegisterRenderContent();
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-texture-resources-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        ContentPaths::SetRootOverride(m_root);
    }
    // The cache is emptied because tests reuse paths such as Art/Dot, and an entry left behind
    // would answer for the next test's file.
    void TearDown() override {
        Resources::UnloadAll();
        ContentPaths::SetRootOverride({});
        std::filesystem::remove_all(m_root);
    }
    // Maps a path under Resources to a full path and creates its parent directories, since opening
    // a file for writing does not create them.
    std::filesystem::path File(const std::string& resourceFile) {
        std::filesystem::path p = m_root / "Resources" / resourceFile;
        std::filesystem::create_directories(p.parent_path());
        return p;
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it. Binary mode keeps the bytes as given.
    void Write(const std::string& resourceFile, const std::string& text) {
        std::ofstream(File(resourceFile), std::ios::binary) << text;
    }
    // A failed assertion here returns from this helper only; the calling test is marked failed but
    // carries on.
    void WritePng(const std::string& resourceFile, const Image& image) {
        ASSERT_TRUE(image.SavePNG(File(resourceFile).string()));
    }
    // Two pixels, blue then red.
    static Image Dot() {
        Image image(2, 1, {0, 0, 255, 255});
        image.SetPixel(1, 0, {255, 0, 0, 255});
        return image;
    }
    // Pixels that do not compress, so the file takes a while to read.
    static Image Noise(int size) {
        Image image(size, size);
        // The fixed seed gives the same image on every run. The unsigned arithmetic wraps by
        // definition, and the colours come from the upper 24 bits because the low bits of such a
        // generator repeat quickly.
        uint32_t seed = 12345;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                seed = seed * 1664525u + 1013904223u;
                image.SetPixel(x, y, {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), 255});
            }
        }
        return image;
    }
    // The texture path goes into the JSON unescaped, so it must not contain quotes or backslashes.
    void WriteSprite(const std::string& resourceFile, const std::string& texture) {
        Write(resourceFile, "{\"$type\": \"Sprite\", \"texture\": {\"$ref\": \"" + texture + "\"}, \"pixelsPerUnit\": 2}");
    }
    std::filesystem::path m_root;
};

TEST_F(TextureResources, PngLoadsByPathOnceAndContentReferencesShareIt) {
    WritePng("Art/Dot.png", Dot());
    WriteSprite("Sprites/Dot.json", "Art/Dot");
    Write("Materials/Dot.json",
          "{\"$type\": \"Material\", \"shader\": \"Vitrel/Sprite\","
          " \"textures\": {\"keys\": [\"_MainTex\"], \"values\": [{\"$ref\": \"Art/Dot\"}]}}");

    auto texture = Resources::Load<Texture2D>("Art/Dot");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->image().GetPixel(1, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(texture->name(), "Dot");
    // An untidy spelling of the path must reach the same cache entry, so the pointers are compared
    // rather than the contents.
    EXPECT_EQ(Resources::Load<Texture2D>("./Art//Dot"), texture);
    EXPECT_EQ(Resources::Load<Texture>("Art/Dot"), texture);
    EXPECT_EQ(Texture2D::LoadFromContent("Art/Dot"), texture);
    EXPECT_EQ(Resources::Load<SpriteAsset>("Art/Dot"), nullptr);  // another type counts as absent

    auto sprite = Resources::Load<SpriteAsset>("Sprites/Dot");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture, texture);
    ASSERT_NE(sprite->sprite(), nullptr);
    EXPECT_EQ(sprite->sprite()->texture(), texture);
    auto material = Resources::Load<MaterialAsset>("Materials/Dot");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->material()->GetTexture("_MainTex"), texture);
}

TEST_F(TextureResources, AsyncImagesAndJsonCompleteInRequestOrder) {
    // The large noise image is requested first so that the two quicker loads behind it have the
    // chance to finish early, which would show up as a wrong order.
    WritePng("A.png", Noise(512));
    WriteSprite("B.json", "Placeholder/Solid");
    WritePng("C.png", Dot());
    std::vector<std::string> order;
    std::vector<std::shared_ptr<ResourceRequest>> requests = {
        Resources::LoadAsync<Texture2D>("A"), Resources::LoadAsync<SpriteAsset>("B"),
        Resources::LoadAsync<Texture2D>("C")};
    for (const auto& r : requests) r->completed += [&order](ResourceRequest& done) { order.push_back(done.path()); };
    // How many requests finish in three pumps depends on timing, so the loop checks only the
    // order: done, done, pending passes, while pending, done fails. The wait after the loop
    // finishes the rest.
    for (int i = 0; i < 3; ++i) {
        Resources::PumpAsyncLoads();
        bool seenPending = false;
        for (const auto& r : requests) {
            if (!r->isDone()) seenPending = true;
            else EXPECT_FALSE(seenPending) << r->path() << " completed before an earlier request";
        }
    }
    Resources::WaitForAsyncLoads();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_NE(requests[0]->Get<Texture2D>(), nullptr);
    EXPECT_EQ(requests[0]->Get<Texture2D>()->width(), 512);
    EXPECT_NE(requests[1]->Get<SpriteAsset>(), nullptr);
    EXPECT_EQ(requests[2]->Get<Texture2D>(), Resources::Load<Texture2D>("C"));  // cached by the async load
}

TEST_F(TextureResources, UnreadableImagesAndRefusedPathsAnswerAbsentAndAreLogged) {
    WritePng("Art/Dot.png", Dot());
    // The content opens with the PNG signature but no image data follows, so decoding has to fail.
    Write("Art/Corrupt.png", "\x89PNG\r\n\x1a\n this is not an image");
    WriteSprite("Sprites/Corrupt.json", "Art/Corrupt");
    struct Case {
        const char* path;
        const char* message;
    };
    // Art/Dot.png exists, so the refused spellings are not simply missing files, and the expected
    // message tells a refusal from an absence.
    const Case cases[] = {
        {"Art/Corrupt", "Resources/Art/Corrupt.png cannot be loaded"},
        {"Sprites/Corrupt", "texture 'Art/Corrupt' does not resolve"},
        {"Art/NotThere", "no file Resources/Art/NotThere.json"},
        {"../Art/Dot", "refused"},
        {"Art/../../Art/Dot", "refused"},
        {"/Art/Dot", "refused"},
        {"Art\\Dot", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Declared inside the loop so that each path is judged by its own log alone.
        ScopedLogCapture log;
        EXPECT_EQ(Resources::Load(c.path), nullptr);
        EXPECT_GE(log.Count(LogType::Error), 1);
        EXPECT_NE(log.Text().find(c.message), std::string::npos) << log.Text();
    }
    // The failed image was requested both directly and through the sprite, and neither attempt may
    // leave a cache entry.
    EXPECT_FALSE(Resources::IsCached("Art/Corrupt"));
}

TEST_F(TextureResources, UnloadingReleasesTexturesNothingHolds) {
    WritePng("Art/Dot.png", Dot());
    WriteSprite("Sprites/Dot.json", "Art/Dot");
    // Watches the texture's lifetime without extending it; a shared pointer here would keep the
    // texture alive and defeat the test.
    std::weak_ptr<Texture2D> weak;
    {
        auto texture = Resources::Load<Texture2D>("Art/Dot");
        ASSERT_NE(texture, nullptr);
        weak = texture;
        // Held by its user, not through the cache's wrapper: it stays, and
        // loading again gives the same texture.
        Resources::UnloadUnusedAssets();
        EXPECT_TRUE(Resources::IsCached("Art/Dot"));
        EXPECT_EQ(Resources::Load<Texture2D>("Art/Dot"), texture);
    }
    // The local texture pointer is gone by now, so this sprite is what keeps the texture in use
    // through the next unload.
    auto sprite = Resources::Load<SpriteAsset>("Sprites/Dot");
    ASSERT_NE(sprite, nullptr);
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(weak.expired());  // the sprite holds it
    sprite.reset();
    // The count covers the sprite and its texture: one call must release both, although the
    // texture only becomes unused once the sprite is gone.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(Resources::IsCached("Art/Dot"));
}

}  // namespace
}  // namespace Engine::Test
