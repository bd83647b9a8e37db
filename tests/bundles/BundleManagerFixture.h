#pragma once
// A running application over bundles packed by the game's packer into a
// streaming-assets folder of the test's own, with every console and engine
// log line captured.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bundles/AssetBundleDownloadOperationLocaMemory.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/BundlesContentTypes.h"
#include "core/Console.h"
#include "core/CoreContentTypes.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/ContentType.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "support/TestFolder.h"
#include "tools/bundles/BundlePacker.h"

namespace Corvane::AssetBundleManager::Testing {

struct TestPayload : Engine::DataAsset {
    int value = 0;
};

class BundleManagerFixture : public ::testing::Test {
protected:
    BundleManagerFixture() {
        Engine::RegisterEngineContentTypes();
        Core::RegisterContentTypes();
        RegisterContentTypes();
        Engine::ContentType<TestPayload>("Vitrel.Tests.TestPayload").Field("value", &TestPayload::value);
        m_root = Vitrel::Tests::TestFolder("vitrel-bundles");
        std::filesystem::remove_all(m_root);
        AssetBundleDownloadOperationLocaMemory::ReleaseSharedDataBuffer();
        m_previousSink = Core::Console::SetSink([this](Core::ConsoleSeverity, const std::string& line) {
            lines.push_back(line);
        });
    }
    ~BundleManagerFixture() override {
        app.reset();
        AssetBundleDownloadOperationLocaMemory::s_chunkReadHook = nullptr;
        AssetBundleDownloadOperationLocaMemory::ReleaseSharedDataBuffer();
        log.reset();
        AssetBundleManager::ResetInstance();
        Engine::AssetBundleRequest::WaitForAll();
        Engine::AssetBundle::UnloadAllAssetBundles(false);
        Core::Console::SetSink(std::move(m_previousSink));
        setenv("VITREL_CONTENT_DIR", (std::string(VITREL_TEST_SOURCE_DIR) + "/content").c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = m_root / "content" / "Bundles" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::vector<uint8_t> Packed(const std::string& name) const {
        for (const auto& output : m_outputs)
            if (output.name == name) return output.bytes;
        return {};
    }

    // Packs content/Bundles/bundles.json into the test's streaming-assets
    // folder and starts the application over it.
    void PackAndStart() {
        std::string error;
        ASSERT_TRUE(VitrelTools::PackBundles(m_root / "content" / "Bundles" / "bundles.json", m_outputs, error))
            << error;
        ASSERT_TRUE(VitrelTools::WriteOutputs(m_root / "content" / "StreamingAssets" / "AssetBundles", m_outputs, error))
            << error;
        setenv("VITREL_CONTENT_DIR", (m_root / "content").c_str(), 1);
        app.emplace();
        Engine::ContentScenes::Attach(*app);
        log.emplace();
    }

    // The game's own packed bundles.
    void StartOverShippedBundles() {
        app.emplace();
        Engine::ContentScenes::Attach(*app);
        log.emplace();
    }

    // Three content bundles: "a" and "b" both depend on "shared" (their
    // entries refer to its Leaf), and "c" stands alone.
    void PackTheUsualBundles() {
        Write("assetbundlemanager/.keep", "");
        Write("a/Top.json", R"({"$type": "Vitrel.Tests.TestPayload", "value": 1, "leaf": {"$ref": "Leaf"}})");
        Write("b/Other.json", R"({"$type": "Vitrel.Tests.TestPayload", "value": 2, "leaf": {"$ref": "Leaf"}})");
        Write("shared/Leaf.json", R"({"$type": "Vitrel.Tests.TestPayload", "value": 7})");
        Write("c/Alone.json", R"({"$type": "Vitrel.Tests.TestPayload", "value": 3})");
        PackBundleList(R"({"name": "a", "sources": ["a"], "distribution": "Both"},
                          {"name": "b", "sources": ["b"], "distribution": "Remote"},
                          {"name": "shared", "sources": ["shared"], "distribution": "None"},
                          {"name": "c", "sources": ["c"]})");
    }

    // Two bundles read into memory ("m1" with its CRC checked, "m2" twice
    // as large, which sets the shared buffer's size) and "c" opened from its
    // file.
    void PackInMemoryBundles() {
        Write("assetbundlemanager/.keep", "");
        Write("m1/One.json", R"({"$type": "Vitrel.Tests.TestPayload", "value": 11})");
        Write("m2/Two.json", R"({"$type": "Vitrel.Tests.TestPayload", "value": 12})");
        Write("m2/Padding.json", R"({"$type": "Vitrel.Tests.TestPayload", "value": 0, "padding": ")" +
                                     std::string(4096, 'x') + R"("})");
        Write("c/Alone.json", R"({"$type": "Vitrel.Tests.TestPayload", "value": 3})");
        PackBundleList(R"({"name": "m1", "sources": ["m1"], "distribution": "Remote", "loadInMemory": true},
                          {"name": "m2", "sources": ["m2"], "loadInMemory": true},
                          {"name": "c", "sources": ["c"]})");
    }

    // Packs the manager bundle and the entries given, then starts.
    void PackBundleList(const std::string& entries) {
        Write("bundles.json", R"({"platform": "android", "managerBundle": "assetbundlemanager",
            "managerDefinition": "assetbundlemanager-def",
            "bundles": [{"name": "assetbundlemanager", "sources": ["assetbundlemanager"]},)" +
                                  entries + "]}");
        PackAndStart();
    }
    std::filesystem::path BundleFile(const std::string& name) const {
        return m_root / "content" / "StreamingAssets" / "AssetBundles" / name;
    }
    // Running or waiting at the gate.
    static bool Downloading(const AssetBundleManager& manager, const std::string& name) {
        return manager.IsAssetBundleLoadingOrLoaded(name) && !manager.IsAssetBundleDownloadedAndLoaded(name);
    }
    static std::string RecordedError(AssetBundleManager& manager, const std::string& name) {
        std::string error;
        manager.GetLoadedAssetBundle(name, error);
        return error;
    }

    template <typename Predicate>
    bool RunUntil(Predicate done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            app->RunFrames(1, 0.02);
            std::this_thread::yield();
        }
        return done();
    }
    AssetBundleManager& Initialised() {
        auto task = AssetBundleManager::Initialise(nullptr, "");
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.Result());
        return *AssetBundleManager::Instance();
    }

    int CountLines(const std::string& text) const {
        int count = 0;
        for (const auto& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
        size_t at = 0;
        while (log && (at = log->Text().find(text, at)) != std::string::npos) {
            ++count;
            at += text.size();
        }
        return count;
    }

    std::optional<Engine::Application> app;
    std::optional<Engine::ScopedLogCapture> log;
    std::vector<std::string> lines;
    std::filesystem::path m_root;

private:
    std::vector<VitrelTools::PackedOutput> m_outputs;
    Core::Console::Sink m_previousSink;
};

}  // namespace Corvane::AssetBundleManager::Testing
