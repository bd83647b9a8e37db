/*
 * Checks the manager over bundles on disk: initialisation, URL resolution, reference counts,
 * dependencies, recorded errors and the limit on parallel downloads. A test packs bundles or
 * starts over the shipped ones, brings the manager up and then asks for bundles. Load calls return
 * at once and the work advances while RunUntil runs frames, so results are read only after such a
 * wait, whereas a last unload takes effect within the call. The download count is static and
 * outlives a manager, which is why tests check that it returns to zero.
 */
#include "BundleManagerFixture.h"

#include "engine/content/Crc32.h"

namespace Corvane::AssetBundleManager::Testing {
namespace {

using Method = AssetBundleManager::BundleDistributionMethod;

class AssetBundleManagerTest : public BundleManagerFixture {};

// With no remote source in play, the remote and local manifest are one and the same object, which
// is how later tests can expect local URLs.
TEST_F(AssetBundleManagerTest, InitialisesLocallyFromTheDefinitionAndTheManagerBundle) {
    PackTheUsualBundles();
    AssetBundleManager& manager = Initialised();
    EXPECT_EQ(CountLines("AssetBundleManager initialised."), 1);
    EXPECT_EQ(CountLines("AssetBundleManager definition: Hash("), 1);
    EXPECT_TRUE(manager.m_remoteURLIsLocal);
    EXPECT_EQ(manager.m_platformName, "android");
    ASSERT_NE(manager.Manifest(), nullptr);
    EXPECT_EQ(manager.Manifest(), manager.LocalManifest());
    EXPECT_NE(manager.ManagerBundle, nullptr);
    // The packer wrote every other bundle with its CRC and distribution.
    ASSERT_EQ(manager.m_assetBundles.size(), 4u);
    EXPECT_EQ(manager.m_assetBundles[1].AssetBundleName, "b");
    EXPECT_EQ(manager.m_assetBundles[1].CRC, Engine::Crc32(Packed("b")));
    EXPECT_EQ(manager.m_assetBundles[1].DistributionMethod(), Method::Remote);
    // The manifest's CRC is that of the bundle named after the platform.
    EXPECT_EQ(manager.ManifestCRC(), Engine::Crc32(Packed("android")));

    // A second Initialise answers at once.
    auto again = AssetBundleManager::Initialise(nullptr, "");
    // Read without running a frame in between, so the task has to come back already completed.
    EXPECT_TRUE(again.IsCompleted() && again.Result());
}

TEST_F(AssetBundleManagerTest, InitialisesOverTheShippedBundlesAndOpensALogoBundle) {
    StartOverShippedBundles();
    AssetBundleManager& manager = Initialised();
    EXPECT_EQ(CountLines("AssetBundleManager initialised."), 1);
    EXPECT_EQ(manager.Manifest(), manager.LocalManifest());
    EXPECT_TRUE(manager.IsAssetBundleValid("audiobundle"));
    // The manager's own bundle is not one that can be asked for by name.
    EXPECT_FALSE(manager.IsAssetBundleValid("assetbundlemanager"));
    // Just the address of this variable is used, to tell who holds the bundle; load and unload
    // pass the same one.
    int scope = 0;
    manager.LoadAssetBundle("logos.lumora", &scope);
    ASSERT_TRUE(RunUntil([&] { return manager.GetLoadedAssetBundle("logos.lumora") != nullptr; }));
    ASSERT_NE(manager.GetLoadedAssetBundle("logos.lumora")->AssetBundle, nullptr);
    EXPECT_TRUE(manager.GetLoadedAssetBundle("logos.lumora")->AssetBundle->Contains("LumoraLogo"));
    manager.UnloadAssetBundle("logos.lumora", &scope);
}

TEST_F(AssetBundleManagerTest, ResolvesEachDistributionMethod) {
    PackTheUsualBundles();
    AssetBundleManager& manager = Initialised();
    struct Case {
        std::string name;
        uint32_t crc;
    };
    // A CRC of 0 stands for no check. "b" and "shared" resolve to a local file but keep the CRC of
    // their list entry, so the file is still compared with it.
    const Case cases[] = {
        {"a", 0},                                   // Both, same manifest: local, no check
        {"b", Engine::Crc32(Packed("b"))},          // Remote: local here, its own CRC
        {"shared", Engine::Crc32(Packed("shared"))},  // None resolves like Remote
        {"c", 0},                                   // Embedded
        {"unlisted", 0},                            // not in the list: local, no check
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outputs start with values opposite to the expected ones, so a call that leaves one
        // of them unset fails the test.
        uint32_t crc = 99;
        bool isLocal = false, inMemory = true;
        std::string url = manager.GetAssetBundleURL(c.name, manager.Manifest()->GetAssetBundleHash(c.name), crc,
                                                    isLocal, inMemory);
        EXPECT_EQ(url, AssetBundleManager::GetLocalAssetBundleURL(c.name));
        EXPECT_EQ(crc, c.crc);
        EXPECT_TRUE(isLocal);
        EXPECT_FALSE(inMemory);
    }
    // A remote format takes platform, hash, name and CRC as {0} to {3}.
    manager.m_remoteURLIsLocal = false;
    manager.m_remoteURLFormat = "https://cdn.test/{0}/{1}/{2}?crc={3}";
    uint32_t crc = 0;
    bool isLocal = true, inMemory = true;
    const Engine::Hash128 hash = manager.Manifest()->GetAssetBundleHash("b");
    EXPECT_EQ(manager.GetAssetBundleURL("b", hash, crc, isLocal, inMemory),
              "https://cdn.test/android/" + hash.ToString() + "/b?crc=" + std::to_string(Engine::Crc32(Packed("b"))));
    EXPECT_FALSE(isLocal);
    EXPECT_EQ(hash.ToString().size(), 32u);
}

TEST_F(AssetBundleManagerTest, CountsReferencesOfRequestsMadeWhileDownloading) {
    PackTheUsualBundles();
    AssetBundleManager& manager = Initialised();
    // Left without values, because the three distinct addresses are all that is needed.
    int scopes[3];
    for (int& scope : scopes) manager.LoadAssetBundle("c", &scope);
    // One line for three calls: the second and third join the download that the first began.
    EXPECT_EQ(CountLines("Loading Asset Bundle: c - inMemory: False"), 1);
    // Unloading while it downloads changes nothing.
    manager.UnloadAssetBundle("c", &scopes[0]);
    ASSERT_TRUE(RunUntil([&] { return manager.IsAssetBundleDownloadedAndLoaded("c"); }));
    ASSERT_NE(manager.GetLoadedAssetBundle("c"), nullptr);
    // Still 3 although the first scope has tried to unload, so that scope can release its
    // reference properly further down.
    EXPECT_EQ(manager.GetLoadedAssetBundle("c")->ReferencedCount, 3);
    EXPECT_EQ(CountLines("Asset bundle (c) has been loaded successfully."), 1);

    auto load = manager.LoadAssetAsync<TestPayload>("c", "Alone");
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !load->IsProcessing(); }));
    ASSERT_NE(load->GetAsset(), nullptr);
    EXPECT_EQ(load->GetAsset()->value, 3);

    // The count goes from 3 to 2 to 1 and the bundle stays open; the third release brings it to 0
    // and closes it.
    manager.UnloadAssetBundle("c", &scopes[0]);
    manager.UnloadAssetBundle("c", &scopes[1]);
    EXPECT_EQ(CountLines("Asset bundle (c) has been unloaded successfully."), 0);
    manager.UnloadAssetBundle("c", &scopes[2]);
    EXPECT_EQ(CountLines("Asset bundle (c) has been unloaded successfully."), 1);
    EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded("c"));
    // The engine's own list of open bundles has to be free of it too, not just the manager's
    // records.
    EXPECT_EQ(Engine::AssetBundle::Find("c"), nullptr);
}

TEST_F(AssetBundleManagerTest, ASharedDependencyStaysUntilBothUsersReleaseIt) {
    PackTheUsualBundles();
    AssetBundleManager& manager = Initialised();
    int first = 0, second = 0;
    manager.LoadAssetBundle("a", &first);
    manager.LoadAssetBundle("b", &second);
    ASSERT_TRUE(RunUntil([&] { return manager.GetLoadedAssetBundle("a") && manager.GetLoadedAssetBundle("b"); }));
    // One reference through "a" and one through "b"; the test itself does not ask for "shared".
    EXPECT_EQ(manager.GetLoadedAssetBundle("shared")->ReferencedCount, 2);

    // Closes "a", whose only reference this was, and takes "shared" from 2 to 1.
    manager.UnloadAssetBundle("a", &first);
    EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded("a"));
    ASSERT_TRUE(manager.IsAssetBundleDownloadedAndLoaded("shared"));
    // Loading an asset shows that "shared" is still usable and not merely still recorded.
    auto leaf = manager.LoadAssetAsync<TestPayload>("shared", "Leaf");
    ASSERT_TRUE(RunUntil([&] { return !leaf->IsProcessing(); }));
    ASSERT_NE(leaf->GetAsset(), nullptr);
    EXPECT_EQ(leaf->GetAsset()->value, 7);

    manager.UnloadAssetBundle("b", &second);
    // The release of "b" took the last reference, so the dependency closed within the same call.
    EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded("shared"));
    EXPECT_EQ(CountLines("Asset bundle (shared) has been unloaded successfully."), 1);
}

TEST_F(AssetBundleManagerTest, AnAssetOfABundleNeverAskedForIsRefused) {
    PackTheUsualBundles();
    AssetBundleManager& manager = Initialised();
    // Refused at once with null and a log line. Had the bundle been asked for, even if still
    // downloading, an operation would have come back.
    EXPECT_EQ(manager.LoadAssetAsync<TestPayload>("c", "Alone"), nullptr);
    EXPECT_EQ(CountLines("Cannot load Alone from c bundle! Bundle has not been loaded yet!"), 1);
}

TEST_F(AssetBundleManagerTest, BundlesThatCannotBeOpenedAreRecordedAsFailedAndTheirLoadsEndWithNone) {
    PackTheUsualBundles();
    AssetBundleManager& manager = Initialised();
    // A CRC that does not match, and a bundle with no file.
    manager.m_assetBundles[1].CRC ^= 1u;
    for (const std::string name : {"b", "ghost"}) {
        SCOPED_TRACE(name);
        manager.LoadAssetBundle(name, nullptr);
        // "b" takes its dependency too.
        ASSERT_TRUE(RunUntil([&] { return !Downloading(manager, name) && !Downloading(manager, "shared"); }));
        const std::string error = RecordedError(manager, name);
        // rfind with position 0 can match at the start alone, so this tests for a prefix; what
        // follows the URL is the reason.
        EXPECT_EQ(error.rfind("Failed downloading bundle " + name + " from " +
                                  AssetBundleManager::GetLocalAssetBundleURL(name) + ": ",
                              0),
                  0u)
            << error;
        EXPECT_GT(error.size(), std::string("Failed downloading bundle  from : ").size() + name.size());
        EXPECT_FALSE(manager.IsAssetBundleDownloadedAndLoaded(name));
        auto load = manager.LoadAssetAsync<TestPayload>(name, "Other");
        // Refused: a failed bundle is neither loading nor loaded.
        EXPECT_EQ(load, nullptr);
        // Needed even after a failure: the failed "b" still holds "shared" until it is unloaded.
        manager.UnloadAssetBundle(name, nullptr);
    }
    // The dependency "b" took is released with it.
    EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded("shared"));
}

TEST_F(AssetBundleManagerTest, AnAssetLoadWaitingOnABundleThatFailsLogsItsErrorAndEndsWithNone) {
    PackTheUsualBundles();
    AssetBundleManager& manager = Initialised();
    // Removed once the manager is up, so initialisation is unaffected and the load of "c" is what
    // fails.
    std::filesystem::remove(BundleFile("c"));
    manager.LoadAssetBundle("c", nullptr);
    auto load = manager.LoadAssetAsync<TestPayload>("c", "Alone");
    // An operation is given because "c" is still downloading at this point; the failure shows
    // itself later, as a null asset.
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !load->IsProcessing(); }));
    EXPECT_EQ(load->GetAsset(), nullptr);
    EXPECT_EQ(CountLines("Failed downloading bundle c from "), 1);
}

TEST_F(AssetBundleManagerTest, ASecondFailureOfOneBundleKeepsTheFirstError) {
    PackTheUsualBundles();
    AssetBundleManager& manager = Initialised();
    // The first failure: there is no file to open.
    std::filesystem::remove(BundleFile("c"));
    manager.LoadAssetBundle("c", nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Downloading(manager, "c"); }));
    const std::string first = RecordedError(manager, "c");
    ASSERT_FALSE(first.empty());
    // The second request fails with another reason; the first one stays.
    std::ofstream(BundleFile("c"), std::ios::binary) << "not a bundle";
    // Asked again without an unload in between: a bundle with a recorded error can still start a
    // new download.
    manager.LoadAssetBundle("c", nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Downloading(manager, "c"); }));
    EXPECT_EQ(RecordedError(manager, "c"), first);
    // Both failed downloads gave their slot back.
    EXPECT_EQ(AssetBundleDownloadOperation::s_downloadingAssetBundlesCount, 0);
}

TEST_F(AssetBundleManagerTest, ADownloadThatEndsAfterTheManagerHasGoneTouchesNothing) {
    PackTheUsualBundles();
    // A weak pointer, so that the test can see the manager destroyed without keeping it alive
    // itself.
    std::weak_ptr<AssetBundleManager> gone;
    {
        AssetBundleManager& manager = Initialised();
        manager.LoadAssetBundle("c", nullptr);
        // Makes sure the download is still running when the manager goes; otherwise the test would
        // show nothing.
        ASSERT_TRUE(Downloading(manager, "c"));
        gone = AssetBundleManager::Instance();
        // The manager bundle holds the manager asset too.
        manager.ManagerBundle->Unload(true);
        manager.ManagerBundle.reset();
    }
    AssetBundleManager::ResetInstance();
    // The running download must not own the manager, or it would still be alive here.
    ASSERT_TRUE(gone.expired());
    // The count is static and can be read with no manager left. Its return to zero shows that the
    // orphaned download ran to its end.
    ASSERT_TRUE(RunUntil([] { return AssetBundleDownloadOperation::s_downloadingAssetBundlesCount == 0; }));
}

TEST_F(AssetBundleManagerTest, AtMostThreeDownloadsRunAtOnce) {
    PackTheUsualBundles();
    AssetBundleManager& manager = Initialised();
    // The count is shared by the whole process, so a slot still held from elsewhere would spoil
    // the numbers below.
    ASSERT_EQ(AssetBundleDownloadOperation::s_downloadingAssetBundlesCount, 0);
    // "ghost" has no file and fails, so a failing download takes part in the queue like the
    // others.
    for (const char* name : {"a", "b", "c", "ghost"}) manager.LoadAssetBundleInternal(name, false, nullptr);
    EXPECT_EQ(AssetBundleDownloadOperation::s_downloadingAssetBundlesCount, 3);
    // Three file reads began; the fourth waits at the gate.
    EXPECT_EQ(Engine::AssetBundleRequest::pendingCount(), 3u);
    // Every one of the four must end before the count is back to zero: the
    // fourth starts only when one of the first three gives its slot back.
    size_t mostReads = 0;
    int mostRunning = 0;
    // The condition also samples both counts each time it is evaluated, so a peak is caught while
    // the fourth download takes over a slot. It ends the wait once none of the four is
    // downloading.
    ASSERT_TRUE(RunUntil([&] {
        mostReads = std::max(mostReads, Engine::AssetBundleRequest::pendingCount());
        mostRunning = std::max(mostRunning, AssetBundleDownloadOperation::s_downloadingAssetBundlesCount);
        for (const char* name : {"a", "b", "c", "ghost"})
            if (Downloading(manager, name)) return false;
        return true;
    }));
    EXPECT_EQ(mostReads, 3u);
    EXPECT_EQ(mostRunning, 3);
    EXPECT_EQ(AssetBundleDownloadOperation::s_downloadingAssetBundlesCount, 0);
}

TEST_F(AssetBundleManagerTest, AMissingDefinitionIsLoggedAndTheManagerOpensUnchecked) {
    PackTheUsualBundles();
    // Without the definition there is no hash or CRC to hold the manager bundle against; that is
    // logged and does not stop initialisation.
    std::filesystem::remove(m_root / "content" / "StreamingAssets" / "AssetBundles" / "assetbundlemanager-def");
    Initialised();
    EXPECT_EQ(CountLines("Failed to load AssetBundleManager definition from :"), 1);
    EXPECT_EQ(CountLines("AssetBundleManager initialised."), 1);
}

TEST_F(AssetBundleManagerTest, AMissingManagerBundleFailsInitialise) {
    PackTheUsualBundles();
    std::filesystem::remove(m_root / "content" / "StreamingAssets" / "AssetBundles" / "assetbundlemanager");
    // Called directly, since a result of false is wanted here. The null definition and empty
    // address leave the local files as the source.
    auto task = AssetBundleManager::Initialise(nullptr, "");
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_FALSE(task.Result());
    // A failed initialisation leaves no half-built instance behind.
    EXPECT_EQ(AssetBundleManager::Instance(), nullptr);
    // The download's own reason follows the URL.
    EXPECT_EQ(CountLines("Failed to load AssetBundleManager from :" +
                         AssetBundleManager::GetLocalAssetBundleURL("assetbundlemanager") + "\n"),
              1);
}

}  // namespace
}  // namespace Corvane::AssetBundleManager::Testing
