// The profile manager's start-up calls, sign-in, synchronisation, alias,
// language and analytics segmentation, against the stand-in SDK and a fake
// backend on 127.0.0.1.
#include <gtest/gtest.h>

#include "ProfilesWorld.h"
#include "backend/services/PrivateUserStateService.h"
#include "localisation/LocalisationManager.h"
#include "platform/analytics/AnalyticEvent.h"
#include "platform/profiles/MultiProfileLumora.h"
#include "platform/saving/DataKeeperKVS.h"
#include "platform/sdk/LumoraGamesSdk.h"
#include "platform/saving/SerializerJson.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "ui/screens/tutorial/VitrelTutorialSaveSystem.h"

namespace Vitrel {
namespace {

using Corvane::Zephron::Services::PrivateUserStateService;

class MultiProfileManagerTest : public Tests::ProfilesWorld {
protected:
    MultiProfileManager& Manager() { return *MultiProfileManager::Instance(); }
    // The paths in the order the backend received them, so a test can check the sequence and not
    // just the counts.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : backend.Requests()) paths.push_back(r.path);
        return paths;
    }
};

TEST_F(MultiProfileManagerTest, ANewPlayerStartsOnItsOwnFileAndIsSignedInOnce) {
    ServeNewPlayer("CorvanePlayer7");
    int announced = 0;
    // Subscribed before the scene loads, since the sign-in is announced while the start-up is
    // still running.
    Manager().OnSignedInToZephron.Add([&] { ++announced; });
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    // The configuration request may come after the start-up has ended, so it is waited for before
    // the requests are compared.
    ASSERT_TRUE(RunUntil([&] { return RequestsTo("/app_config/get") == 1; }));

    EXPECT_EQ(calls, (std::vector<std::string>{"Initialise lm_gamer1", "InitLocalCloudSaveData", "SignInToZephron true"}));
    // Saving by hand puts the file on disk now, without depending on when the game would next
    // write it.
    Corvane::Core::KVS::DefaultSave::Instance().Save();
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "lm_gamer1.sav")) << "the profile's own file";

    // The first login is refused because the account does not exist yet; it is then created and
    // the login repeated. Only after that come the alias, the first upload of the player's state
    // and the configuration.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/handshake", "/user/v1/login", "/user/v1/create", "/user/v1/login",
                                                 "/user/alias", "/user/state/update", "/app_config/get"}));
    const auto requests = backend.Requests();
    // Index 4 is the alias request in the sequence checked just above. The new account's
    // CorvanePlayer7 is sent back as BatPlayer7: the prefix changes and the number stays.
    EXPECT_EQ(requests[4].msg.value("alias", ""), "BatPlayer7");
    const std::shared_ptr<UserProfile>& profile = Manager().CurrentUserProfile();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->IsFirstLogin);
    EXPECT_EQ(profile->UserName, "BatPlayer7");
    EXPECT_EQ(Logged("UserName: BatPlayer7"), 1u) << debugLog.Text();
    EXPECT_TRUE(Manager().SignedInToZephron());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Logged(Tests::PlayerOne.legacyGamerAccessToken), 0u) << "the token reaches no log";
}

// The SDK starts with the first scene and reports its player at once; the
// manager is made later by the start-up and still finds that player.
TEST_F(MultiProfileManagerTest, APlayerReportedBeforeTheManagerExistsIsFound) {
    // Offline keeps the backend out of it; the profile comes from the platform alone.
    SetNetwork(false);
    // Starting the SDK by itself lets the player's event be delivered with nobody listening. The
    // check that no manager exists yet proves that this event was missed and the profile has to be
    // found another way.
    Lumora::Games::LumoraGamesSdk::Instance();
    ASSERT_TRUE(standIn->WaitUntilIdle());
    app.RunFrames(2, Tests::FrameSeconds);
    ASSERT_FALSE(MultiProfileManager::Exists());
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    EXPECT_EQ(calls.at(0), "Initialise lm_gamer1");
}

TEST_F(MultiProfileManagerTest, AKnownPlayerKeepsItsAliasAndIsNotAFirstLogin) {
    ServeKnownPlayer("Ann");
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    // The first login succeeds, so no account is created, and that is what leaves IsFirstLogin
    // false.
    EXPECT_EQ(RequestsTo("/user/v1/create"), 0u);
    EXPECT_FALSE(Manager().CurrentUserProfile()->IsFirstLogin);
    EXPECT_EQ(Manager().CurrentUserProfile()->UserName, "Ann");
}

TEST_F(MultiProfileManagerTest, OfflineTheStartUpDoesNotSignIn) {
    SetNetwork(false);
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    // The sign-in step is missing from the trace altogether, unlike a failed sign-in, which is
    // recorded as "SignInToZephron false".
    EXPECT_EQ(calls, (std::vector<std::string>{"Initialise lm_gamer1", "InitLocalCloudSaveData"}));
    EXPECT_FALSE(Manager().SignedInToZephron());
}

// Each way the sign-in fails leaves the player offline with the start-up
// going on: no synchronisation, no configuration request, no announcement.
TEST_F(MultiProfileManagerTest, AFailedSignInLeavesThePlayerOffline) {
    // One way for the sign-in to fail. The logins field tells how far it got before it stopped,
    // counted in requests to /user/v1/login.
    struct Case {
        const char* name;
        std::function<void(Tests::ProfilesWorld&)> prepare;
        const char* logged;  // null: nothing is logged by the sign-in
        size_t logins;
    };
    // The login counts trace the path. A refused creation stops after 1. A creation that works is
    // followed by a second login, which still gets the error, so 2. A malformed answer stops after
    // 1 without trying to create an account. Without a token, or without a ready backend, no login
    // is sent: 0.
    const Case cases[] = {
        {"the account cannot be made",
         [](auto& w) {
             w.Answer("/user/v1/login", Tests::FakeBackendAnswer::Error(400, 50001, "Login failed"));
             w.Answer("/user/v1/create", Tests::FakeBackendAnswer::Error(400, 50002, "Create failed"));
         },
         "Can't create Lumora Zephron user! Something went wrong!", 1},
        {"the second login fails",
         [](auto& w) {
             w.Answer("/user/v1/login", Tests::FakeBackendAnswer::Error(400, 50001, "Login failed"));
             w.Answer("/user/v1/create", {200, R"({"user":)" + Tests::UserJson(7, "A") + "}"});
         },
         "Can't login Lumora Zephron user! Something went wrong!", 2},
        {"a wrong-shaped answer", [](auto& w) { w.Answer("/user/v1/login", {200, R"({"login":[]})"}); },
         "Signing in failed: \"login\" is not an object", 1},
        {"no access token",
         [](auto& w) { w.standIn->SetProfile({"player-1", "One", "en-US", "gamer1", ""}); },
         MultiProfileLumora::MissingTokenWarning, 0},
        {"the backend is not ready in 2 s",
         [](auto& w) { w.SetServerAddress("http://127.0.0.1:1"); },
         nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before the manager is first asked for in this run, so a changed profile or server
        // address is in place when the sign-in looks at it.
        c.prepare(*this);
        int announced = 0;
        Manager().OnSignedInToZephron.Add([&] { ++announced; });
        // Real time, since the wait for the backend is measured in seconds on the clock.
        const double started = Engine::Time::realtimeSinceStartupAsDouble();
        // The log goes on through all the cases, so the case that must log nothing compares with
        // the counts taken here; earlier cases have already written lines about the Zephron user.
        const size_t userLines = Logged("Lumora Zephron user");
        const size_t nameLines = Logged("UserName:");
        LoadEntry();
        ASSERT_TRUE(StartupEnded());
        // The start-up still finishes and its last step reports false, so a failed sign-in does
        // not hold the player up.
        EXPECT_EQ(calls.back(), "SignInToZephron false");
        EXPECT_FALSE(Manager().SignedInToZephron());
        EXPECT_EQ(RequestsTo("/user/v1/login"), c.logins);
        EXPECT_EQ(RequestsTo("/user/state/load"), 0u);
        EXPECT_EQ(RequestsTo("/app_config/get"), 0u);
        EXPECT_EQ(announced, 0);
        if (c.logged) {
            EXPECT_GE(Logged(c.logged), 1u) << debugLog.Text() << log.All();
        }
        if (!c.logged) {
            // The start-up gives the backend its full waiting time before it goes on offline.
            EXPECT_GE(Engine::Time::realtimeSinceStartupAsDouble() - started, MultiProfileLumora::BackendReadySeconds);
            EXPECT_EQ(Logged("Lumora Zephron user"), userLines);
            EXPECT_EQ(Logged("UserName:"), nameLines);
        }
        EXPECT_EQ(Logged("planted-token"), 0u);
        // The last case points the game at another address; it is put back after every case,
        // before the next run begins.
        SetServerAddress(backend.Url());
        NewRun();
    }
}

// Only a conflict is merged and resolved for the client; any other
// unsuccessful synchronisation keeps the local copy unconfirmed for the
// next sign-in. Either way the sign-in is announced.
TEST_F(MultiProfileManagerTest, OnlyAConflictIsMergedAndResolved) {
    // One answer of the server to a waiting local change, with the number of resolve requests it
    // must lead to.
    struct Case {
        const char* name;
        std::function<void(Tests::ProfilesWorld&)> prepare;
        size_t resolves;
    };
    // In the first case the server holds version v9 of a document this device has changed without
    // having seen it, which is a conflict. In the second both load and update answer 500, so there
    // is nothing to merge with.
    const Case cases[] = {
        {"the server copy moved on",
         [](auto& w) { w.stateServer.Hold("v9", {{"gameplaySave", "server text"}}); }, 1},
        {"the server fails",
         [](auto& w) {
             w.Answer("/user/state/load", Tests::FakeBackendAnswer::Error(500, 1, "down"));
             w.Answer("/user/state/update", Tests::FakeBackendAnswer::Error(500, 1, "down"));
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServeKnownPlayer("Ann");
        c.prepare(*this);
        int announced = 0;
        Manager().OnSignedInToZephron.Add([&] { ++announced; });
        // A local change waits to be written.
        beforeSignIn = [] {
            Corvane::Zephron::ZephronManager::Instance()->GetService<PrivateUserStateService>()->SetUserStateData(
                "gameplaySave", Corvane::Core::JSONValue("local text"));
        };
        LoadEntry();
        ASSERT_TRUE(StartupEnded());
        EXPECT_TRUE(Manager().SignedInToZephron());
        EXPECT_EQ(RequestsTo("/user/state/resolve"), c.resolves) << log.All();
        EXPECT_EQ(announced, 1);
        auto* state = Corvane::Zephron::ZephronManager::Instance()->GetService<PrivateUserStateService>();
        if (c.resolves == 0) {
            // The change is still marked as held only on this device, so it is not taken for
            // something the server has accepted.
            EXPECT_EQ(state->CurrentSyncState(), Corvane::Zephron::Services::SyncState::LocalOnly);
        }

        NewRun();
    }
}

// Signing in later (the menu's "GoOnline") with a conflict: the merged
// documents are read again by the services that hold them.
TEST_F(MultiProfileManagerTest, AConflictAfterStartUpReloadsTheDocuments) {
    // The start-up goes through offline, so the sign-in and its conflict happen later, when the
    // documents have already been read.
    SetNetwork(false);
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    Gameplay::DataKeeperKVS keeper;
    Gameplay::SerializerJson serializer;
    auto tutorial = std::make_shared<Tutorial::VitrelTutorialSaveSystem>(keeper, serializer);
    services->TutorialSaveSystem = tutorial;
    services->GameplayProgression = std::make_shared<NullGameplayProgression>();
    // The server's copy has the tutorial done; this device does not.
    tutorial->SaveTutorialState("T1", true);
    // The finished state is saved only to obtain its stored text. That text goes to the server,
    // and the local state is then set back, so the two copies differ in a form the game itself has
    // written.
    const std::optional<std::string> done = Corvane::Core::KVS::DefaultSave::Instance().GetString("tutorialSave", std::nullopt, 3);
    ASSERT_TRUE(done.has_value());
    stateServer.Hold("v9", {{"tutorialSave", *done}});
    tutorial->SaveTutorialState("T1", false);
    // Checked before the sign-in, so a completed tutorial afterwards can only come from the merge.
    ASSERT_FALSE(tutorial->IsTutorialCompleted("T1"));

    SetNetwork(true);
    ServeKnownPlayer("Ann");
    // Called directly, as the menu does; no start-up follows that would read the documents anyway.
    auto signingIn = Manager().SignInToZephron();
    ASSERT_TRUE(RunUntil([&] { return signingIn.IsCompleted(); }));
    EXPECT_EQ(RequestsTo("/user/state/resolve"), 1u) << log.All();
    // The server's true wins over the local false, and the tutorial service answers from the
    // merged text without having been made again.
    EXPECT_TRUE(tutorial->IsTutorialCompleted("T1")) << "the merged document was read again";
}

TEST_F(MultiProfileManagerTest, TheAliasIsChangedOnlyWhenSignedInAndOnline) {
    LoadEntry();
    ASSERT_TRUE(StartupEnded());  // the login is refused: not signed in
    // Without a sign-in the task is complete on return, with no frame run: the refusal does not
    // wait for the network.
    auto refused = Manager().SetProfileUserAlias("Bob");
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_EQ(refused.Result(), std::nullopt);
    EXPECT_EQ(Logged(MultiProfileManager::NotSignedInAliasError), 1u);

    // The flag is set by hand to get past the first check, so that the missing network is what
    // stops the request.
    Manager().SetSignedInToZephron(true);
    SetNetwork(false);
    // Game time, which moves only with the frames run below. The loop gives up after 5 s, so a
    // task that never ends fails the test and does not hang it.
    const double started = Engine::Time::timeAsDouble();
    auto offline = Manager().SetProfileUserAlias("Bob");
    while (!offline.IsCompleted() && Engine::Time::timeAsDouble() - started < 5) app.RunFrames(1, Tests::FrameSeconds);
    ASSERT_TRUE(offline.IsCompleted());
    // With no connection the request is given two seconds before it ends without a result.
    EXPECT_GE(Engine::Time::timeAsDouble() - started, 2.0);
    EXPECT_EQ(offline.Result(), std::nullopt);
    EXPECT_EQ(RequestsTo("/user/alias"), 0u) << "nothing is sent";
}

TEST_F(MultiProfileManagerTest, TheAliasAnswerIsWhatTheBackendHolds) {
    ServeKnownPlayer("Ann");
    // The fake backend accepts every alias except "Taken" and repeats the accepted one in its
    // answer.
    backend.Handle("/user/alias", [](const Tests::FakeBackendRequest& request) {
        if (request.msg.value("alias", "") == "Taken") return Tests::FakeBackendAnswer::Error(400, 50003, "taken");
        return Tests::FakeBackendAnswer{200, nlohmann::json{{"alias", request.msg.value("alias", "")}}.dump()};
    });
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    // The second pair depends on the first. "Bob" is accepted and held; "Taken" is then refused,
    // so the name still held is "Bob". A refusal therefore returns the old name, where being
    // offline or signed out returns nothing.
    for (const auto& [asked, held] : {std::pair{"Bob", "Bob"}, std::pair{"Taken", "Bob"}}) {
        auto changing = Manager().SetProfileUserAlias(asked);
        ASSERT_TRUE(RunUntil([&] { return changing.IsCompleted(); }));
        EXPECT_EQ(changing.Result(), std::optional<std::string>(held)) << asked;
        EXPECT_EQ(Manager().CurrentUserProfile()->UserName, held);
    }
}

TEST_F(MultiProfileManagerTest, EventsCarryTheProfileIdOnceThereIsOne) {
    Corvane::Analytics::AnalyticEvent before("funnel.nuf", true);
    Manager().AttachCommonSegmentationParams(before);
    // With no profile the parameter is left out, not sent empty.
    EXPECT_TRUE(before.Attributes.empty());

    // The id comes from the platform's profile, so it is present without a sign-in.
    SetNetwork(false);
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    Corvane::Analytics::AnalyticEvent after("funnel.nuf", true);
    Manager().AttachCommonSegmentationParams(after);
    EXPECT_EQ(after.Attributes.at("gamerProfileID"), Corvane::Analytics::AnalyticEvent::Value(std::string("gamer1")));
}

TEST_F(MultiProfileManagerTest, TheLanguageFollowsTheProfileUntilThePlayerChoosesOne) {
    using Corvane::Localisation::LocalisationManager;
    SetNetwork(false);
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    LocalisationManager* localisation =
        Engine::GameObject::Create("LocalisationManager")->AddComponent<LocalisationManager>();
    // The first half depends on this: while the language is still the system default, InitLanguage
    // takes the one from the profile.
    ASSERT_TRUE(localisation->IsSystemDefault());
    auto following = Manager().InitLanguage();
    ASSERT_TRUE(RunUntil([&] { return following.IsCompleted(); }));
    EXPECT_EQ(localisation->CurrentLanguage(), "portuguese_brazillian");

    // The choice is written to the save as well as to the manager, so it stands as the player's
    // own and InitLanguage now works in the other direction: german is sent to the platform as de.
    Corvane::Core::KVS::DefaultSave::Instance().SetString(LocalisationManager::LANGUAGE_KEY, "german");
    localisation->SetCurrentLanguage("german");
    auto leading = Manager().InitLanguage();
    ASSERT_TRUE(RunUntil([&] { return leading.IsCompleted(); }));
    ASSERT_TRUE(standIn->WaitUntilIdle());
    EXPECT_EQ(standIn->CurrentProfile()->preferredLanguage, "de") << "the platform follows the game";
}

}  // namespace
}  // namespace Vitrel
