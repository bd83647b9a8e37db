/*
 * Runs the bundle manager against a local HTTP server and checks what is fetched, cached, recorded
 * as failed and counted. InitialisedOverTheServer packs the bundles, copies their bytes into
 * m_served and hands the manager a URL format that points at the server. The handler then picks
 * its answer by bundle name and counts the request. Tests change an answer with SetAnswer and read
 * counts with Requests, both under the mutex the handler takes on the server's own threads.
 * m_served is filled without that lock, so it has to be complete before Initialise sends the first
 * request.
 */
#include <atomic>
#include <map>
#include <mutex>

#include "BundleManagerFixture.h"
#include "engine/content/Caching.h"
#include "engine/content/Crc32.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/storage/Storage.h"
#include "support/LocalHttpServer.h"

namespace Corvane::AssetBundleManager::Testing {
namespace {

// The usual bundles served by a local HTTP server as
// /<platform>/<hash>/<name>?crc=<crc>; what a name answers can be changed.
class WebDownloadTest : public BundleManagerFixture {
protected:
    // Bundle is what a name gets while m_answers has no entry for it. NotFound fails at the HTTP
    // level. Garbage arrives as a successful response whose body is no bundle, so it can fail only
    // when the bytes are opened.
    enum class Answer { Bundle, NotFound, Garbage };

    void SetUp() override {
        Engine::Storage::SetDataFolderOverride(m_root / "data");
        // The pattern wants exactly 32 lower-case hex digits and a name of lower-case letters and
        // dots; another path misses this handler and is not counted. The query takes no part in
        // the match, and the hash is not looked at, so a bundle's bytes come back under whatever
        // hash is asked for.
        m_http.Server().Get(R"(/android/([0-9a-f]{32})/([a-z.]+))", [this](const httplib::Request& request,
                                                                          httplib::Response& response) {
            const std::string name = request.matches[2];
            std::lock_guard<std::mutex> lock(m_mutex);
            // Counted before the answer is chosen, so a request that ends in a 404 counts as well.
            ++m_requests[name];
            const auto answer = m_answers.count(name) ? m_answers[name] : Answer::Bundle;
            if (answer == Answer::NotFound) {
                response.status = 404;
                return;
            }
            // A name that was not packed gets an empty body here, not a 404.
            const std::vector<uint8_t>& bytes = m_served[name];
            response.set_content(answer == Answer::Garbage ? std::string("<html>captive portal</html>")
                                                           : std::string(bytes.begin(), bytes.end()),
                                 "application/octet-stream");
        });
        // A connection is closed after one request, so no idle connection keeps a server thread
        // occupied.
        m_http.Server().set_keep_alive_max_count(1);
        m_http.Start();
    }
    void TearDown() override {
        // The web system was built on the app and may still be talking to the server, so it goes
        // while both exist. The empty override then undoes the one from SetUp.
        web.reset();
        m_http.Stop();
        Engine::Storage::SetDataFolderOverride({});
    }

    // Packs, starts with a web request system and initialises with the
    // server as the remote address.
    // With `remoteManager`, the manager bundle comes from the server too,
    // named by a definition whose hash differs from the local one.
    AssetBundleManager& InitialisedOverTheServer(bool remoteManager = false) {
        PackTheUsualBundles();
        for (const char* name : {"android", "a", "b", "shared", "c", "assetbundlemanager"})
            m_served[name] = Packed(name);
        // Has to exist before Initialise: with `remoteManager` the initialisation itself already
        // downloads.
        web.emplace(*app);
        std::shared_ptr<AssetBundleManager::ManagerDefinition> definition;
        if (remoteManager) {
            definition = std::make_shared<AssetBundleManager::ManagerDefinition>();
            // An invented hash, but 32 hex digits long so that the server's route matches it. The
            // CRC below is real, taken from the very bytes the server will send.
            definition->m_hash = "0123456789abcdef0123456789abcdef";
            definition->URL = m_http.Url("/android/" + definition->m_hash + "/assetbundlemanager");
            definition->CRC = Engine::Crc32(Packed("assetbundlemanager"));
        }
        auto task = AssetBundleManager::Initialise(definition, m_http.Url("/{0}/{1}/{2}?crc={3}"));
        // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that
        // returns void.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.Result());
        return *AssetBundleManager::Instance();
    }
    void SetAnswer(const std::string& name, Answer answer) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers[name] = answer;
    }
    // A name that was not requested yields 0, since the map creates a zero entry for it; the check
    // that "a" was read locally relies on this.
    int Requests(const std::string& name) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests[name];
    }

    // Optional so that it can start after packing and end in TearDown before the server stops.
    std::optional<Engine::WebRequestSystem> web;

private:
    // Declared first and so destroyed last, after the mutex and maps its handler uses through
    // `this`. The Stop in TearDown is what ensures that no handler runs by then.
    Vitrel::Tests::LocalHttpServer m_http;
    std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::map<std::string, int> m_requests;
    std::map<std::string, std::vector<uint8_t>> m_served;
};

TEST_F(WebDownloadTest, RemoteBundlesAndTheirManifestComeFromTheServerAndTheCache) {
    AssetBundleManager& manager = InitialisedOverTheServer(true);
    EXPECT_FALSE(manager.m_remoteURLIsLocal);
    EXPECT_EQ(Requests("assetbundlemanager"), 1);
    // The platform manifest is itself a bundle, named after the platform.
    EXPECT_EQ(Requests("android"), 1);
    // A remote manifest of its own, beside the local one.
    EXPECT_NE(manager.Manifest(), manager.LocalManifest());
    ASSERT_NE(manager.Manifest(), nullptr);

    int scope = 0;
    manager.LoadAssetBundle("b", &scope);  // Remote, with "shared" (None) from the server too
    // Asked for while "b" may still be downloading; the operation stays in processing until the
    // bundle and the asset are there.
    auto load = manager.LoadAssetAsync<TestPayload>("b", "Other");
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !load->IsProcessing(); }));
    ASSERT_NE(load->GetAsset(), nullptr);
    EXPECT_EQ(load->GetAsset()->value, 2);
    EXPECT_EQ(Requests("b"), 1);
    EXPECT_EQ(Requests("shared"), 1);
    EXPECT_TRUE(Engine::Caching::IsVersionCached("b", manager.Manifest()->GetAssetBundleHash("b")));

    // Loaded again, the cached version answers without the network.
    manager.UnloadAssetBundle("b", &scope);
    // Without this check the second load could be served by the bundle still in memory and would
    // prove nothing about the cache.
    ASSERT_FALSE(manager.IsAssetBundleLoadingOrLoaded("b"));
    manager.LoadAssetBundle("b", &scope);
    ASSERT_TRUE(RunUntil([&] { return manager.GetLoadedAssetBundle("b") != nullptr; }));
    EXPECT_NE(manager.GetLoadedAssetBundle("b")->AssetBundle, nullptr);
    EXPECT_EQ(Requests("b"), 1);
    // "a" (Both) has the same hash in both manifests: read locally.
    manager.LoadAssetBundle("a", &scope);
    ASSERT_TRUE(RunUntil([&] { return manager.GetLoadedAssetBundle("a") != nullptr; }));
    EXPECT_EQ(Requests("a"), 0);
}

TEST_F(WebDownloadTest, FailedDownloadsAreRecordedWithTheirReason) {
    struct Case {
        const char* what;
        Answer answer;
        const char* reason;
    };
    // The order matters: the reason of the first case is expected again after the second.
    const Case cases[] = {
        {"HTTP error status", Answer::NotFound, "HTTP status 404"},
        {"bytes that are not a bundle", Answer::Garbage, "does not open"},
    };
    AssetBundleManager& manager = InitialisedOverTheServer();
    const std::string url = manager.GetRemoteAssetBundleURL("b", manager.Manifest()->GetAssetBundleHash("b"),
                                                           manager.m_assetBundles[1].CRC);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The URL above took its CRC by position, so the position is confirmed to be "b".
        ASSERT_EQ(manager.m_assetBundles[1].AssetBundleName, "b");
        // Each case spoils the answer of a bundle of its own name.
        SetAnswer("b", c.answer);
        manager.LoadAssetBundle("b", nullptr);
        // "shared" is awaited too, because loading "b" also takes its dependency, and that
        // download succeeds.
        ASSERT_TRUE(RunUntil([&] { return !Downloading(manager, "b") && !Downloading(manager, "shared"); }));
        const std::string error = RecordedError(manager, "b");
        // Works by address because `c` is a reference into the array; a copy would never equal the
        // first element.
        if (&c == &cases[0]) {
            EXPECT_EQ(error.rfind("Failed downloading bundle b from " + url + ": ", 0), 0u) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        } else {
            // A second failure keeps the first error.
            EXPECT_NE(error.find(cases[0].reason), std::string::npos) << error;
        }
        // Neither a 404 nor unreadable bytes may leave a cache entry, or a later load would take
        // it for a good version.
        EXPECT_FALSE(Engine::Caching::IsVersionCached("b", manager.Manifest()->GetAssetBundleHash("b")));
        EXPECT_EQ(AssetBundleDownloadOperation::s_downloadingAssetBundlesCount, 0);
        manager.UnloadAssetBundle("b", nullptr);
    }
    // One request per case: the second load went to the server again and was not answered from a
    // cache.
    EXPECT_EQ(Requests("b"), 2);
    EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded("shared"));
}

TEST_F(WebDownloadTest, AServerThatCannotBeReachedIsRecorded) {
    AssetBundleManager& manager = InitialisedOverTheServer();
    Vitrel::Tests::RefusingPort refusing;
    manager.m_remoteURLFormat = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/{0}/{1}/{2}";
    manager.LoadAssetBundleInternal("b", false, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Downloading(manager, "b"); }));
    // Only the start is compared, since the port is known at run time and the reason after the URL
    // is left open.
    EXPECT_EQ(RecordedError(manager, "b").rfind("Failed downloading bundle b from http://127.0.0.1:", 0), 0u)
        << RecordedError(manager, "b");
}

TEST_F(WebDownloadTest, APrefetchFillsTheCacheAndKeepsNoBundle) {
    AssetBundleManager& manager = InitialisedOverTheServer();
    const Engine::Hash128 hash = manager.Manifest()->GetAssetBundleHash("b");
    // Checked first, so that the positive answer after the prefetch means something.
    EXPECT_FALSE(manager.IsAssetBundleCached("b"));
    // The second argument makes this a prefetch: the bytes go to the cache, and no bundle stays
    // open or referenced.
    manager.LoadAssetBundleInternal("b", true, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Downloading(manager, "b"); }));
    EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded("b"));
    EXPECT_EQ(RecordedError(manager, "b"), "");
    EXPECT_EQ(Engine::AssetBundle::Find("b"), nullptr);
    EXPECT_TRUE(Engine::Caching::IsVersionCached("b", hash));
    EXPECT_TRUE(manager.IsAssetBundleCached("b"));
    // Local bundles count as cached; names the manifest does not list do not.
    EXPECT_TRUE(manager.IsAssetBundleCached("c"));
    EXPECT_FALSE(manager.IsAssetBundleCached("ghost"));

    // A prefetch that a real load joins while it runs ends loaded.
    manager.LoadAssetBundleInternal("shared", true, nullptr);
    manager.LoadAssetBundleInternal("shared", false, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Downloading(manager, "shared"); }));
    ASSERT_NE(manager.GetLoadedAssetBundle("shared"), nullptr);
    EXPECT_NE(manager.GetLoadedAssetBundle("shared")->AssetBundle, nullptr);
    // One reference from each call: the prefetch counts as well once a real load has joined it.
    EXPECT_EQ(manager.GetLoadedAssetBundle("shared")->ReferencedCount, 2);
}

}  // namespace
}  // namespace Corvane::AssetBundleManager::Testing
