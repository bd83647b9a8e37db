// The intro and outro actions on the simulated clock: their waits count
// scaled game time, a cinematic's object going always ends the wait, and
// the skip action leaves the intro for the menu or breaks the outro's flow.
#include "GameFlowFixture.h"
#include "engine/runtime/Application.h"
#include "gameplay/entities/effects/Cinematic.h"
#include "gameplay/entities/effects/EffectsContentTypes.h"
#include "ui/screens/actions/PlayOutroAction.h"

namespace Vitrel::UI::Test {
namespace {

class CinematicActions : public GameFlow {
protected:
    // The cinematic component types are registered before the base set-up, so that the templates
    // naming them can be resolved once content is loaded.
    void SetUp() override {
        Gameplay::RegisterEffectsContentTypes();
        GameFlow::SetUp();
    }
    // The intro refers to its stop action and to the world it starts, and the outro takes the
    // intro's stop as its pre-action. That is why "play 126" and "stop 190" also show up at the
    // start of an outro.
    void WriteActions() override {
        content.Write("Cinematics/Intro.json",
                      R"({"$type": "Template", "root": {"name": "Intro", "components": [{"$type": "Vitrel.Gameplay.Cinematic"}]}})");
        content.Write("Cinematics/Outro.json",
                      R"({"$type": "Template", "root": {"name": "Outro", "components": [{"$type": "Vitrel.Gameplay.Cinematic2"}]}})");
        const std::string audio = R"("_audioProvider": {"$ref": "Audio/Provider"})";
        WriteAction("PlayWorld", "WorldPlayAction", R"("_gameMode": "Classic", "_worldIndex": 0)");
        WriteAction("StopIntro", "StopIntroAction", audio);
        WriteAction("StopOutro", "StopOutroAction", audio);
        WriteAction("Intro", "PlayIntroAction", audio + R"(, "_cinematic": {"$ref": "Cinematics/Intro"},
            "_stopIntroAction": {"$ref": "Actions/StopIntro"}, "_worldPlayActions": [{"$ref": "Actions/PlayWorld"}])");
        WriteAction("Outro", "PlayOutroAction", audio + R"(, "_cinematic": {"$ref": "Cinematics/Outro"},
            "_stopOutroAction": {"$ref": "Actions/StopOutro"}, "_preAction": {"$ref": "Actions/StopIntro"})");
        // Yields SkipIntro, SkipOutro and SkipNone, which differ in nothing but the cinematic
        // type. The final escaped quote closes the string opened before the kind.
        for (const char* kind : {"Intro", "Outro", "None"})
            WriteAction(std::string("Skip") + kind, "StopCinematicAndExitToMenu",
                        audio + R"(, "_targetUI": "MainMenu", "_cinematicType": ")" + kind + "\"");
    }
    // Simulated seconds at 60 frames a second.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // The starting parameters are null until a start has been asked for, so their presence stands
    // for a started world.
    bool WorldStarted() const { return session->StartingParams() != nullptr; }
    static bool IntroAlive() { return Engine::FindObjectOfType<Gameplay::Cinematic>() != nullptr; }
    static bool OutroAlive() { return Engine::FindObjectOfType<Gameplay::Cinematic2>() != nullptr; }
};

TEST_F(CinematicActions, AnIntroLeftAloneEndsAtThirtySecondsAndStartsTheWorldOnce) {
    ASSERT_TRUE(Action("Intro")->Do(nullptr));
    EXPECT_EQ(sounds.lines, Strings{"play 190"});
    // 29.9 seconds are 1794 frames, just short of the 1800 that make thirty seconds. The 0.2
    // seconds below add 12 and cross the limit.
    Seconds(29.9);
    EXPECT_TRUE(IntroAlive());
    EXPECT_FALSE(WorldStarted());
    Seconds(0.2);
    EXPECT_FALSE(IntroAlive());
    EXPECT_TRUE(WorldStarted());
    // An intro that ends by itself plays 126 before it stops 190; a skipped one does it the other
    // way round, as the next test shows.
    EXPECT_EQ(sounds.lines, (Strings{"play 190", "play 126", "stop 190"}));
    // Started once: a later start would replace the parameters.
    const auto params = session->StartingParams();
    // Long enough for a second full wait to run out, had one been left going.
    Seconds(31);
    EXPECT_EQ(session->StartingParams(), params);
}

// The skip removes the gameplay screen and keeps the main menu under it.
TEST_F(CinematicActions, AnIntroSkippedAtTenSecondsGoesBackToTheMenuAndNeverStartsTheWorld) {
    Open({VitrelUIId::MainMenu, VitrelUIId::GameplayMain});
    ASSERT_TRUE(Action("Intro")->Do(nullptr));
    Seconds(10);
    ASSERT_TRUE(Action("SkipIntro")->Do(nullptr));
    // Takes the total to forty seconds, past the point where the intro would have started the
    // world if its wait had survived the skip.
    Seconds(30);
    EXPECT_FALSE(IntroAlive());
    EXPECT_FALSE(WorldStarted());
    EXPECT_EQ(Ids(), std::vector<VitrelUIId>{VitrelUIId::MainMenu});
    EXPECT_EQ(sounds.lines, (Strings{"play 190", "stop 190", "play 126"}));
}

// A pause stands the scaled wait still.
TEST_F(CinematicActions, PausingTimeExtendsTheIntrosWait) {
    ASSERT_TRUE(Action("Intro")->Do(nullptr));
    Seconds(10);
    // The frames keep running during the pause but add no scaled time. The wait therefore sees 10
    // + 19.9 = 29.9 seconds at the first check, though 39.9 seconds of frames have passed, and
    // 30.2 at the second.
    time->Pause();
    Seconds(10);
    time->UnPause();
    Seconds(19.9);
    EXPECT_FALSE(WorldStarted());
    Seconds(0.3);
    EXPECT_TRUE(WorldStarted());
}

TEST_F(CinematicActions, TheOutroStopsOnItsOwnToGoOnAndWhenSkippedToStop) {
    // Cast to the concrete action to reach its Stopped event.
    auto outro = std::dynamic_pointer_cast<Actions::PlayOutroAction>(Action("Outro"));
    ASSERT_NE(outro, nullptr);
    std::vector<bool> stopped;
    // The flag is false when the outro runs out, so the flow goes on, and true when it is skipped.
    // Collecting the values in a list also shows a repeated stop.
    outro->Stopped.Add([&](bool dontContinue) { stopped.push_back(dontContinue); });

    ASSERT_TRUE(outro->Do(nullptr));
    // The outro's wait is thirty-five seconds: nothing has stopped at 34.9, and it has at 35.1.
    Seconds(34.9);
    EXPECT_TRUE(stopped.empty());
    Seconds(0.2);
    EXPECT_EQ(stopped, std::vector<bool>{false});
    EXPECT_FALSE(OutroAlive());
    // The pre-action's intro stop, the outro music, then its own stop.
    EXPECT_EQ(sounds.lines, (Strings{"play 126", "stop 190", "play 191", "lowpass off", "play 125", "stop 191"}));

    // The same action object plays a second time, so a finished run must leave it ready to start
    // again.
    ASSERT_TRUE(outro->Do(nullptr));
    Seconds(5);
    ASSERT_TRUE(Action("SkipOutro")->Do(nullptr));
    // Runs well past the thirty-five seconds, so a wait left over from the skipped run would add a
    // third entry.
    Seconds(40);
    EXPECT_EQ(stopped, (std::vector<bool>{false, true}));
}

// The action has a valid target screen, yet the stack stays as it was: without a cinematic type it
// knows, it does not navigate.
TEST_F(CinematicActions, TheSkipOfNoCinematicOnlyWarnsAndPlaysTheRestartSound) {
    Open({VitrelUIId::MainMenu, VitrelUIId::GameplayMain});
    ASSERT_TRUE(Action("SkipNone")->Do(nullptr));
    EXPECT_TRUE(Logged("StopCinematicAndExitToMenu Wrong CinematicType"));
    EXPECT_EQ(sounds.lines, Strings{"play 126"});
    EXPECT_EQ(Ids(), (std::vector<VitrelUIId>{VitrelUIId::MainMenu, VitrelUIId::GameplayMain}));
}

// No intro object exists, so the sounds must not depend on finding one.
TEST_F(CinematicActions, StoppingAnIntroThatIsNotThereOnlyChangesTheSounds) {
    ASSERT_TRUE(Action("StopIntro")->Do(nullptr));
    EXPECT_EQ(sounds.lines, (Strings{"play 126", "stop 190"}));
}

}  // namespace
}  // namespace Vitrel::UI::Test
