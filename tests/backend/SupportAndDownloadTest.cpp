#include <gtest/gtest.h>

#include "backend/BackendTestSupport.h"
#include "backend/WWWDownloader.h"
#include "backend/ZephronSupportInfoProvider.h"
#include "engine/net/CurlWebTransport.h"
#include "support/LocalHttpServer.h"

using namespace Corvane::Zephron;

namespace {
struct OneUser : ICurrentUserProvider {
    std::optional<User> user;
    bool IsCurrentUserAuthenticated() const override { return user && user->IsAuthenticated(); }
    const User* CurrentUser() const override { return user ? &*user : nullptr; }
};
}  // namespace

TEST(ZephronSupportInfoProvider, AddsIdentityWithHashedToken) {
    OneUser users;
    ZephronSupportInfoProvider provider(&users);
    std::map<std::string, std::string> args{{"type", "other"}};
    provider.AppendSupportArgs(args);
    EXPECT_EQ(args.size(), 1u);  // no user: nothing added

    users.user = User("guid", "g-1", std::string("abc"));
    users.user->ZephronID = 42;
    provider.AppendSupportArgs(args);
    EXPECT_EQ(args["currentid"], "42");
    EXPECT_EQ(args["type"], "guid");
    EXPECT_EQ(args["hashedid"], "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");

    users.user = User("lumora", "p", std::nullopt);
    std::map<std::string, std::string> noToken;
    provider.AppendSupportArgs(noToken);
    EXPECT_EQ(noToken.count("hashedid"), 0u);
    EXPECT_EQ(noToken["type"], "lumora");
}

TEST(WWWDownloader, DownloadsPayloadAndPassesContextThrough) {
    Vitrel::Tests::LocalHttpServer server;
    server.Server().Get("/payload.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"k\":1}", "application/json");
    });
    server.Start();
    Engine::CurlWebTransport transport;
    WWWDownloader downloader(transport);

    auto task = downloader.DownloadPayload({server.Url("/payload.json"), "cfg", 1, 0}, std::any(7));
    Vitrel::Tests::Drive(transport, task);
    const auto result = task.Result();
    EXPECT_EQ(std::any_cast<int>(result.Context), 7);
    ASSERT_NE(result.WebRequest, nullptr);
    EXPECT_EQ(result.WebRequest->DownloadedText(), "{\"k\":1}");

    Vitrel::Tests::LogCapture log;
    auto none = downloader.DownloadPayload({"", "cfg", 1, 0}, std::any(8));
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result().WebRequest, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("[DownloadPayload]: No URL found in payloadDescription for cfg"), std::string::npos);
}
