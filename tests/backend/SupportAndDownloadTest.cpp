/*
 * Covers the identity facts added to support requests, the payload downloader and the payload
 * description it is given. The support tests first fill an argument list directly, then look at
 * the finished link, which involves process-wide providers, parameters and storage. The download
 * test runs against a local HTTP server through the real transport, which makes progress only
 * while the test drives it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "backend/BackendTestSupport.h"
#include "backend/WWWDownloader.h"
#include "core/json/JSON.h"
#include "backend/ZephronSupportInfoProvider.h"
#include "core/platform/Links.h"
#include "core/platform/Parameters.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "engine/net/CurlWebTransport.h"
#include "support/LocalHttpServer.h"

using namespace Corvane::Zephron;

namespace {
// The pointer leads into the optional itself, so it must be asked for again after the user is
// replaced. An empty optional means that nobody is signed in.
struct OneUser : ICurrentUserProvider {
    std::optional<User> user;
    bool IsCurrentUserAuthenticated() const override { return user && user->IsAuthenticated(); }
    const User* CurrentUser() const override { return user ? &*user : nullptr; }
};
}  // namespace

TEST(ZephronSupportInfoProvider, AddsIdentityWithHashedToken) {
    OneUser users;
    ZephronSupportInfoProvider provider(&users);
    Corvane::Core::SupportArgs args;
    args.Set("type", "other");
    provider.AppendSupportArgs(args);
    EXPECT_EQ(args.size(), 1u);  // no user: nothing added

    // The token is "abc", whose SHA-256 digest is the well-known test value expected below, in
    // upper case.
    users.user = User("guid", "g-1", std::string("abc"));
    users.user->ZephronID = 42;
    provider.AppendSupportArgs(args);
    // "type" keeps its first place and takes the new value.
    using Entry = std::pair<std::string, std::string>;
    EXPECT_EQ(args.Entries(), (std::vector<Entry>{
                                  {"type", "guid"},
                                  {"currentid", "42"},
                                  {"hashedid", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"}}));

    // Without a token there is nothing to hash, so the entry is left out rather than sent empty,
    // while the type is still added.
    users.user = User("lumora", "p", std::nullopt);
    Corvane::Core::SupportArgs noToken;
    provider.AppendSupportArgs(noToken);
    EXPECT_EQ(noToken.Find("hashedid"), nullptr);
    ASSERT_NE(noToken.Find("type"), nullptr);
    EXPECT_EQ(*noToken.Find("type"), "lumora");
}

// Builds the least a download needs. The alias matters for the log message when the URL is empty.
PayloadDescription Described(std::string url, std::string alias = "cfg") {
    PayloadDescription description;
    description.URL = std::move(url);
    description.Alias = std::move(alias);
    description.Version = 1;
    return description;
}

TEST(WWWDownloader, DownloadsPayloadAndPassesContextThrough) {
    Vitrel::Tests::LocalHttpServer server;
    server.Server().Get("/payload.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"k\":1}", "application/json");
    });
    server.Start();
    Engine::CurlWebTransport transport;
    WWWDownloader downloader(transport);

    // The context is opaque to the downloader: whatever the caller passes in comes back beside the
    // download, here the number 7.
    auto task = downloader.DownloadPayload(Described(server.Url("/payload.json")), std::any(7));
    Vitrel::Tests::Drive(transport, task);
    const auto result = task.Result();
    EXPECT_EQ(std::any_cast<int>(result.Context), 7);
    ASSERT_NE(result.Download, nullptr);
    EXPECT_FALSE(result.Download->IsBundle());
    EXPECT_EQ(result.Download->Error(), "");
    EXPECT_EQ(result.Download->WebRequest()->DownloadedText(), "{\"k\":1}");

    // Installed after the first download so that only the second one's lines are counted.
    Vitrel::Tests::LogCapture log;
    auto none = downloader.DownloadPayload(Described(""), std::any(8));
    // An empty URL ends the task at once, without driving the transport. The result has no
    // download and the log names the alias.
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result().Download, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("[DownloadPayload]: No URL found in payloadDescription for cfg"), std::string::npos);
}

TEST(WWWDownloader, BundleUrlsAreToldByTheirEndingWithoutRegardToCase) {
    struct Case {
        const char* url;
        bool bundle;
        // The last path part without its ending, in its original case. Empty means that the bundle
        // is not cached.
        const char* cacheName;
    } cases[] = {
        {"http://h/p/art.bundle", true, "art"},
        {"http://h/p/Art.BUNDLE", true, "Art"},
        {"http://h/p/art.bundle?v=2", false, ""},
        {"http://h/p/art.bundles", false, ""},
        {"http://h/p/a%20b.bundle", true, ""},  // no valid bundle name: not cached
        {".bundle", true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WWWDownloader::IsAssetBundleURL(c.url), c.bundle) << c.url;
        // The cache name is checked for bundle URLs only.
        if (c.bundle) {
            EXPECT_EQ(WWWDownloader::CacheName(c.url), c.cacheName) << c.url;
        }
    }
    // Each version of each URL is its own cache entry.
    const auto v1 = WWWDownloader::CacheVersion("http://h/p/art.bundle", 1);
    EXPECT_TRUE(v1.isValid());
    // The same URL and version must give the same cache version each time, or a cached bundle
    // would not be found again.
    EXPECT_EQ(v1, WWWDownloader::CacheVersion("http://h/p/art.bundle", 1));
    EXPECT_NE(v1, WWWDownloader::CacheVersion("http://h/p/art.bundle", 2));
    EXPECT_NE(v1, WWWDownloader::CacheVersion("http://h/q/art.bundle", 1));
}

TEST(PayloadDescription, ReadsItsSevenMembersOrNothing) {
    using Corvane::Core::JSON;
    // The crc is 2^32 + 2, so its low 32 bits are 2, and the version 2.0 is a real number with a
    // whole value. Both are accepted.
    const std::string whole = R"({"guid":"g","id":4,"url":"u","hash":"h","alias":"a","crc":4294967298,"version":2.0})";
    const auto read = PayloadDescription::CreateFromDataTree(JSON::Deserialise(whole).AsObject());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->CRC, 2u);  // the low 32 bits
    EXPECT_EQ(read->Version, 2);
    EXPECT_EQ(read->ToString(), "[PayloadDescription: GUID=g, Alias=a, URL=u, Hash=h, ID=4]");
    // The reduced crc is what gets written back, so a round trip does not restore the original
    // number.
    EXPECT_EQ(JSON::Serialise(Corvane::Core::JSONValue(read->ToDataTree())),
              R"({"guid":"g","id":4,"url":"u","hash":"h","alias":"a","crc":2,"version":2})");
    // In turn: guid absent, id as text, url null, crc as a boolean. One bad member rejects the
    // whole description.
    for (const char* broken : {R"({"id":4,"url":"u","hash":"h","alias":"a","crc":1,"version":2})",
                               R"({"guid":"g","id":"4","url":"u","hash":"h","alias":"a","crc":1,"version":2})",
                               R"({"guid":"g","id":4,"url":null,"hash":"h","alias":"a","crc":1,"version":2})",
                               R"({"guid":"g","id":4,"url":"u","hash":"h","alias":"a","crc":true,"version":2})"})
        EXPECT_EQ(PayloadDescription::CreateFromDataTree(JSON::Deserialise(broken).AsObject()), nullptr) << broken;
    // The id is 2^32 and raises, whereas a crc of that size is cut down to its low bits.
    EXPECT_THROW(PayloadDescription::CreateFromDataTree(
                     JSON::Deserialise(R"({"guid":"g","id":4294967296,"url":"u","hash":"h","alias":"a","crc":1,"version":2})")
                         .AsObject()),
                 Base::OverflowException);
}

TEST(ZephronSupportInfoProvider, ItsFactsFollowTheDefaultOnesInTheSupportLink) {
    OneUser users;
    users.user = User("guid", "g-1", std::string("abc"));
    users.user->ZephronID = 42;
    // The device facts come from the Java stand-ins, which keep an id in a data folder.
    const auto folder = std::filesystem::temp_directory_path() / ("vitrel-support-" + std::to_string(::getpid()));
    // Must come before the link is built, because building it reads the device facts.
    Engine::Storage::SetDataFolderOverride(folder);
    Corvane::Core::Links::RegisterSupportInfoProvider(std::make_shared<ZephronSupportInfoProvider>(&users));
    const std::string url = Corvane::Core::Links::CustomerSupport();
    // All shared state is undone before the first check, since a failed ASSERT leaves the test at
    // once. The registered provider was also given a pointer to the local user object, which must
    // not be used after the test.
    Corvane::Core::Links::ResetProviders();
    Corvane::Core::Parameters::Reset();
    Engine::PlayerPrefs::Unload();
    Engine::Storage::SetDataFolderOverride({});
    std::filesystem::remove_all(folder);
    const size_t datetime = url.find("&datetime=");
    ASSERT_NE(datetime, std::string::npos) << url;
    // Searching from the position of datetime proves the order, not just the presence, of the
    // identity facts.
    EXPECT_NE(url.find("&currentid=42&type=guid&hashedid=BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD",
                       datetime),
              std::string::npos)
        << url;
    EXPECT_EQ(url.find("abc"), std::string::npos);  // never the token itself
}
