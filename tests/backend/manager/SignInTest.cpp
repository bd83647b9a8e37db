// Signing in end to end in a headless application: the backend manager
// builds the user and auth services from its catalogue, shakes hands, the
// platform account signs in and a later authenticated call carries the
// session the backend issued. Also what the manager hands the rest of the
// game: the language header and the customer-support facts.
#include <gtest/gtest.h>

#include <openssl/sha.h>

#include "backend/manager/ManagerTestSupport.h"
#include "backend/services/UserService.h"
#include "core/platform/Links.h"
#include "localisation/LocalisationManager.h"

using namespace Corvane::Zephron;
using Services::UserService;
using Vitrel::Tests::FakeBackendAnswer;
using Vitrel::Tests::FakeBackendRequest;

namespace {

// Both markers share a distinctive word, so one search can show that neither has leaked into a
// text.
constexpr const char* PlantedToken = "T-PLANTED-7f3a";
constexpr const char* PlantedSession = "S-PLANTED-91c2";

// Writes the high half of each byte first, so 0x3F becomes "3F"; the 32-byte digest gives 64
// characters. The upper case matters because the link is compared as text.
std::string Sha256UpperHex(const std::string& text) {
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest);
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : digest) {
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 15]);
    }
    return out;
}

// Adds a scripted handshake and clean link providers to the manager fixture.
class SignInTest : public Vitrel::Tests::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // Link providers are static and would carry over from one test to the next, so they are
        // cleared on both sides of each test.
        Corvane::Core::Links::ResetProviders();
        // The handshake names the fake backend's own address, so calls made after it arrive at the
        // same server. It has to be scripted before a manager connects.
        backend.Script("/handshake", {200, R"({"address":")" + backend.Url() + R"("})"});
    }
    void TearDown() override {
        Corvane::Core::Links::ResetProviders();
        ManagerFixture::TearDown();
    }

    // Gives a manager that has finished its handshake, with only the user and auth services. It
    // uses EXPECT because ASSERT cannot be used in a function that returns a value.
    ZephronManager* ConnectedManager() {
        auto used = std::make_shared<ServiceVersionConfig>();
        used->SelectedServices = {{"User", "1.0"}, {"Auth", "1.0"}};
        // The list is set while the object is still inactive, before the manager is enabled.
        ZephronManager* manager = MakeManager([&](Engine::GameObject&, ZephronManager& m) { m.SetServicesUsed(used); });
        auto connecting = manager->Connect();
        // The connection advances only while frames run, so the task has to be polled this way and
        // not simply waited for.
        EXPECT_TRUE(RunUntil([&] { return connecting.IsCompleted(); }));
        EXPECT_TRUE(manager->IsReady());
        return manager;
    }
};

TEST_F(SignInTest, APlatformSignInSignsLaterCallsWithTheIssuedSession) {
    // The backend issues a session to the right token and accepts the
    // alias call only with that session.
    backend.Handle("/user/v1/login", [](const FakeBackendRequest& request) {
        // A missing token reads as empty and is refused just like a wrong one.
        if (request.msg["payload"].value("lumoraAccessToken", "") != PlantedToken)
            return FakeBackendAnswer::Error(400, 50001, "Login failed");
        // The id is above 2147483647, so it would not survive being stored in a signed 32-bit
        // integer.
        const std::string user = std::string(R"({"id":3000000001,"name":"p1","alias":"Player","hasapp":true,)") +
                                 R"("services":[{"id":"p1","type":"lumora","token":")" + PlantedToken +
                                 R"(","primary":true}]})";
        return FakeBackendAnswer{200, R"({"login":{"user":)" + user + R"(,"session_id":")" + PlantedSession + R"("}})"};
    });
    backend.Handle("/user/alias", [](const FakeBackendRequest& request) {
        // The session is looked for at the top level of the message, whereas the login token sits
        // inside its payload.
        if (request.msg.value("session_id", "") != PlantedSession)
            return FakeBackendAnswer::Error(401, static_cast<int>(Error::InvalidSession), "Invalid session");
        // The added "!" lets the test tell the backend's answer from the text that was sent: "Ann"
        // has to come back and be stored as "Ann!".
        return FakeBackendAnswer{200, nlohmann::json{{"alias", request.msg.value("alias", "") + "!"}}.dump()};
    });
    ZephronManager* manager = ConnectedManager();
    UserService* users = manager->GetService<UserService>();
    ASSERT_NE(users, nullptr);
    ASSERT_NE(manager->GetService<Services::Auth::AuthService>(), nullptr);

    auto login = users->LoginLumora("p1", PlantedToken, "android");
    ASSERT_TRUE(RunUntil([&] { return login.IsCompleted(); }));
    ASSERT_NE(login.Result(), nullptr);
    ASSERT_TRUE(users->IsCurrentUserAuthenticated());

    auto alias = users->ChangeCurrentUserAlias("Ann");
    ASSERT_TRUE(RunUntil([&] { return alias.IsCompleted(); }));
    EXPECT_TRUE(alias.Result().Success);
    EXPECT_EQ(users->CurrentUser()->Alias, "Ann!");

    // Another session is refused by the backend and reaches the caller as
    // the answer's status; the user is kept.
    auto other = std::make_shared<User>(*users->CurrentUser());
    // Only the session differs in this copy, so the refusal can have no other cause.
    other->SessionID = "S-OTHER";
    users->StoreCurrentUser(other);
    auto refused = users->ChangeCurrentUserAlias("Bob");
    ASSERT_TRUE(RunUntil([&] { return refused.IsCompleted(); }));
    EXPECT_FALSE(refused.Result().Success);
    // The status is optional and must be present before it is dereferenced below.
    ASSERT_TRUE(refused.Result().ResponseStatus.has_value());
    EXPECT_EQ(refused.Result().ResponseStatus->ResponseErrorCode(), Error::InvalidSession);
    // Compares addresses: a refused call must neither sign the user out nor swap the stored object
    // for another.
    EXPECT_EQ(users->CurrentUser(), other.get());

    // This includes the refused alias call, whose 401 came from the handler's session check and
    // not from verifying the request itself.
    for (const auto& request : backend.Requests()) EXPECT_TRUE(request.verified) << request.path << request.refusal;
    const std::string all = log.All();
    // Without this check the two searches below would also pass on an empty log.
    EXPECT_NE(all.find("/user/v1/login"), std::string::npos) << "the calls were logged";
    EXPECT_EQ(all.find(PlantedToken), std::string::npos) << all;
    EXPECT_EQ(all.find(PlantedSession), std::string::npos) << all;
}

// The user is stored directly, without a login call, as the link depends only on who is current.
TEST_F(SignInTest, TheSupportLinkNamesTheSignedInPlayerWithoutItsToken) {
    ZephronManager* manager = ConnectedManager();
    UserService* users = manager->GetService<UserService>();
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(Corvane::Core::Links::CustomerSupport().find("currentid="), std::string::npos) << "nobody signed in";

    auto user = std::make_shared<User>("lumora", "p1", PlantedToken);
    user->ZephronID = 3000000001;
    user->SessionID = PlantedSession;
    users->StoreCurrentUser(user);
    const std::string link = Corvane::Core::Links::CustomerSupport();
    EXPECT_NE(link.find("currentid=3000000001"), std::string::npos) << link;
    EXPECT_NE(link.find("type=lumora"), std::string::npos) << link;
    // The link carries a hash of the token, so support can match a player without seeing the
    // token.
    EXPECT_NE(link.find("hashedid=" + Sha256UpperHex(PlantedToken)), std::string::npos) << link;
    EXPECT_EQ(link.find("PLANTED"), std::string::npos) << link;

    // The provider outlives the manager, whose services go with it.
    Engine::Object::Destroy(manager->gameObject());
    // The frame lets the destruction take effect; afterwards the link must still be built, only
    // without the player's part.
    app.RunFrames(1, Vitrel::Tests::FrameSeconds);
    EXPECT_EQ(Corvane::Core::Links::CustomerSupport().find("currentid="), std::string::npos);
}

TEST_F(SignInTest, TheLanguageHeaderFollowsTheLocalisationManagerByDefault) {
    using Corvane::Localisation::LocalisationManager;
    // Created before the manager connects, so that the handshake itself already carries the
    // header.
    LocalisationManager* localisation =
        Engine::GameObject::Create("LocalisationManager")->AddComponent<LocalisationManager>();
    ASSERT_TRUE(LocalisationManager::Exists());
    const std::string expected = localisation->CurrentLanguageDetails().AcceptHeader;
    // An empty expected value would make the comparison at the end prove nothing.
    ASSERT_FALSE(expected.empty());

    ConnectedManager();
    const auto requests = backend.Requests();
    // The handshake is the only request so far, so index 0 is known to be it.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers.at("accept-language"), expected);
}

}  // namespace
