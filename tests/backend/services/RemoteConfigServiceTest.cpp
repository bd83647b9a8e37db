// Remote configuration against the fake backend, with the offline cache in
// a real save file and payloads served from 127.0.0.1.
#include "backend/services/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <atomic>

#include "backend/services/ServicesTestSupport.h"
#include "backend/services/UserStateTestSupport.h"
#include "core/json/JSON.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleWriter.h"
#include "engine/storage/Storage.h"
#include "support/LocalHttpServer.h"

using namespace Corvane::Zephron;
using namespace Corvane::Zephron::Services;
using Vitrel::Tests::FakeBackendAnswer;

namespace {

// A resource as the backend lists it; `payload` is a JSON object text or empty.
std::string ResourceJson(const std::string& name, const std::string& version, const std::string& keyValues,
                         const std::string& payload = "") {
    // The name, version, key values and payload are pasted in unescaped, so a caller must pass
    // text that is already valid inside JSON.
    std::string text = R"({"resource_name":")" + name + R"(","resource_version":")" + version +
                       R"(","key_values":)" + keyValues;
    // An empty payload leaves the member out altogether instead of sending null or an empty
    // object.
    if (!payload.empty()) text += R"(,"payload":)" + payload;
    return text + "}";
}

// The guid, id and alias are fixed, so two payloads built here differ only in URL, hash, CRC and
// version. The tests on download identity rely on that.
std::string PayloadJson(const std::string& url, const std::string& hash, uint32_t crc, int32_t version = 1) {
    return R"({"guid":"g-1","id":4,"url":")" + url + R"(","hash":")" + hash + R"(","alias":"banner","crc":)" +
           std::to_string(crc) + R"(,"version":)" + std::to_string(version) + "}";
}

// Elements are joined as given, so a test can slip in malformed ones. An empty list gives
// {"resources":[]}, which is a valid answer and not a failure.
std::string Answer(const std::vector<std::string>& resources) {
    std::string text = R"({"resources":[)";
    for (size_t i = 0; i < resources.size(); ++i) text += (i ? "," : "") + resources[i];
    return text + "]}";
}

class RemoteConfigTest : public Vitrel::Tests::ServicesTest {
protected:
    Vitrel::Tests::TemporarySave save{"remoteconfig"};
    Vitrel::Tests::LocalHttpServer payloads;
    // Atomic because the HTTP server runs its handlers on its own threads while the test reads the
    // count.
    std::atomic<int> payloadHits{0};
    // Hides the base fixture's connection settings of the same name: inside this class `config`
    // means the service.
    std::shared_ptr<RemoteConfigService> config;

    void SetUp() override {
        ServicesTest::SetUp();
        // Set before any service starts, so bundles are cached inside this test's temporary folder
        // and no earlier run can satisfy a download.
        Engine::Storage::SetDataFolderOverride(save.Folder() / "data");  // the bundle cache
        payloads.Server().Get("/p/plain.txt", [this](const httplib::Request&, httplib::Response& res) {
            ++payloadHits;
            res.set_content("payload", "text/plain");
        });
        payloads.Server().Get("/p/other.txt", [this](const httplib::Request&, httplib::Response& res) {
            ++payloadHits;
            res.set_content("other", "text/plain");
        });
        // One request per connection: the server closes it after the response, so no idle
        // keep-alive connection occupies a worker when the server is stopped.
        payloads.Server().set_keep_alive_max_count(1);
        payloads.Start();
        // The handler is registered once and copies the current answer under the lock, so a test
        // changes the reply through Answers without touching the route.
        backend.Handle(RemoteConfigService::ConfigURL, [this](const Vitrel::Tests::FakeBackendRequest&) {
            std::lock_guard lock(m_answerMutex);
            return m_answer;
        });
        config = StartService();
    }
    void TearDown() override {
        // The service goes first, while the request manager and transport it was started on still
        // exist. Loaded bundles are then released so that none carries over into the next test,
        // and the payload server stops while the counter its handlers use is still alive.
        config.reset();
        Engine::AssetBundle::UnloadAllAssetBundles(false);
        ServicesTest::TearDown();
        payloads.Stop();
        Engine::Storage::SetDataFolderOverride({});
    }

    // Each call gives a new service with no downloads in memory, on the same request manager, save
    // and bundle cache. Calling it a second time in a test therefore acts like an app restart.
    std::shared_ptr<RemoteConfigService> StartService() {
        auto service = std::make_shared<RemoteConfigService>();
        service->Start(*requests, manager);
        return service;
    }
    // What the backend answers from now on.
    void Answers(const std::string& body) { Answers(FakeBackendAnswer{200, body}); }
    void Answers(FakeBackendAnswer answer) {
        std::lock_guard lock(m_answerMutex);
        m_answer = std::move(answer);
    }

    // Bundle downloads complete when the frame pumps the bundle requests.
    template <typename T>
    T Run(Base::Task<T> task) {
        // DriveUntil moves the transport, but a bundle request advances only through PumpAll, so a
        // task waiting for a bundle would never complete without that call in the predicate.
        EXPECT_TRUE(Vitrel::Tests::DriveUntil(transport, [&] {
            Engine::AssetBundleRequest::PumpAll();
            return task.IsCompleted();
        })) << "the task did not finish";
        return task.Result();
    }
    // Guards m_answer, which the test thread writes and the backend's handler reads.
    std::mutex m_answerMutex;
    FakeBackendAnswer m_answer;

    std::string Cache() { return save.Save().GetString(RemoteConfigService::c_offlineResourcesKey).value_or("<none>"); }
};

TEST_F(RemoteConfigTest, TheRequestSendsTheKnownVersionsUnlessAllAreAskedFor) {
    struct Case {
        bool forceGetAll;
        const char* sent;
    } cases[] = {
        {false, R"({"app_version_num":0,"platform":"android","resource_versions":{}})"},
        {true, R"({"app_version_num":0,"platform":"android"})"},
    };
    // With no resources listed, nothing is known before either request, which is why the unforced
    // case expects an empty resource_versions object.
    Answers(Answer({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forceGetAll);
        EXPECT_TRUE(Run(config->RequestLatestConfig(c.forceGetAll)));
        // This collects the requests of earlier loop passes too, so the checks look at the last
        // one.
        const auto sent = RequestsTo(RemoteConfigService::ConfigURL);
        ASSERT_FALSE(sent.empty());
        // The message carries the envelope's members too; the call's own come first, in order.
        EXPECT_EQ(sent.back().msgText.rfind(std::string(c.sent).substr(0, std::string(c.sent).size() - 1), 0), 0u)
            << sent.back().msgText;
        // The prefix check above drops the closing brace, so the forced case's text would also
        // match a message that goes on with resource_versions. This check tells the two apart.
        EXPECT_EQ(sent.back().msg.contains("resource_versions"), !c.forceGetAll);
    }
}

TEST_F(RemoteConfigTest, TheAnswerReplacesTheKnownSetAndTheCache) {
    // The list mixes two good resources with an object that has no name and a bare string. The
    // last two are skipped without failing the request, and so is the numeric "delay" value, since
    // only string values are kept.
    Answers(Answer({ResourceJson("rategame", "3", R"({"enabled":"true","delay":5,"title":"Rate"})"),
                    ResourceJson("news", "1", R"({})"), R"({"resource_version":"9"})", R"("not an object")"}));
    ASSERT_TRUE(Run(config->RequestLatestConfig(false)));
    ASSERT_EQ(config->Resources().size(), 2u);
    const auto rate = config->GetResource("rategame");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->Version, "3");
    EXPECT_EQ(rate->State, ResourceState::LoadedOnline);
    EXPECT_EQ(rate->ResourceData, (std::map<std::string, std::string>{{"enabled", "true"}, {"title", "Rate"}}));
    EXPECT_EQ(rate->GetResourceValue("enabled", "false"), "true");
    EXPECT_EQ(config->GetResource("news")->GetResourceValue("enabled", "false"), "false");
    // Neither resource has a payload, so there is nothing to wait for and payloads count as
    // loaded.
    EXPECT_TRUE(config->ConfigPayloadsLoaded());
    EXPECT_TRUE(config->ConfigLoadedFromServer());
    // The cache is written from the parsed resources in the order of the answer, so the skipped
    // elements and the numeric "delay" do not appear in it.
    EXPECT_EQ(Cache(), R"([{"resource_name":"rategame","resource_version":"3","key_values":{"enabled":"true","title":"Rate"}},)"
                       R"({"resource_name":"news","resource_version":"1","key_values":{}}])");

    // The next request names the known versions; an unlisted resource is forgotten.
    Answers(Answer({ResourceJson("rategame", "4", R"({"enabled":"false"})")}));
    ASSERT_TRUE(Run(config->RequestLatestConfig(false)));
    EXPECT_EQ(RequestsTo(RemoteConfigService::ConfigURL).back().msg["resource_versions"],
              (nlohmann::json{{"rategame", "3"}, {"news", "1"}}));
    EXPECT_EQ(config->GetResource("news"), nullptr);
    EXPECT_EQ(config->GetResource("rategame"), rate);  // the same object, updated
    EXPECT_EQ(rate->GetResourceValue("enabled", ""), "false");
    // "title" is gone because new key values replace the old ones as a whole; they are not merged.
    EXPECT_EQ(Cache(), R"([{"resource_name":"rategame","resource_version":"4","key_values":{"enabled":"false"}}])");

    Answers(Answer({}));
    ASSERT_TRUE(Run(config->RequestLatestConfig(false)));
    EXPECT_TRUE(config->Resources().empty());
    EXPECT_EQ(Cache(), "[]");
}

TEST_F(RemoteConfigTest, TheCacheGivesTheSameResourcesOfflineAtTheNextStart) {
    const std::string payload = PayloadJson(payloads.Url("/p/plain.txt"), "h1", 4000000000u);
    Answers(Answer({ResourceJson("rategame", "3", R"({"enabled":"true"})"),
                    ResourceJson("banner", "7", R"({"a":"b"})", payload)}));
    ASSERT_TRUE(Run(config->RequestLatestConfig(false)));
    // Reopening the save between the two services makes the second one depend on what was really
    // stored.
    save.Reopen();

    // No request is made on this service: starting it is enough to load the cached resources. The
    // first service stays alive for the comparison.
    const auto next = StartService();
    ASSERT_EQ(next->Resources().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& online = *config->Resources()[i];
        const auto& offline = *next->Resources()[i];
        EXPECT_EQ(offline.Name, online.Name);
        EXPECT_EQ(offline.Version, online.Version);
        EXPECT_EQ(offline.ResourceData, online.ResourceData);
        EXPECT_EQ(offline.State, ResourceState::LoadedOffline);
    }
    const auto& description = next->GetResource("banner")->Description();
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->CRC, 4000000000u);  // above 2^31, kept whole
    EXPECT_EQ(description->URL, payloads.Url("/p/plain.txt"));
    // The cache holds the payload's description, not its content, so the payload still has to be
    // downloaded after an offline start.
    EXPECT_FALSE(next->ConfigPayloadsLoaded());
}

// A cache that is not a list gives nothing, while inside a list each bad element is dropped alone.
// A missing version drops the element, and so does a payload id of 1e12, which exceeds the 32-bit
// maximum of 2147483647: the whole resource goes, not just its payload.
TEST_F(RemoteConfigTest, ACacheThatDoesNotReadAsAListGivesNoOfflineResources) {
    struct Case {
        const char* cached;
        size_t resources;
    } cases[] = {
        {"", 0},
        {"not json", 0},
        {R"({"resource_name":"a","resource_version":"1"})", 0},
        {R"([1,{"resource_name":"a"},{"resource_name":"b","resource_version":"1"}])", 1},
        {R"([{"resource_name":"a","resource_version":"1","payload":{"guid":"g","id":1e12,"url":"u","hash":"h",)"
         R"("alias":"a","crc":1,"version":1}},{"resource_name":"b","resource_version":"1"}])",
         1},
        {R"([{"resource_name":"b","resource_version":"1"},{"resource_name":"b","resource_version":"2"}])", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cached);
        save.Save().SetString(RemoteConfigService::c_offlineResourcesKey, std::string(c.cached));
        config->LoadOfflineResources();
        ASSERT_EQ(config->Resources().size(), c.resources);
    }
    // This reads what the final row left behind, so the row with the duplicate name must stay
    // last.
    EXPECT_EQ(config->GetResource("b")->Version, "2");  // a later element of the same name replaces
}

// Three kinds of failure are tried: an error status, a "resources" member that is not a list, and
// an empty body with status 200. None may touch the known resources or the cache.
TEST_F(RemoteConfigTest, AFailedRequestKeepsWhatIsKnown) {
    Answers(Answer({ResourceJson("rategame", "3", R"({"enabled":"true"})")}));
    ASSERT_TRUE(Run(config->RequestLatestConfig(false)));
    const std::string cached = Cache();
    for (const FakeBackendAnswer& failure : {FakeBackendAnswer{500, R"({"error":{"code":1,"message":"down"}})"},
                                              FakeBackendAnswer{200, R"({"resources":{}})"},
                                              FakeBackendAnswer{200, ""}}) {
        SCOPED_TRACE(failure.body);
        Answers(failure);
        EXPECT_FALSE(Run(config->RequestLatestConfig(false)));
        // Both flags describe the latest request, not the resources held: they turn false although
        // the earlier successful answer is still in use.
        EXPECT_FALSE(config->ConfigPayloadsLoaded());
        EXPECT_FALSE(config->ConfigLoadedFromServer());
        ASSERT_NE(config->GetResource("rategame"), nullptr);
        EXPECT_EQ(Cache(), cached);
    }
}

TEST_F(RemoteConfigTest, APayloadIsPendingUntilItsDownloadEnds) {
    auto resource = std::make_shared<RemoteConfigResource>();
    const std::string listed = ResourceJson("banner", "1", "{}", PayloadJson(payloads.Url("/p/plain.txt"), "h1", 7));
    ASSERT_TRUE(resource->LoadFromDataTree(Corvane::Core::JSON::Deserialise(listed).AsObject(), true));
    EXPECT_EQ(resource->PayloadLoadedState(), PayloadState::Pending);
    // Built on the fixture's transport, because that is the one Run drives; a download on another
    // transport would not progress.
    WWWDownloader downloader(transport);
    auto download = resource->DownloadPayload(downloader, false);
    // Starting the download does not change the state. Nothing has driven the transport yet, so
    // the payload stays pending until Run completes the task.
    EXPECT_EQ(resource->PayloadLoadedState(), PayloadState::Pending);
    Run(download);
    EXPECT_EQ(resource->PayloadLoadedState(), PayloadState::Downloaded);
    EXPECT_EQ(payloadHits, 1);
    // Done once: only a forced call fetches it again.
    Run(resource->DownloadPayload(downloader, false));
    EXPECT_EQ(payloadHits, 1);
    Run(resource->DownloadPayload(downloader, true));
    EXPECT_EQ(payloadHits, 2);
}

TEST_F(RemoteConfigTest, PayloadsDownloadOncePerHashAndCrc) {
    // The hash and CRC act as an identity here. Both plain texts are accepted with CRC 7, so it is
    // not checked against the text, unlike for a bundle.
    Answers(Answer({ResourceJson("banner", "1", "{}", PayloadJson(payloads.Url("/p/plain.txt"), "h1", 7))}));
    const auto banner = [&] { return config->GetResource("banner"); };
    EXPECT_TRUE(Run(config->RequestLatestConfig(false)));
    EXPECT_EQ(banner()->PayloadLoadedState(), PayloadState::Downloaded);
    EXPECT_EQ(banner()->Payload()->WebRequest()->DownloadedText(), "payload");
    EXPECT_EQ(payloadHits, 1);

    // The same hash and CRC at another URL: the first description and download stay.
    Answers(Answer({ResourceJson("banner", "2", "{}", PayloadJson(payloads.Url("/p/other.txt"), "h1", 7))}));
    EXPECT_TRUE(Run(config->RequestLatestConfig(false)));
    EXPECT_EQ(banner()->Description()->URL, payloads.Url("/p/plain.txt"));
    EXPECT_EQ(banner()->Version, "2");
    // Still one hit, so the second URL was not fetched, although the resource's version did move
    // to 2.
    EXPECT_EQ(payloadHits, 1);

    // Another hash: the old download is dropped and the new payload fetched.
    Answers(Answer({ResourceJson("banner", "3", "{}", PayloadJson(payloads.Url("/p/other.txt"), "h2", 7))}));
    EXPECT_TRUE(Run(config->RequestLatestConfig(false)));
    EXPECT_EQ(banner()->Payload()->WebRequest()->DownloadedText(), "other");
    EXPECT_EQ(payloadHits, 2);
}

// A missing route and a refused connection both end in Error and fail the request. A payload
// without a URL starts no download, so it stays pending and the request still succeeds.
TEST_F(RemoteConfigTest, APayloadThatCannotBeDownloadedIsAnErrorOrStaysPending) {
    Vitrel::Tests::RefusingPort refusing;
    struct Case {
        const char* what;
        std::string url;
        PayloadState state;
        bool result;
    } cases[] = {
        {"not found", payloads.Url("/p/missing.txt"), PayloadState::Error, false},
        {"refused", "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/p/plain.txt", PayloadState::Error, false},
        {"no URL", "", PayloadState::Pending, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case name doubles as the hash. Each row is thus a new payload; with a shared hash
        // and CRC the first row's description and outcome could be kept.
        Answers(Answer({ResourceJson("banner", "1", "{}", PayloadJson(c.url, c.what, 1))}));
        EXPECT_EQ(Run(config->RequestLatestConfig(false)), c.result);
        EXPECT_EQ(config->GetResource("banner")->PayloadLoadedState(), c.state);
        // True even where the request returned false: the resource list did arrive, and only the
        // payload failed.
        EXPECT_TRUE(config->ConfigLoadedFromServer());
        // The count runs over the log captured since the test began, so the row that warns has to
        // come after the rows that expect none.
        size_t warnings = 0;
        for (const std::string& line : log.Lines())
            warnings += line.find("[DownloadPayload]: No URL found in payloadDescription for banner") != std::string::npos;
        EXPECT_EQ(warnings, c.url.empty() ? 1u : 0u) << log.All();
    }
}

TEST_F(RemoteConfigTest, ABundlePayloadIsCheckedAndCachedPerVersion) {
    Engine::AssetBundleWriter writer("bannerart");
    writer.AddFile("Banner", ".txt", "bundled text");
    const Engine::AssetBundleWriter::Packed packed = writer.Pack();
    std::atomic<int> bundleHits{0};
    // The handler refers to locals of this test, so the route must not be requested once the test
    // body has returned.
    payloads.Server().Get("/p/Banner.BUNDLE", [&](const httplib::Request&, httplib::Response& res) {
        ++bundleHits;
        // Built from iterators so that the length is explicit and zero bytes in the bundle do not
        // cut it short.
        res.set_content(std::string(packed.bytes.begin(), packed.bytes.end()), "application/octet-stream");
    });
    const std::string url = payloads.Url("/p/Banner.BUNDLE");
    // The hit counts trace the cache. The wrong CRC costs download 1 and leaves nothing usable, so
    // the right CRC needs download 2. The same version is then served from the cache, still 2, and
    // version 2 is fetched again, giving 3.
    struct Case {
        const char* what;
        uint32_t crc;
        int32_t version;
        PayloadState state;
        int hits;  // downloads so far
    } cases[] = {
        {"a wrong CRC", packed.crc + 1, 1, PayloadState::Error, 1},
        {"the right CRC", packed.crc, 1, PayloadState::Downloaded, 2},
        {"the same version again", packed.crc, 1, PayloadState::Downloaded, 2},
        {"a new version", packed.crc, 2, PayloadState::Downloaded, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hash differs in every row, yet the third row causes no download, so the bundle cache
        // does not depend on the hash.
        Answers(Answer({ResourceJson("banner", "1", "{}", PayloadJson(url, c.what, c.crc, c.version))}));
        const auto fresh = StartService();  // nothing downloaded in memory
        // The result is ignored because the first row is meant to fail; the payload state below is
        // what tells the rows apart.
        Run(fresh->RequestLatestConfig(false));
        const auto banner = fresh->GetResource("banner");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->PayloadLoadedState(), c.state) << banner->Payload()->Error();
        EXPECT_EQ(bundleHits, c.hits);
        if (c.state == PayloadState::Downloaded) {
            ASSERT_NE(banner->Payload()->AssetBundle(), nullptr);
            EXPECT_TRUE(banner->Payload()->AssetBundle()->Contains("Banner"));
        }
    }
}

}  // namespace
