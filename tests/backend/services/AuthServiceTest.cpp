// The auth service's argument checks, requests and answers against the
// fake backend.
#include "backend/services/AuthService.h"

#include <gtest/gtest.h>

#include <functional>

#include "backend/services/ServicesTestSupport.h"

using namespace Corvane::Zephron;
using Services::Auth::Model::AppleGameCentreParams;
using Services::Auth::Model::GuidFacebookParams;
using Vitrel::Tests::UserJson;

namespace {

// Calls go through the fixture's auth service to the fake backend, with Await driving a task to
// its result and FailureOf to its error text. Each outcome has its own form: refused arguments and
// unsuccessful answers complete with null, while a successful answer of the wrong shape fails the
// task. The tests check the returned model, the current user held by users and the request as it
// arrived, since a login changes all three.
class AuthServiceTest : public Vitrel::Tests::ServicesTest {};

TEST_F(AuthServiceTest, RefusedArgumentsAreLoggedAndNothingIsSent) {
    // A complete set of values. Each Game Center row below spoils one field of it, so the logged
    // message can only stem from that field.
    const AppleGameCentreParams gameCentre("https://keys.example/k", "com.example", "G:1", 1700000000000ull, "salt",
                                           "SIG", "android");
    // Takes the parameters by value, so a row changes its own copy and gameCentre stays complete
    // for the rows after it.
    auto with = [](AppleGameCentreParams params, const std::function<void(AppleGameCentreParams&)>& change) {
        change(params);
        return params;
    };
    struct Case {
        const char* message;
        std::function<Base::Task<bool>(AuthService&)> call;  // true: completed with null
    };
    // The calls return different result types, and this coroutine reduces each to a bool so that
    // they fit in one table. It takes the task by value, which keeps the task alive in the
    // coroutine while it waits.
    auto isNull = [](auto task) -> Base::Task<bool> {
        const auto result = co_await task;
        co_return result == nullptr;
    };
    // Account lists come back as an optional and not as a pointer, so "null" means no value here.
    // An empty list would not count as null.
    auto listIsNull = [](auto task) -> Base::Task<bool> {
        const auto result = co_await task;
        co_return !result.has_value();
    };
    // Rows with two bad arguments fix the order of the checks: CreateLumora("", "") complains
    // about the profile id, and FindUsers("", "") about the device ID before its type. An unknown
    // type is tried through both forms of Login, because the parameter object has already dropped
    // the bad type before the service sees it.
    const Case cases[] = {
        {"gamerProfileId must be set!", [&](AuthService& s) { return isNull(s.CreateLumora("", "")); }},
        {"lumoraAccessToken must be set!", [&](AuthService& s) { return isNull(s.LoginLumora("p1", "", "android")); }},
        {"Platform is not given.", [&](AuthService& s) { return isNull(s.LoginLumora("p1", "T", "")); }},
        {"Authentication type must be guid or facebook.",
         [&](AuthService& s) { return isNull(s.Login("tok", "x", "android")); }},
        {"Authentication type must be guid or facebook.",
         [&](AuthService& s) { return isNull(s.Login(GuidFacebookParams("x", "tok", "android"))); }},
        {"Authentication token is not given.", [&](AuthService& s) { return isNull(s.Create("", "guid")); }},
        {"Authentication token is not given.", [&](AuthService& s) { return isNull(s.Upgrade("")); }},
        {"Platform is not given.", [&](AuthService& s) { return isNull(s.Login("tok", "guid", "")); }},
        {"Timestamp is wrong.",
         [&](AuthService& s) {
             return isNull(s.Login(with(gameCentre, [](auto& p) { p.Timestamp = 0; })));
         }},
        {"Public key URL is not given.",
         [&](AuthService& s) { return isNull(s.Create(with(gameCentre, [](auto& p) { p.PublicKeyUrl = ""; }))); }},
        {"Salt is not given.",
         [&](AuthService& s) { return isNull(s.Attach(with(gameCentre, [](auto& p) { p.Salt = ""; }))); }},
        {"Signature is not given.",
         [&](AuthService& s) {
             return isNull(s.Upgrade(with(gameCentre, [](auto& p) { p.Signature = ""; }), nullptr));
         }},
        {"Device ID (UDID) is not given.", [&](AuthService& s) { return listIsNull(s.FindUsers("", "")); }},
        {"Device ID type (UDID type) is not given.", [&](AuthService& s) { return listIsNull(s.FindUsers("", "u")); }},
    };
    for (const Case& c : cases) {
        // The log keeps growing from row to row, so each row compares with its own starting count.
        // Exactly one new line means that the first failed check ends the call and no second
        // message follows.
        const size_t before = log.Lines().size();
        EXPECT_TRUE(Await(c.call(*auth))) << c.message;
        ASSERT_EQ(log.Lines().size(), before + 1) << c.message << "\n" << log.All();
        EXPECT_NE(log.Lines().back().find(std::string("[Zephron]")), std::string::npos) << log.Lines().back();
        EXPECT_NE(log.Lines().back().find(c.message), std::string::npos) << log.Lines().back();
    }
    // Checked once after all rows: not one of the refused calls may have reached the backend.
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(AuthServiceTest, GuidFacebookParamsKeepOnlyTheTwoTypes) {
    // A type other than guid or facebook is not stored, so the constructor leaves AuthType without
    // a value. The setter follows the same rule but keeps what was there: "lumora" after
    // "facebook" leaves "facebook".
    GuidFacebookParams params("x", "tok", "android");
    EXPECT_FALSE(params.AuthType().has_value());
    params.SetAuthType("facebook");
    params.SetAuthType("lumora");
    EXPECT_EQ(params.AuthType(), "facebook");
}

TEST_F(AuthServiceTest, ALoginWhoseUserHasNoPrimaryStillSignsItIn) {
    // The only linked service is not marked as primary. The user is signed in all the same, and
    // both PrimaryAuthMethod and PrimaryAuthService() are null, which callers have to allow for.
    const std::string user = UserJson(5, "Cy", R"([{"id":"g","type":"guid","token":"T-g"}])");
    backend.Script("/user/v1/login", {200, R"({"login":{"user":)" + user + R"(,"session_id":"S-5",)"
                                           R"("last_seen":"2026-12-01T10:00:00Z","session_count":4}})"});
    const auto result = Await(auth->Login(GuidFacebookParams("guid", "T-g", "android")));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Account->PrimaryAuthMethod, nullptr);
    EXPECT_EQ(result->SessionCount, 4);
    ASSERT_TRUE(result->LastSeen.has_value());
    EXPECT_EQ(result->LastSeen->Year(), 2026);
    // The answer has no first_seen, which leaves the date without a value. A date that is present
    // but unreadable fails the call instead, as the next test shows.
    EXPECT_FALSE(result->FirstSeen.has_value());
    ASSERT_NE(users->CurrentUser(), nullptr);
    EXPECT_EQ(users->CurrentUser()->ZephronID, 5);
    EXPECT_EQ(users->CurrentUser()->SessionID, "S-5");
    EXPECT_EQ(users->CurrentUser()->PrimaryAuthService(), nullptr);
    EXPECT_EQ(RequestsTo("/user/v1/login").at(0).msg["payload"], (nlohmann::json{{"token", "T-g"}}));
}

TEST_F(AuthServiceTest, AnswersOfTheWrongShapeFailTheCallAndKeepTheUser) {
    struct Case {
        const char* name;
        std::string answer;
    };
    // Each row breaks one part of an otherwise plausible answer. The session count 4294967296 is 2
    // to the power of 32, which would turn into 0 if it were cut to 32 bits, so it has to be
    // refused and not wrapped.
    const Case cases[] = {
        {"no login member", "{}"},
        {"login is a list", R"({"login":[]})"},
        {"no session", R"({"login":{"user":)" + UserJson(6, "D") + "}}"},
        {"user is text", R"({"login":{"user":"u","session_id":"S"}})"},
        {"id is not a number", R"({"login":{"user":{"id":"seven","name":"n","alias":"a","hasapp":true,)"
                               R"("services":[]},"session_id":"S"}})"},
        {"session count past 32 bits", R"({"login":{"user":)" + UserJson(6, "D") +
                                           R"(,"session_id":"S","session_count":4294967296}})"},
        {"a date that does not parse", R"({"login":{"user":)" + UserJson(6, "D") +
                                           R"(,"session_id":"S","first_seen":"yesterday"}})"},
        {"an account that cannot be read", R"({"login":{"user":{"id":6,"name":{},"alias":"a","hasapp":true,)"
                                           R"("services":[]},"session_id":"S"}})"},
    };
    Vitrel::Tests::SharedBody body;
    backend.Handle("/user/v1/login", body.Handler());
    // A user is signed in before the bad answers arrive. The comparison in the loop is between
    // shared pointers, so even replacing this user with an equal copy would fail.
    const auto before = SignIn("S-0");
    for (const Case& c : cases) {
        body.Set(c.answer);
        // FailureOf gives an empty text when the task did not fail, so any text will do here; the
        // wording of the error is not fixed by this test.
        EXPECT_NE(FailureOf(auth->LoginLumora("p1", "T", "android")), "") << c.name;
        EXPECT_EQ(users->CurrentUserShared(), before) << c.name;
    }
}

TEST_F(AuthServiceTest, AnAnswerThatIsNotASuccessIsNull) {
    backend.Script("/user/v1/login", Vitrel::Tests::FakeBackendAnswer::Error(400, 50001, "Login failed"));
    // A 200 status is not enough: a page that is not JSON counts as no success and gives null,
    // just like the error status above. JSON of the wrong shape fails the task instead.
    backend.Script("/user/v1/create", {200, "<html></html>", "text/html"});
    EXPECT_EQ(Await(auth->LoginLumora("p1", "T", "android")), nullptr);
    EXPECT_EQ(Await(auth->CreateLumora("p1", "T")), nullptr);
    EXPECT_EQ(users->CurrentUser(), nullptr);
}

TEST_F(AuthServiceTest, UpgradeAndAttachGoOutWithTheSession) {
    backend.Script("/user/v1/upgrade", {200, R"({"login":{"user":)" + UserJson(7, "E") + R"(,"session_id":"S-7"}})"});
    // The attach answer puts the user under "bind", next to the service type and id, where the
    // upgrade answer uses "login".
    backend.Script("/user/v1/attach", {200, R"({"bind":{"user":)" + UserJson(7, "E") +
                                            R"(,"service_type":"facebook","service_id":"fb-1","session_id":"S-7"}})"});
    // The session can be followed through both calls: the upgrade goes out with S-0, its answer
    // brings S-7, and the attach after it must already send S-7. The two calls therefore cannot
    // change places.
    SignIn("S-0");
    const auto upgraded = Await(auth->Upgrade("F-1"));
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(users->CurrentUser()->SessionID, "S-7");
    const auto attached = Await(auth->Attach("F-2", "facebook"));
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->ServiceId, "fb-1");
    EXPECT_EQ(attached->Account->Id, 7);

    const auto upgrade = RequestsTo("/user/v1/upgrade").at(0);
    EXPECT_EQ(upgrade.msg["session_id"], "S-0");
    // Upgrade was given only a token, so the service itself fills in the type "facebook". It sends
    // no platform.
    EXPECT_EQ(upgrade.msg["type"], "facebook");
    EXPECT_FALSE(upgrade.msg.contains("platform"));
    EXPECT_EQ(RequestsTo("/user/v1/attach").at(0).msg["session_id"], "S-7");
}

TEST_F(AuthServiceTest, AccountListsReadInOrderAndAnEmptyListIsNotNull) {
    backend.Script("/user/v1/friends", {200, R"({"friends":[]})"});
    backend.Script("/user/v1/device/find",
                   {200, R"({"users":[)" + UserJson(8, "F") + "," + UserJson(9, "G") + "]}"});
    SignIn("S-1");
    const auto friends = Await(auth->Friends());
    // An account without friends gives a list of size zero. Callers can tell it from a missing
    // answer, which has no value at all.
    ASSERT_TRUE(friends.has_value());
    EXPECT_TRUE(friends->empty());

    const auto found = Await(auth->FindUsers("android_id", "U-1"));
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[1]->Id, 9);
    const auto find = RequestsTo("/user/v1/device/find").at(0);
    // FindUsers takes the type first and the id second, while the message writes the id first.
    // Comparing the raw text and not the parsed JSON also fixes the order of the members.
    EXPECT_NE(find.msgText.find(R"("device":{"id":"U-1","type":"android_id"})"), std::string::npos) << find.msgText;
    // The search goes out without a session even though a user is signed in, unlike Friends, which
    // needs one.
    EXPECT_FALSE(find.msg.contains("session_id"));
}

TEST_F(AuthServiceTest, FriendsWhileSignedOutFailsWithoutSending) {
    // Being signed out fails the task with an error, where a refused argument would complete with
    // null. The check comes before sending, so the backend sees nothing.
    EXPECT_EQ(FailureOf(auth->Friends()), ZephronRequestManager::AuthorisationRequiredMessage);
    EXPECT_TRUE(backend.Requests().empty());
}

}  // namespace
