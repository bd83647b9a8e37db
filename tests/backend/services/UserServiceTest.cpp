// The user service's 1.0 calls, its friends list and its hand-over of the
// platform-account sign-in to the auth service, against the fake backend.
#include "backend/services/UserService.h"

#include <gtest/gtest.h>

#include "backend/services/ServicesTestSupport.h"

using namespace Corvane::Zephron;
using Vitrel::Tests::FakeBackendAnswer;
using Vitrel::Tests::UserJson;

namespace {

// Drives the service through scripted server answers and checks three things after each call: the
// returned result, the signed-in user it leaves behind, and the exact request the fake server
// received. Sign-in comes in two families here: the auth-service calls on /user/v1 change the user
// without raising LoginChanged, while the 1.0 login raises it. Answers scripted for one path are
// used up in order, so the order of the Script calls matters. Events are counted by listeners
// added before the call under test, and an answer marked slow stays back until the test releases
// it, which opens a window for looking at state in mid-call.
class UserServiceTest : public Vitrel::Tests::ServicesTest {};

// Wraps a user and a session id as a login answer; id 4 gives a user named "A4". The session id is
// pasted in unescaped, so it must hold no quotes or backslashes.
std::string LoginAnswer(int64_t id, const std::string& sessionId) {
    return R"({"login":{"user":)" + UserJson(id, "A" + std::to_string(id)) + R"(,"session_id":")" + sessionId +
           R"("}})";
}

TEST_F(UserServiceTest, LoginLumoraSignsInQuietlyAndCreateLeavesTheCurrentUserAlone) {
    // The id 3000000000 is above the signed 32-bit limit of 2147483647, so narrowing anywhere
    // between the answer and ZephronID would show up in the check below.
    backend.Script("/user/v1/login",
                   {200, R"({"login":{"user":)" + UserJson(3000000000, "Ann") + R"(,"session_id":"S-1"}})"});
    backend.Script("/user/v1/create", {200, R"({"user":)" + UserJson(8, "Bo") + "}"});
    int loginChanges = 0;
    users->LoginChanged.Add([&](UserService::UserPtr) { ++loginChanges; });

    const auto result = Await(users->LoginLumora("p1", "T-access", "android"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->SessionId, "S-1");
    ASSERT_NE(users->CurrentUser(), nullptr);
    EXPECT_EQ(users->CurrentUser()->ZephronID, 3000000000);
    EXPECT_EQ(users->CurrentUser()->SessionID, result->SessionId);
    EXPECT_TRUE(users->IsCurrentUserAuthenticated());
    EXPECT_EQ(loginChanges, 0);
    EXPECT_EQ(requests->InflightCount(), 0u);  // no friends refresh was started

    const auto login = RequestsTo("/user/v1/login");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_TRUE(login[0].verified) << login[0].refusal;
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // "starts with". Comparing raw text rather than parsed JSON also pins the key order, and the
    // prefix stops before the app version so that its value stays free.
    EXPECT_EQ(login[0].msgText.rfind(R"({"type":"lumora","payload":{"gamerProfileId":"p1","lumoraAccessToken":)"
                                     R"("T-access"},"platform":"android","app_version":)",
                                     0),
              0u)
        << login[0].msgText;
    // Nobody was signed in when this request was built, so there was no session to send.
    EXPECT_FALSE(login[0].msg.contains("session_id"));

    // The raw pointer is kept to compare identity afterwards: creating account 8 must leave the
    // very same user object in place, not merely one with equal fields.
    const User* signedIn = users->CurrentUser();
    const auto account = Await(users->CreateLumoraUser("p2", "T-2"));
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->Id, 8);
    EXPECT_EQ(users->CurrentUser(), signedIn);
    const auto create = RequestsTo("/user/v1/create");
    ASSERT_EQ(create.size(), 1u);
    EXPECT_EQ(create[0].msgText.rfind(R"({"type":"lumora","payload":{"gamerProfileId":"p2","lumoraAccessToken":)"
                                      R"("T-2"},"app_version":)",
                                      0),
              0u)
        << create[0].msgText;
    // One login and one create make two; any extra call, to whatever path, would raise this total.
    EXPECT_EQ(backend.Requests().size(), 2u);
}

TEST_F(UserServiceTest, GameCentreSignInSendsAndroidAndTheTimestampAsANumber) {
    backend.Script("/user/v1/login", {200, LoginAnswer(4, "S-4")});
    // The timestamp needs more than 32 bits, and the platform given here is "ios", which differs
    // from the one expected in the request below.
    const Services::Auth::Model::AppleGameCentreParams params("https://keys.example/k", "com.example.vitrel", "G:77",
                                                              1700000000123ull, "salt", "SIG-1", "ios");
    const auto result = Await(users->Login(params));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(users->CurrentUser()->SessionID, "S-4");
    const auto sent = RequestsTo("/user/v1/login");
    ASSERT_EQ(sent.size(), 1u);
    // The digits of the timestamp stand without quotes, and the platform is "android" although the
    // parameters carried "ios". Both would slip past a looser check that only looked for the
    // fields.
    EXPECT_EQ(sent[0].msgText.rfind(R"({"type":"apple_game_centre","payload":{"public_key_url":"https://keys.)"
                                    R"(example/k","bundle_id":"com.example.vitrel","player_id":"G:77",)"
                                    R"("timestamp":1700000000123,"salt":"salt","signature":"SIG-1"},)"
                                    R"("platform":"android",)",
                                    0),
              0u)
        << sent[0].msgText;
}

TEST_F(UserServiceTest, LoginCarriesTheOldSessionOnlyWhileSignedIn) {
    // Two answers for the same path: the first login gets S-A and the second S-B. The credentials
    // are identical both times, so the difference between the two requests comes from the sign-in
    // state alone.
    backend.Script("/user/login/login", {200, LoginAnswer(1, "S-A")});
    backend.Script("/user/login/login", {200, LoginAnswer(2, "S-B")});
    std::vector<UserService::UserPtr> changes;
    // Holding the users by shared pointer keeps the first one alive after the second login
    // replaces it, so its address can still be compared below.
    users->LoginChanged.Add([&](UserService::UserPtr user) { changes.push_back(user); });

    const auto first = Await(users->Login("guid", "G-1"));
    ASSERT_TRUE(first.Success);
    EXPECT_EQ(users->CurrentUser()->SessionID, "S-A");
    ASSERT_TRUE(first.ResponseStatus.has_value());
    EXPECT_EQ(first.ResponseStatus->HttpStatusCode(), 200);
    const auto second = Await(users->Login("guid", "G-1"));
    ASSERT_TRUE(second.Success);
    EXPECT_EQ(users->CurrentUser()->SessionID, "S-B");
    EXPECT_EQ(users->CurrentUser(), second.User.get());

    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], first.User);
    EXPECT_EQ(changes[1], second.User);
    const auto sent = RequestsTo("/user/login/login");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].msg["login"], (nlohmann::json{{"platform", "android"}, {"type", "guid"}, {"token", "G-1"}}));
    EXPECT_FALSE(sent[0].msg.contains("session_id"));
    // The second request carries S-A, the session in force when it was sent; S-B exists only once
    // its answer has been read.
    EXPECT_EQ(sent[1].msg["session_id"], "S-A");
}

TEST_F(UserServiceTest, ASignInAnswerItCannotUseChangesNothing) {
    // Every body here lacks something a sign-in needs, or has the wrong shape for it. The call
    // must report failure for each one instead of adopting a half-read user.
    const char* answers[] = {
        R"({"login":{"session_id":"S"}})",                                   // no user
        R"({"login":{"user":{"id":1,"name":"n","alias":"a"}}})",             // no session
        R"({"login":{"user":{"id":1,"name":"n","alias":"a","services":[]},"session_id":"S"}})",  // no primary
        R"({"login":"S"})",
        R"({})",
    };
    Vitrel::Tests::SharedBody body;
    backend.Handle("/user/login/upgrade", body.Handler());
    // The user is signed in once for all five answers. Since each pass compares with this same
    // pointer, a body that did slip through would also fail the passes after it.
    const auto before = SignIn("S-0");
    int modified = 0;
    users->UserModified.Add([&](UserService::UserPtr) { ++modified; });
    for (const char* answer : answers) {
        body.Set(answer);
        const auto result = Await(users->UpgradeUser("facebook", "F-1"));
        EXPECT_FALSE(result.Success) << answer;
        EXPECT_EQ(result.User, nullptr) << answer;
        EXPECT_EQ(users->CurrentUserShared(), before) << answer;
    }
    // Checked after the loop, so a single UserModified from any of the answers is enough to fail.
    EXPECT_EQ(modified, 0);
}

TEST_F(UserServiceTest, SetCurrentUserEmptiesTheFriendsUntilTheStartedRefreshAnswers) {
    // The first friends answer, F1, comes at once and fills the list; the second, F2, is held back
    // so that the state between request and answer can be seen.
    backend.Script("/user/login/friendslist", {200, R"({"friends":[)" + UserJson(11, "F1") + "]}"});
    FakeBackendAnswer later{200, R"({"friends":[)" + UserJson(12, "F2") + "]}"};
    later.slow = true;
    backend.Script("/user/login/friendslist", later);
    int updates = 0;
    users->FriendsUpdated.Add([&](const UserService::UserList&) { ++updates; });

    SignIn("S-1");
    ASSERT_TRUE(Await(users->UpdateCurrentFriends()).Success);
    ASSERT_EQ(users->CurrentUserFriends().size(), 1u);

    auto next = std::make_shared<User>("lumora", "p2", "T-2");
    next->SessionID = "S-2";
    // No friends call is made by the test after this line, so the second request awaited below can
    // only have been started by SetCurrentUser itself.
    users->SetCurrentUser(next);
    EXPECT_EQ(users->CurrentUser(), next.get());
    EXPECT_TRUE(users->CurrentUserFriends().empty());
    ASSERT_TRUE(Vitrel::Tests::DriveUntil(transport, [&] { return RequestsTo("/user/login/friendslist").size() == 2; }));
    // The request has reached the server but its answer is withheld: F1 belonged to the previous
    // user and must not reappear in the meantime.
    EXPECT_TRUE(users->CurrentUserFriends().empty());
    EXPECT_EQ(RequestsTo("/user/login/friendslist")[1].msg["session_id"], "S-2");

    backend.ReleaseSlowAnswers();
    // One update comes from the awaited call and one from the started refresh. If emptying the
    // list raised the event as well, the count would reach 2 before F2 had arrived and the size
    // check below could fail.
    ASSERT_TRUE(Vitrel::Tests::DriveUntil(transport, [&] { return updates == 2; }));
    ASSERT_EQ(users->CurrentUserFriends().size(), 1u);
    EXPECT_EQ(users->CurrentUserFriends()[0]->ZephronID, 12);
}

TEST_F(UserServiceTest, AFriendsListIsAdoptedOnlyWhenEveryFriendReads) {
    // On failure the users field is not necessarily empty: it lists the friends the result still
    // carries, which is separate from what the service adopts as the current list.
    struct Case {
        const char* name;
        std::string answer;
        bool success;
        std::vector<int64_t> users;  // ids in the result
    };
    const std::string rejected = R"({"id":33,"name":"n","alias":"a","services":[{"type":"guid","id":"g"}]})";
    // In the third case the entries are friend 31, the number 5, the rejected friend 33 and the
    // readable friend 34. The result holds only 31, so a good entry after a bad one is not picked
    // up, and the call counts as failed.
    const Case cases[] = {
        {"empty list", R"({"friends":[]})", true, {}},
        {"two friends", R"({"friends":[)" + UserJson(31, "a") + "," + UserJson(32, "b") + "]}", true, {31, 32}},
        {"number, then a rejected friend", R"({"friends":[)" + UserJson(31, "a") + ",5," + rejected + "," +
                                               UserJson(34, "d") + "]}",
         false, {31}},
        {"no list", "{}", false, {}},
        {"not a list", R"({"friends":{"id":1}})", false, {}},
    };
    Vitrel::Tests::SharedBody body;
    backend.Handle("/user/login/friendslist", body.Handler());
    std::vector<size_t> updates;
    users->FriendsUpdated.Add([&](const UserService::UserList& list) { updates.push_back(list.size()); });
    SignIn("S-1");

    for (const Case& c : cases) {
        // Each case starts from a list holding just friend 90, so an adopted answer and an
        // untouched list can be told apart, even when the answer is an empty list.
        body.Set(R"({"friends":[)" + UserJson(90, "kept") + "]}");
        ASSERT_TRUE(Await(users->UpdateCurrentFriends()).Success);
        const UserService::UserList kept = users->CurrentUserFriends();
        // The setup call has raised FriendsUpdated itself; clearing here leaves only the events of
        // the case under test.
        updates.clear();

        body.Set(c.answer);
        const auto result = Await(users->UpdateCurrentFriends());
        EXPECT_EQ(result.Success, c.success) << c.name;
        std::vector<int64_t> ids;
        for (const auto& user : result.Users) ids.push_back(user->ZephronID);
        EXPECT_EQ(ids, c.users) << c.name;
        if (c.success) {
            // The braces make a vector with one element, the size, not a vector of that length.
            // For the empty list this expects {0}: one event carrying no friends.
            EXPECT_EQ(updates, std::vector<size_t>{c.users.size()}) << c.name;
            EXPECT_EQ(users->CurrentUserFriends().size(), c.users.size()) << c.name;
        } else {
            EXPECT_TRUE(updates.empty()) << c.name;
            // The old list must survive a failed refresh, although the result itself may carry
            // some friends, as with 31 above.
            EXPECT_EQ(users->CurrentUserFriends(), kept) << c.name;
        }
    }
}

TEST_F(UserServiceTest, TheAliasFollowsTheServersAnswer) {
    Vitrel::Tests::SharedBody body;
    backend.Handle("/user/alias", body.Handler());
    const auto user = SignIn("S-1");

    // The server answers with a different alias from the "Ann" that was asked for, which shows
    // which of the two ends up on the user.
    body.Set(R"({"alias":"Ann the Great"})");
    auto result = Await(users->ChangeCurrentUserAlias("Ann"));
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.User, user);
    EXPECT_EQ(user->Alias, "Ann the Great");
    EXPECT_EQ(RequestsTo("/user/alias").at(0).msg["alias"], "Ann");
    EXPECT_EQ(RequestsTo("/user/alias").at(0).msg["session_id"], "S-1");

    // Without an alias in the answer the call fails, yet the result still names the user. Callers
    // therefore have to look at Success; a non-null User proves nothing here.
    body.Set(R"({"name":"x"})");
    result = Await(users->ChangeCurrentUserAlias("Bob"));
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.User, user);
    EXPECT_EQ(user->Alias, "Ann the Great");
}

TEST_F(UserServiceTest, CreateGivesTheUserEvenWhenItsReaderRejectsIt) {
    // The first answer has a user without an id, the second has no user at all. Only the second
    // leaves the result without one.
    backend.Script("/user/login/create", {200, R"({"user":{"name":"n","alias":"a"}})"});
    backend.Script("/user/login/create", {200, R"({"account":{}})"});
    const auto result = Await(users->CreateAnonymousUser());
    EXPECT_TRUE(result.Success);
    ASSERT_NE(result.User, nullptr);
    EXPECT_EQ(result.User->ZephronID, 0);
    // The answer did contain the name "n", but a rejected user keeps its blank state: id 0, empty
    // name, no services.
    EXPECT_EQ(result.User->Name, "");
    EXPECT_TRUE(result.User->AllAuthServices().empty());
    // Creating a user does not sign it in; that takes a separate login.
    EXPECT_EQ(users->CurrentUser(), nullptr);
    EXPECT_EQ(RequestsTo("/user/login/create").at(0).msg["login"], (nlohmann::json{{"type", "guid"}}));

    const auto none = Await(users->CreateAuthenticatedUser("facebook", "F-1"));
    EXPECT_FALSE(none.Success);
    EXPECT_EQ(none.User, nullptr);
}

TEST_F(UserServiceTest, LogoutWhileSignedOutStillAnnouncesIt) {
    std::vector<UserService::UserPtr> changes;
    users->LoginChanged.Add([&](UserService::UserPtr user) { changes.push_back(user); });
    users->Logout();
    // The event is raised even though nothing changed, with a null user, so listeners must be
    // ready for null and for repeated sign-outs.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], nullptr);

    SignIn("S-1");
    users->Logout();
    EXPECT_EQ(users->CurrentUser(), nullptr);
    EXPECT_FALSE(users->IsCurrentUserAuthenticated());
    // One event per Logout gives 2; the SignIn helper in between adds none.
    EXPECT_EQ(changes.size(), 2u);
    // Signing out is purely local: no request is sent to the server.
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(UserServiceTest, FailuresThatReachTheCaller) {
    // Signed out: the request manager refuses to build the call.
    EXPECT_EQ(FailureOf(users->ChangeCurrentUserAlias("Ann")), ZephronRequestManager::AuthorisationRequiredMessage);
    EXPECT_EQ(FailureOf(users->UpdateCurrentFriends()), ZephronRequestManager::AuthorisationRequiredMessage);
    EXPECT_TRUE(backend.Requests().empty());

    // A login answer whose user id is out of every integer's range.
    backend.Script("/user/login/login", {200, R"({"login":{"user":{"id":1e30,"name":"n","alias":"a"},"session_id":"S"}})"});
    // Only the presence of a message is checked, not its wording. 1e30 is far above the 64-bit
    // maximum of about 9.2e18, so the failure leaves the call as an exception instead of a result
    // with Success false.
    EXPECT_NE(FailureOf(users->Login("guid", "G")), "");
    EXPECT_EQ(users->CurrentUser(), nullptr);
}

TEST_F(UserServiceTest, AnAbortedCallHasNoStatus) {
    backend.Script("/user/login/create", FakeBackendAnswer::Error(426, 1150, "Please upgrade"));
    const auto result = Await(users->CreateAnonymousUser());
    EXPECT_FALSE(result.Success);
    // The failed call still completes with a result, but its status is empty, unlike the
    // successful login above that reports 200. Test has_value before reading the code.
    EXPECT_FALSE(result.ResponseStatus.has_value());
}

TEST_F(UserServiceTest, ACallEndingAfterTheServiceIsGoneTouchesNothing) {
    FakeBackendAnswer slow{200, R"({"alias":"late"})"};
    slow.slow = true;
    backend.Script("/user/alias", slow);
    SignIn("S-1");
    auto pending = users->ChangeCurrentUserAlias("Ann");
    // The request must have reached the server before the service goes away; otherwise the test
    // would cover a call that was never sent.
    ASSERT_TRUE(Vitrel::Tests::DriveUntil(transport, [&] { return !backend.Requests().empty(); }));
    // The manager's references go first and the test's own pointer next, so that neither keeps the
    // service alive when the answer arrives.
    manager.services.clear();
    users.reset();
    backend.ReleaseSlowAnswers();
    Vitrel::Tests::Drive(transport, pending);
    // The pending task outlives the service and must still finish, as a plain failure and not as
    // an exception.
    EXPECT_FALSE(pending.Result().Success);
}

}  // namespace
