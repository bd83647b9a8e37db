/*
 * Gives the bundle tests a fixture that registers content types before a test, then finishes
 * requests and unloads bundles after it. AddBoth puts the same bytes into Resources and a writer,
 * Save stores the packed result under m_root, and OpenFile reads it back, pumping until the
 * request is done.
 */
#pragma once
// A temporary content root for the asset-bundle tests, with the engine's
// render and audio content registered, and helpers that pack bundles and
// open them to completion.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ContentTestTypes.h"
#include "engine/audio/AudioContentTypes.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleWriter.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContent.h"

namespace ContentTest {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete for the
    // next reader.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A 4x2 image: left half red, right half blue.
inline std::string SheetPng() {
    Engine::Image image(4, 2, {255, 0, 0, 255});
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) image.SetPixel(x, y, {0, 0, 255, 255});
    std::vector<uint8_t> png = image.EncodePNG();
    return std::string(png.begin(), png.end());
}

class BundleContent : public TempContent {
protected:
    void SetUp() override {
        TempContent::SetUp();
        Engine::RegisterRenderContent();
        Engine::RegisterAudioContentTypes();
    }
    void TearDown() override {
        // Requests finish first, then the bundles are unloaded, which frees their names for the
        // next test in the same process. The base class, which m_root comes from, is torn down
        // last.
        Engine::AssetBundleRequest::WaitForAll();
        Engine::AssetBundle::UnloadAllAssetBundles(false);
        TempContent::TearDown();
    }

    // The same files as resources and in a writer, under the same names.
    void AddBoth(Engine::AssetBundleWriter& writer, const std::string& name, const std::string& extension,
                 const std::string& bytes) {
        WriteBytes(m_root / "Resources" / (name + extension), bytes);
        // JSON goes in as content without its extension; other files keep theirs, dot included.
        if (extension == ".json") writer.AddContent(name, bytes);
        else writer.AddFile(name, extension, bytes);
    }

    std::filesystem::path Save(const Engine::AssetBundleWriter::Packed& packed, const std::string& file) {
        std::filesystem::path path = m_root / "Packed" / file;
        WriteBytes(path, std::string(packed.bytes.begin(), packed.bytes.end()));
        return path;
    }

    template <typename R>
    static void Finish(const std::shared_ptr<R>& request) {
        // The ASSERT below returns from this helper only, so after a failure the calling test
        // still runs on.
        Engine::AssetBundleRequest::WaitForAll();
        ASSERT_TRUE(request->isDone());
    }

    static std::shared_ptr<Engine::AssetBundle> OpenFile(const std::filesystem::path& path, uint32_t crc,
                                                         std::string* error = nullptr) {
        auto request = Engine::AssetBundle::LoadFromFileAsync(path, crc);
        Engine::AssetBundleRequest::WaitForAll();
        EXPECT_TRUE(request->isDone());
        // On failure the returned bundle is null and error holds the reason.
        if (error) *error = request->error();
        return request->assetBundle();
    }
};

}  // namespace ContentTest
