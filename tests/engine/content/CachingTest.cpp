/*
 * Runs asset bundle downloads end to end against a local HTTP server and checks what ends up in
 * the on-disk cache. The fixture packs two versions of one bundle, serves each under its own URL
 * and points the data folder below the test's temporary root. A test starts a request through
 * Download, which drives the transport and the bundle requests until the request is done, and then
 * compares the request's result with what Caching reports. Cache entries are looked up by bundle
 * name and hash together, so the tests vary one while holding the other.
 */
#include <gtest/gtest.h>

#include "BundleTestSupport.h"
#include "engine/content/AssetBundleDownload.h"
#include "engine/content/Caching.h"
#include "engine/net/CurlWebTransport.h"
#include "engine/storage/Storage.h"
#include "support/LocalHttpServer.h"

namespace ContentTest {
namespace {

using Engine::AssetBundleDownloadRequest;
using Engine::AssetBundleWriter;
using Engine::Caching;
using Engine::Hash128;
using Engine::WebRequestResult;

// Packs a bundle named "remote" with a single asset, so two versions differ in m_value alone and
// the tests can tell them apart by hash and by value. Doubled braces stand for literal ones in the
// format string: Version(2) stores {"$type": "TestOtherAsset", "m_value": 2}.
AssetBundleWriter::Packed Version(int value) {
    AssetBundleWriter writer("remote");
    writer.AddContent("Data/Value", Base::Format(R"({{"$type": "TestOtherAsset", "m_value": {0}}})", value));
    return writer.Pack();
}

class BundleCache : public BundleContent {
protected:
    // The base set-up has to come first, because the data folder is placed under m_root, which
    // belongs to the base fixture. The routes are registered before the server starts, and they
    // need the packed versions to exist already.
    void SetUp() override {
        BundleContent::SetUp();
        Engine::Storage::SetDataFolderOverride(m_root / "data");
        m_v1 = Version(1);
        m_v2 = Version(2);
        // Copies the packed bytes into a string that the returned handler captures by value. Each
        // route therefore owns its body and does not depend on the lifetime of the Packed it was
        // made from.
        auto serve = [](const AssetBundleWriter::Packed& packed) {
            std::string body(packed.bytes.begin(), packed.bytes.end());
            return [body](const httplib::Request&, httplib::Response& res) {
                res.set_content(body, "application/octet-stream");
            };
        };
        m_http.Server().Get("/v1/remote", serve(m_v1));
        m_http.Server().Get("/v2/remote", serve(m_v2));
        m_http.Server().Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>captive portal</html>", "text/html");
        });
        m_http.Server().set_keep_alive_max_count(1);  // no idle connection holds up Stop()
        m_http.Start();
    }
    // Undoes SetUp in reverse: the server stops before the folder override is dropped and before
    // the base fixture tears down its own state.
    void TearDown() override {
        m_http.Stop();
        Engine::Storage::SetDataFolderOverride({});
        BundleContent::TearDown();
    }

    // Drives a request to its end on the calling thread. Each round polls the transport for
    // network progress and then pumps the bundle requests, since opening a downloaded bundle is a
    // further asynchronous step. After 400 rounds it gives up: the expectation fails, but the
    // unfinished request is still returned. The request is given the address of m_transport, so
    // the fixture must outlive it.
    std::shared_ptr<AssetBundleDownloadRequest> Download(AssetBundleDownloadRequest::Options options) {
        auto request = AssetBundleDownloadRequest::Start(std::move(options), &m_transport);
        for (int i = 0; i < 400 && !request->isDone(); ++i) {
            m_transport.WaitAndPoll(25);
            Engine::AssetBundleRequest::PumpAll();
        }
        EXPECT_TRUE(request->isDone());
        return request;
    }

    // Loads the one asset of a packed version and returns its number. A load that yields no
    // OtherAsset gives -1, which neither version contains, so a failed load cannot pass for
    // version 1 or 2.
    int ValueOf(const std::shared_ptr<Engine::AssetBundle>& bundle) {
        auto load = bundle->LoadAssetAsync<OtherAsset>("Data/Value");
        Finish(load);
        return load->Get<OtherAsset>() ? load->Get<OtherAsset>()->m_value : -1;
    }

    Vitrel::Tests::LocalHttpServer m_http;
    Engine::CurlWebTransport m_transport;
    AssetBundleWriter::Packed m_v1, m_v2;
};

TEST_F(BundleCache, ADownloadLandsInTheCacheAndASecondVersionClearsTheFirst) {
    auto first = Download({.url = m_http.Url("/v1/remote"), .name = "remote", .hash = m_v1.hash, .crc = m_v1.crc});
    ASSERT_EQ(first->result(), WebRequestResult::Success) << first->error();
    EXPECT_EQ(first->responseCode(), 200);
    ASSERT_NE(first->assetBundle(), nullptr);
    EXPECT_EQ(ValueOf(first->assetBundle()), 1);
    EXPECT_TRUE(Caching::IsVersionCached("remote", m_v1.hash));
    first->assetBundle()->Unload(false);

    // A cached version opens without the network.
    Vitrel::Tests::RefusingPort refusing;
    // Name and hash match the cached entry while the URL points at a port that refuses
    // connections. A bundle can therefore come from the cache alone, which fromCache confirms.
    auto again = Download({.url = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/v1/remote",
                           .name = "remote", .hash = m_v1.hash, .crc = m_v1.crc});
    ASSERT_NE(again->assetBundle(), nullptr) << again->error();
    EXPECT_TRUE(again->fromCache());
    again->assetBundle()->Unload(false);

    // What the bundle loader does before a newer version: drop the others.
    ASSERT_TRUE(Caching::ClearOtherCachedVersions("remote", m_v2.hash));
    auto second = Download({.url = m_http.Url("/v2/remote"), .name = "remote", .hash = m_v2.hash, .crc = m_v2.crc});
    ASSERT_NE(second->assetBundle(), nullptr) << second->error();
    EXPECT_EQ(ValueOf(second->assetBundle()), 2);
    std::vector<Hash128> versions;
    Caching::GetCachedVersions("remote", versions);
    // Comparing the whole list shows two things at once: the second version was stored, and no
    // entry of the first came back with it.
    EXPECT_EQ(versions, std::vector<Hash128>{m_v2.hash});
    EXPECT_FALSE(Caching::IsVersionCached("remote", m_v1.hash));
}

TEST_F(BundleCache, FailuresAreToldApartAndNothingBadIsCached) {
    Vitrel::Tests::RefusingPort refusing;
    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/v1/remote";
    // One way for a download to fail. The status is the HTTP code, or 0 when no response arrived,
    // and error is matched as a part of the request's message.
    struct Case {
        const char* what;
        std::string url;
        uint32_t crc;
        WebRequestResult result;
        int64_t status;
        const char* error;
    } cases[] = {
        {"not found", m_http.Url("/missing"), 0, WebRequestResult::ProtocolError, 404, "HTTP status 404"},
        {"refused", refusedUrl, 0, WebRequestResult::ConnectionError, 0, "Cannot download asset bundle 'remote'"},
        {"not a bundle", m_http.Url("/garbage"), 0, WebRequestResult::DataProcessingError, 200, "does not open"},
        {"wrong CRC", m_http.Url("/v1/remote"), m_v1.crc ^ 1, WebRequestResult::DataProcessingError, 200,
         "CRC mismatch"},
    };
    // Every case asks for the same name and hash, so an entry wrongly stored by one of them would
    // be found by the check at the end of its own round. The garbage and wrong CRC cases answer
    // 200, which shows that a completed transfer is not enough for the cache. Flipping the lowest
    // bit of the real CRC guarantees a mismatch.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto request = Download({.url = c.url, .name = "remote", .hash = m_v1.hash, .crc = c.crc});
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->assetBundle(), nullptr);
        EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        EXPECT_FALSE(Caching::IsVersionCached("remote", m_v1.hash));
    }
}

TEST_F(BundleCache, ACacheOnlyDownloadOpensNothingAndBadNamesAreNeverCached) {
    // With cacheOnly the request succeeds and stores the file, yet it hands out no bundle and
    // leaves none loaded.
    auto prefetch = Download(
        {.url = m_http.Url("/v1/remote"), .name = "remote", .hash = m_v1.hash, .crc = m_v1.crc, .cacheOnly = true});
    EXPECT_EQ(prefetch->result(), WebRequestResult::Success);
    EXPECT_EQ(prefetch->assetBundle(), nullptr);
    EXPECT_TRUE(Engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_TRUE(Caching::IsVersionCached("remote", m_v1.hash));

    // These names contain a separator, are empty or mean the parent folder, so they cannot serve
    // as a folder name inside the cache. VersionFile answers with an empty path, and the download
    // fails with a message about caching although its URL serves a valid bundle.
    for (const char* bad : {"../remote", "a/b", "", ".."}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(Caching::VersionFile(bad, m_v1.hash).empty());
        auto request = Download({.url = m_http.Url("/v1/remote"), .name = bad, .hash = m_v1.hash, .crc = 0});
        EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
        EXPECT_NE(request->error().find("cannot be cached"), std::string::npos) << request->error();
    }
    // The prefetched version is still cached at this point, so the check after the clear has
    // something to lose.
    EXPECT_TRUE(Caching::ClearCache());
    EXPECT_FALSE(Caching::IsVersionCached("remote", m_v1.hash));
}

}  // namespace
}  // namespace ContentTest
