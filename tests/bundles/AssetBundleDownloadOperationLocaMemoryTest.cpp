#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "BundleManagerFixture.h"
#include "bundles/AssetBundleLoader.h"
#include "engine/content/Crc32.h"

namespace Corvane::AssetBundleManager::Testing {
namespace {

using Memory = AssetBundleDownloadOperationLocaMemory;
using Param = Memory::ThreadedFileLoadParam;

class InMemoryDownloadTest : public BundleManagerFixture {
protected:
    static int Running() { return AssetBundleDownloadOperation::s_downloadingAssetBundlesCount; }
    static size_t Reading() {
        return AssetBundleLoader::Exists() ? AssetBundleLoader::Instance()->PendingCount() : 0;
    }
};

TEST_F(InMemoryDownloadTest, ABundleReadIntoMemoryLoadsThroughTheSharedBuffer) {
    PackInMemoryBundles();
    AssetBundleManager& manager = Initialised();
    ASSERT_EQ(manager.LargestInMemoryAssetBundle(), static_cast<int64_t>(Packed("m2").size()));
    manager.LoadAssetBundle("m1", nullptr);
    EXPECT_EQ(CountLines("Loading Asset Bundle: m1 - inMemory: True"), 1);
    auto load = manager.LoadAssetAsync<TestPayload>("m1", "One");
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !load->IsProcessing(); }));
    ASSERT_NE(load->GetAsset(), nullptr);
    EXPECT_EQ(load->GetAsset()->value, 11);
    // The buffer has the largest in-memory size, although m1 is smaller.
    ASSERT_NE(Memory::SharedDataBuffer(), nullptr);
    EXPECT_EQ(Memory::SharedDataBuffer()->size(), Packed("m2").size());
    EXPECT_EQ(Running(), 0);
    EXPECT_EQ(Reading(), 0u);
}

TEST_F(InMemoryDownloadTest, TwoInMemoryDownloadsReadOneAfterTheOtherIntoOneBuffer) {
    PackInMemoryBundles();
    AssetBundleManager& manager = Initialised();
    std::mutex mutex;
    std::set<const void*> buffers;
    Memory::s_chunkReadHook = [&](Param& state, int64_t) {
        std::lock_guard<std::mutex> lock(mutex);
        buffers.insert(state.Data.get());
    };
    manager.LoadAssetBundle("m1", nullptr);
    manager.LoadAssetBundle("m2", nullptr);
    EXPECT_EQ(Running(), 1);
    int mostRunning = 0;
    ASSERT_TRUE(RunUntil([&] {
        mostRunning = std::max(mostRunning, Running());
        return manager.IsAssetBundleDownloadedAndLoaded("m1") && manager.IsAssetBundleDownloadedAndLoaded("m2");
    }));
    EXPECT_EQ(mostRunning, 1);
    EXPECT_EQ(buffers.size(), 1u);
    EXPECT_NE(manager.GetLoadedAssetBundle("m2")->AssetBundle, nullptr);
}

TEST_F(InMemoryDownloadTest, AnInMemoryDownloadWaitsUntilNothingElseDownloads) {
    PackInMemoryBundles();
    AssetBundleManager& manager = Initialised();
    manager.LoadAssetBundle("c", nullptr);
    manager.LoadAssetBundle("m1", nullptr);
    EXPECT_EQ(Running(), 1);
    bool readBesideLocal = false;
    ASSERT_TRUE(RunUntil([&] {
        if (Reading() > 0 && Downloading(manager, "c")) readBesideLocal = true;
        return !Downloading(manager, "c") && !Downloading(manager, "m1");
    }));
    EXPECT_FALSE(readBesideLocal);
    EXPECT_TRUE(manager.IsAssetBundleDownloadedAndLoaded("m1"));
}

TEST_F(InMemoryDownloadTest, ALocalDownloadStartsBesideARunningInMemoryOne) {
    PackInMemoryBundles();
    AssetBundleManager& manager = Initialised();
    manager.LoadAssetBundle("m1", nullptr);
    ASSERT_EQ(Running(), 1);
    // The in-memory read holds its slot at least until the next frame.
    manager.LoadAssetBundle("c", nullptr);
    EXPECT_EQ(Running(), 2);
    ASSERT_TRUE(RunUntil([&] { return Running() == 0; }));
    EXPECT_TRUE(manager.IsAssetBundleDownloadedAndLoaded("m1"));
    EXPECT_TRUE(manager.IsAssetBundleDownloadedAndLoaded("c"));
}

TEST_F(InMemoryDownloadTest, FailedReadsAreRecordedWithTheirReason) {
    struct Case {
        const char* what;
        std::function<void(AssetBundleManager&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"file longer than the buffer",
         [this](AssetBundleManager& m) {
             m.m_largestInMemoryAssetBundle = static_cast<int64_t>(Packed("m1").size()) - 1;
         },
         "larger than the in-memory buffer"},
        {"missing file", [this](AssetBundleManager&) { std::filesystem::remove(BundleFile("m1")); },
         "cannot be opened"},
        {"CRC mismatch", [](AssetBundleManager& m) { m.m_assetBundles[0].CRC ^= 1u; }, ""},
        {"damaged bytes",
         [this](AssetBundleManager&) {
             std::ofstream(BundleFile("m1"), std::ios::binary) << "not a bundle";
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackInMemoryBundles();
        AssetBundleManager& manager = Initialised();
        ASSERT_EQ(manager.m_assetBundles[0].AssetBundleName, "m1");
        c.spoil(manager);
        manager.LoadAssetBundle("m1", nullptr);
        ASSERT_TRUE(RunUntil([&] { return !Downloading(manager, "m1"); }));
        const std::string error = RecordedError(manager, "m1");
        EXPECT_EQ(error.rfind("Failed downloading bundle m1 from " + AssetBundleManager::GetLocalAssetBundleURL("m1") + ": ", 0), 0u)
            << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(Running(), 0);
        EXPECT_EQ(Reading(), 0u);
        // Another start of the run for the next case.
        app.reset();
        log.reset();
        AssetBundleManager::ResetInstance();
        Engine::AssetBundle::UnloadAllAssetBundles(false);
        Memory::ReleaseSharedDataBuffer();
    }
}

// The worker on its own, on this thread: chunks, stop requests and the
// paths that end without reading.
TEST_F(InMemoryDownloadTest, TheWorkerReadsInChunksAndEndsOnEveryPath) {
    constexpr int64_t MiB = Memory::READ_CHUNK_SIZE;
    struct Case {
        const char* what;
        int64_t fileSize;  // -1: no file
        int64_t bufferSize;
        bool stopAfterFirstChunk;
        std::vector<int64_t> offsets;
        bool fails;
    };
    const Case cases[] = {
        {"two and a half chunks", 2 * MiB + MiB / 2, 3 * MiB, false, {MiB, 2 * MiB, 2 * MiB + MiB / 2}, false},
        {"exactly the buffer", MiB, MiB, false, {MiB}, false},
        {"stop after the first chunk", 3 * MiB, 3 * MiB, true, {MiB}, true},
        {"empty file", 0, MiB, false, {}, false},
        {"longer than the buffer", MiB + 1, MiB, false, {}, true},
        {"missing file", -1, MiB, false, {}, true},
    };
    const std::filesystem::path file = m_root / "read.bin";
    std::filesystem::create_directories(m_root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Memory::ReleaseSharedDataBuffer();
        std::filesystem::remove(file);
        std::vector<char> bytes(static_cast<size_t>(std::max<int64_t>(c.fileSize, 0)));
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
        if (c.fileSize >= 0) std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

        std::vector<int64_t> offsets;
        Memory::s_chunkReadHook = [&](Param& state, int64_t offset) {
            offsets.push_back(offset);
            if (c.stopAfterFirstChunk) state.Kill = true;
        };
        auto state = std::make_shared<Param>(file.string(), c.bufferSize);
        Memory::LoadFileInThread(state);
        EXPECT_EQ(offsets, c.offsets);
        EXPECT_TRUE(state->Completed);
        EXPECT_TRUE(state->KillSwitchWaitHandle->IsSet());
        EXPECT_EQ(state->Error.empty(), !c.fails) << state->Error;
        if (!c.fails) {
            EXPECT_EQ(state->Length, c.fileSize);
            ASSERT_NE(state->Data, nullptr);
            EXPECT_EQ(static_cast<int64_t>(state->Data->size()), c.bufferSize);
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), state->Data->begin(),
                                   [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
        }
        // Nothing is written past the end of the buffer, and it is never resized.
        if (state->Data) {
            EXPECT_EQ(static_cast<int64_t>(state->Data->size()), c.bufferSize);
        }
    }
}

TEST_F(InMemoryDownloadTest, TeardownStopsARunningWorkerAndWaitsForIt) {
    PackInMemoryBundles();
    AssetBundleManager& manager = Initialised();
    // The worker holds on in its first chunk until it is asked to stop.
    std::atomic<bool> inChunk{false};
    std::shared_ptr<ManualResetEvent> ended;
    std::mutex mutex;
    Memory::s_chunkReadHook = [&](Param& state, int64_t) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ended = state.KillSwitchWaitHandle;
        }
        inChunk = true;
        while (!state.Kill) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    manager.LoadAssetBundle("m2", nullptr);
    ASSERT_TRUE(RunUntil([&] { return inChunk.load() && Reading() == 1; }));
    app.reset();
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_NE(ended, nullptr);
    EXPECT_TRUE(ended->IsSet());
    // The download's frame went with the application; its slot came back.
    EXPECT_EQ(Running(), 0);
}

TEST_F(InMemoryDownloadTest, TeardownWithNoWorkerReturnsAtOnce) {
    PackInMemoryBundles();
    Initialised();
    ASSERT_NE(AssetBundleLoader::Instance(), nullptr);
    const auto start = std::chrono::steady_clock::now();
    app.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(InMemoryDownloadTest, ACallbackThatThrowsStillEndsTheDownloadAndGivesItsSlotBack) {
    PackInMemoryBundles();
    Initialised();
    for (const bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory ? "in memory" : "local file");
        const std::string name = inMemory ? "m1" : "c";
        auto operation = AssetBundleDownloadOperation::Create(name, AssetBundleManager::GetLocalAssetBundleURL(name),
                                                              {}, 0, true, inMemory);
        int calls = 0;
        operation->Callback = [&](const std::string&, AssetBundleDownloadOperation&) {
            ++calls;
            throw std::runtime_error("the callback failed");
        };
        operation->StartOperation();
        ASSERT_TRUE(RunUntil([&] { return !operation->IsProcessing(); }));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Running(), 0);
        ASSERT_NE(operation->AssetBundle(), nullptr);
        operation->AssetBundle()->Unload(true);
    }
}

}  // namespace
}  // namespace Corvane::AssetBundleManager::Testing
