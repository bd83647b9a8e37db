// The actions that start, pause, resume and stop worlds, over the real
// session, time controller, input manager and screen stack.
#include "GameFlowFixture.h"
#include "base/Exceptions.h"
#include "ui/screens/data/UIItemData.h"

namespace Vitrel::UI::Test {
namespace {

// Play carries a stop action and an audio provider, while PlaySilent has neither. The two together
// cover the optional parts of starting a world.
class GameFlowActions : public GameFlow {
protected:
    void WriteActions() override {
        WriteAction("Pause", "PauseAction");
        WriteAction("UnPause", "UnPauseAction");
        WriteAction("Stop", "WorldStopAction",
                    R"("_audioProvider": {"$ref": "Audio/Provider"}, "_music": "MusicMenu", "_targetUI": "MainMenu")");
        WriteAction("Play", "WorldPlayAction",
                    R"("_stopAction": {"$ref": "Actions/Stop"}, "_gameMode": "Classic", "_worldIndex": 0,
                       "_audioProvider": {"$ref": "Audio/Provider"})");
        WriteAction("PlaySilent", "WorldPlayAction", R"("_gameMode": "EndlessCoop", "_worldIndex": 2)");
        WriteAction("RestartWorld", "RestartWorldAction", R"("_audioControllerProvider": {"$ref": "Audio/Provider"})");
        WriteAction("Continue", "ContinueToNextWorldAction");
    }
};

// The first half checks what a pause changes: the flag, the clock, the input mode, the dimmer and
// the log. The second half undoes two of those by hand, so a repeated pause that did its work
// again would be noticed.
TEST_F(GameFlowActions, ASecondPauseChangesAndLogsNothing) {
    input->SetMode(InputMode::Game);
    ASSERT_TRUE(Action("Pause")->Do(nullptr));
    EXPECT_TRUE(Input::UIContentDataHolder::GetInstance().IsPaused);
    EXPECT_TRUE(time->IsPaused());
    EXPECT_EQ(input->GetMode(), InputMode::UI);
    EXPECT_TRUE(DimmerShown());
    EXPECT_TRUE(Logged("Game paused"));

    // Whatever changed since, a second pause leaves it.
    input->SetMode(InputMode::Game);
    darkenator->Show(false);
    // Marks the end of the log so far. The later search starts there, since the first pause's
    // message is still in the text.
    const size_t before = log.Text().size();
    ASSERT_TRUE(Action("Pause")->Do(nullptr));
    EXPECT_EQ(input->GetMode(), InputMode::Game);
    EXPECT_FALSE(DimmerShown());
    EXPECT_FALSE(Logged("Game paused", before));
}

// The input mode after an unpause follows the screen on top.
TEST_F(GameFlowActions, UnPauseChoosesTheInputModeByTheScreenOnTop) {
    struct Case {
        VitrelUIId top;
        InputMode mode, previous;
    };
    // All rows enter the pause in Game mode, which leaves UI as the mode and Game as the previous
    // one. Over the popup the mode is already UI, so the pair stays as it is; in the other two
    // rows it returns to Game and UI becomes the previous mode.
    const std::vector<Case> cases = {
        {VitrelUIId::GameplayMain, InputMode::Game, InputMode::UI},
        {VitrelUIId::PopupDarkBackground, InputMode::UI, InputMode::Game},
        // Elsewhere the mode from before the pause comes back.
        {VitrelUIId::Pause, InputMode::Game, InputMode::UI},
    };
    Open({VitrelUIId::GameplayMain});
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.top));
        const bool over = c.top != VitrelUIId::GameplayMain;
        // GameplayMain is already at the bottom of the stack, so its row pushes nothing. The other
        // rows put their screen over it and pop it again at the end, which leaves the stack ready
        // for the next row.
        if (over) manager->Push(UIIdConverter::ToId(c.top), overlay);
        input->SetMode(InputMode::Game);
        ASSERT_TRUE(Action("Pause")->Do(nullptr));
        ASSERT_TRUE(Action("UnPause")->Do(nullptr));
        EXPECT_FALSE(Input::UIContentDataHolder::GetInstance().IsPaused);
        EXPECT_FALSE(time->IsPaused());
        EXPECT_EQ(input->GetMode(), c.mode);
        EXPECT_EQ(input->GetPreviousMode(), c.previous);
        EXPECT_FALSE(DimmerShown());
        if (over) manager->Pop();
    }
}

// The clock and the dimmer are set directly and the shared pause flag is never raised, so the
// action must not rely on that flag to decide whether to resume.
TEST_F(GameFlowActions, UnPauseWithoutAPauseStillResumesAndLogs) {
    time->Pause();
    darkenator->Show(true);
    ASSERT_TRUE(Action("UnPause")->Do(nullptr));
    EXPECT_FALSE(time->IsPaused());
    EXPECT_FALSE(DimmerShown());
    EXPECT_TRUE(Logged("Game unpaused"));
}

// Follows a world from its start to its end. The stop action is not run by name: it is reached
// through the callback stored in the starting parameters, the way the session would call it.
TEST_F(GameFlowActions, WorldPlayStartsTheStoryWorldPlaysTheFlashAndTheWorldKeepsTheStop) {
    Open({VitrelUIId::MainMenu});
    auto item = std::make_shared<Data::UIItemData>();
    ASSERT_TRUE(Action("Play")->Do(item));
    const auto& params = session->StartingParams();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->GameMode, Gameplay::GameMode::Classic);
    EXPECT_EQ(params->WorldIndex, 0);
    EXPECT_EQ(params->LevelIndex, 0);
    EXPECT_FALSE(params->IsRestartLevel);
    EXPECT_EQ(sounds.lines, Strings{"play 127"});

    // The world's stop-gameplay callback is the stop action: back to the
    // menu music and the main menu.
    manager->Push(UIIdConverter::ToId(VitrelUIId::GameplayMain), menu);
    // Paused on purpose, so that the check after the callback shows the stop action resuming time.
    time->Pause();
    // Calling an empty std::function throws, so the test stops here if no callback was stored.
    ASSERT_TRUE(params->EndCallback);
    params->EndCallback();
    EXPECT_FALSE(time->IsPaused());
    EXPECT_EQ(sounds.lines, (Strings{"play 127", "play 150 loop", "play 126"}));
    EXPECT_EQ(Ids(), std::vector<VitrelUIId>{VitrelUIId::MainMenu});
    EXPECT_EQ(input->GetMode(), InputMode::UI);
}

TEST_F(GameFlowActions, WorldPlayWithoutAnAudioProviderStartsSilently) {
    // This action names no stop action, yet its parameters still carry a callback that can be
    // called.
    ASSERT_TRUE(Action("PlaySilent")->Do(nullptr));
    ASSERT_NE(session->StartingParams(), nullptr);
    EXPECT_EQ(session->StartingParams()->GameMode, Gameplay::GameMode::EndlessCoop);
    EXPECT_EQ(session->StartingParams()->WorldIndex, 2);
    EXPECT_TRUE(sounds.lines.empty());
    // A stop that was never set is nothing to run.
    EXPECT_NO_THROW(session->StartingParams()->EndCallback());
}

TEST_F(GameFlowActions, RestartWorldResumesTimeAndPlaysTheRestartSound) {
    // Starting through the silent action leaves the log empty, so the one line expected below
    // comes from the restart.
    ASSERT_TRUE(Action("PlaySilent")->Do(nullptr));
    time->Pause();
    ASSERT_TRUE(Action("RestartWorld")->Do(nullptr));
    EXPECT_FALSE(time->IsPaused());
    EXPECT_EQ(sounds.lines, Strings{"play 126"});
}

// Without a session a game-flow action is a wiring fault, raised with
// nothing changed.
TEST_F(GameFlowActions, WithoutASessionTheActionsRaiseAndChangeNothing) {
    // Removes the session from the context alone; the fixture still owns the object and destroys
    // it in TearDown.
    context->SetGameplaySessionController(nullptr);
    // Stop and RestartWorld normally resume time, so a clock that is still paused shows that they
    // raised before touching it.
    time->Pause();
    for (const char* name : {"Play", "Stop", "RestartWorld", "Continue"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Action(name)->Do(nullptr), Base::InvalidOperationException);
        EXPECT_TRUE(time->IsPaused());
    }
    EXPECT_TRUE(sounds.lines.empty());
}

}  // namespace
}  // namespace Vitrel::UI::Test
