// A profile switch while a backend call of the old profile is out: the
// restart takes the backend manager and its services with the old scene,
// and the late answer must neither touch them nor speak for the new
// profile. Switches that come during a restart wait for it.
#include <gtest/gtest.h>

#include "ProfilesWorld.h"

namespace Vitrel {
namespace {

using Tests::FakeBackendAnswer;
using Tests::FakeBackendRequest;
using Tests::PlayerOne;
using Tests::PlayerTwo;

class SwitchDuringSignInTest : public Tests::ProfilesWorld {
protected:

    // Frames without waiting for the network: a held answer keeps a request
    // open, so the usual drain would wait for it. The transport is polled
    // a little before each frame so the answers that come do arrive.
    bool RunHeldUntil(const std::function<bool()>& done, int frames = 400) {
        for (int i = 0; i < frames && !done(); ++i) {
            Settle();
            app.RunFrames(1, Tests::FrameSeconds);
        }
        return done();
    }
    // Player two is switched to and its restart has ended, signed in.
    bool SwitchedToPlayerTwo() {
        standIn->SetProfile(PlayerTwo);
        EXPECT_TRUE(standIn->WaitUntilIdle());
        return RunHeldUntil([&] {
            return entryBuilds == 2 && Manager().RestartTask().IsCompleted() && startup.IsCompleted();
        });
    }
    static bool From(const FakeBackendRequest& request, const std::string& gamer) {
        return request.msgText.find("\"" + gamer + "\"") != std::string::npos;
    }
};

// Player one's login is held by the server; the switch comes meanwhile and
// player two signs in. The held answer, let go afterwards, ends player
// one's sign-in as false without touching player two's flag.
TEST_F(SwitchDuringSignInTest, ALateLoginOfTheOldProfileAnswersFalseAndLeavesTheNewFlag) {
    backend.Handle("/user/v1/login", [](const FakeBackendRequest& request) {
        if (From(request, "gamer1")) {
            FakeBackendAnswer refused = FakeBackendAnswer::Error(400, 50001, "Login failed");
            refused.slow = true;
            return refused;
        }
        return FakeBackendAnswer{200, R"({"login":{"user":)" + Tests::UserJson(9, "Bea") + R"(,"session_id":"S-9"}})"};
    });
    backend.Handle("/user/v1/create", [](const FakeBackendRequest&) {
        return FakeBackendAnswer{200, R"({"user":)" + Tests::UserJson(7, "Old") + "}"};
    });
    LoadEntry();
    // The first start-up's sign-in, held at its login.
    Base::Task<void> first = startup;
    ASSERT_TRUE(RunHeldUntil([&] { return RequestsTo("/user/v1/login") == 1; }));
    ASSERT_FALSE(first.IsCompleted());

    ASSERT_TRUE(SwitchedToPlayerTwo());
    ASSERT_TRUE(Manager().SignedInToZephron());
    EXPECT_EQ(Manager().CurrentUserProfile()->UserName, "Bea");

    backend.ReleaseSlowAnswers();
    ASSERT_TRUE(RunUntil([&] { return first.IsCompleted(); }));
    app.RunFrames(4, Tests::FrameSeconds);
    EXPECT_TRUE(Manager().SignedInToZephron()) << "the old sign-in does not write the new profile's flag";
    EXPECT_EQ(Manager().CurrentUserProfile()->GamerProfileId, "gamer2");
    EXPECT_EQ(Manager().CurrentUserProfile()->UserName, "Bea");
    EXPECT_FALSE(Manager().CurrentUserProfile()->IsFirstLogin);
    const auto requests = backend.Requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const auto& r) { return r.path == "/user/v1/create"; }),
              0)
        << "no account is made for either player after the switch";
}

// The alias change of player one is out when the switch comes: its answer
// is none and player two keeps its own name.
TEST_F(SwitchDuringSignInTest, AnAliasChangeOutDuringASwitchAnswersNone) {
    ServeKnownPlayer("Ann");
    backend.Handle("/user/alias", [](const FakeBackendRequest& request) {
        FakeBackendAnswer answer{200, nlohmann::json{{"alias", request.msg.value("alias", "")}}.dump()};
        answer.slow = true;
        return answer;
    });
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    ASSERT_TRUE(Manager().SignedInToZephron());
    auto changing = Manager().SetProfileUserAlias("Bob");
    ASSERT_TRUE(RunHeldUntil([&] { return RequestsTo("/user/alias") == 1; }));

    ASSERT_TRUE(SwitchedToPlayerTwo());
    backend.ReleaseSlowAnswers();
    ASSERT_TRUE(RunUntil([&] { return changing.IsCompleted(); }));
    EXPECT_EQ(changing.Result(), std::nullopt);
    EXPECT_EQ(Manager().CurrentUserProfile()->GamerProfileId, "gamer2");
    EXPECT_EQ(Manager().CurrentUserProfile()->UserName, "Ann") << "player two's name is its own sign-in's";
    EXPECT_TRUE(Manager().SignedInToZephron());
}

// A second switch while the first restart runs: the restarts follow one
// another, and the game ends on the last profile's file.
TEST_F(SwitchDuringSignInTest, ASwitchDuringARestartWaitsForIt) {
    ServeKnownPlayer("Ann");
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    std::vector<std::string> scenes;
    Tests::SceneWatch watch(
        app.scenes(),
        [&](Engine::Scene* scene) {
            if (scene->name() == "Entry") scenes.push_back("unloaded");
        },
        [&](Engine::Scene* scene, Engine::LoadSceneMode) {
            if (scene->name() == "Entry") scenes.push_back("loaded");
        });

    standIn->SetProfile(PlayerTwo);
    ASSERT_TRUE(standIn->WaitUntilIdle());
    ASSERT_TRUE(RunUntil([&] { return !Manager().RestartTask().IsCompleted(); }));
    standIn->SetProfile(PlayerOne);
    ASSERT_TRUE(standIn->WaitUntilIdle());
    ASSERT_TRUE(RunUntil([&] {
        return entryBuilds == 3 && Manager().RestartTask().IsCompleted() && startup.IsCompleted();
    }));
    EXPECT_EQ(scenes, (std::vector<std::string>{"unloaded", "loaded", "unloaded", "loaded"}));
    EXPECT_EQ(Logged("another profile arrived during a restart"), 1u);
    EXPECT_EQ(Manager().CurrentUserProfile()->GamerProfileId, "gamer1");
    // Each start-up ran on the profile current when it began; the last on
    // player one's file.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("Initialise lm_gamer2")), 0) << "player one was back before";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("Initialise lm_gamer1")), 3);
    EXPECT_TRUE(Manager().SignedInToZephron());
}

}  // namespace
}  // namespace Vitrel
