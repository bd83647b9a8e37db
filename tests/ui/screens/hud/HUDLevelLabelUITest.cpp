// The play HUD's level label over real worlds: which lines and clip each
// mode and level shows, play starting once after the start label (and not
// while the flash overlay shows), callouts cut short by the menus taking
// input, and a label without clips that does not wait.
#include <gtest/gtest.h>

#include "shell/startup/FlashShower.h"
#include "tests/ui/screens/hud/HUDWorldFixture.h"

namespace Vitrel::UI::Test {
namespace {

using Gameplay::GameMode;

// Each row of the table builds its own world and checks the label as soon as the level is created,
// while the label is still up and play has not begun. A row states only whether two lines and the
// flavour line are expected; the texts themselves come from the world data, so the test does not
// depend on wording.
TEST_F(HUDWorld, TheStartLabelNamesTheWorldOrLevelByModeAndLevel) {
    struct Case {
        const char* name;
        GameMode mode;
        int level;
        bool twoLines;  // world name and level title
        bool flavour;
    };
    const Case cases[] = {
        {"classic, first level", GameMode::Classic, 0, true, true},
        {"bonus, first level", GameMode::Bonus, 0, true, false},
        {"boss rush, first level", GameMode::BossRush, 0, true, false},
        {"classic, fourth level", GameMode::Classic, 3, false, false},
        {"endless, third level", GameMode::Endless, 2, false, false},
        {"time attack, first level", GameMode::TimeAttack, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = WorldAs(0, c.mode);
        Build(data, {.levelIndex = c.level});
        ASSERT_NE(Label(), nullptr) << "the world template's HUD is the canvas";
        ASSERT_TRUE(WaitLevelCreated());
        const std::string title = data->Level(c.level)->Title();
        const bool endless = Gameplay::GameModeExtensions::IsEndlessOrTimeAttack(c.mode);
        // Endless and time attack name the world on their single line, while other single-line
        // cases show the level title. Endless at index 2 therefore expects the world name, and
        // classic at index 3 expects the title of that level.
        const std::string first = (c.twoLines || endless) ? data->WorldName() : title;
        EXPECT_TRUE(ContainerShown());
        EXPECT_EQ(Line(Label()->m_mainLabel1.get()), first);
        EXPECT_EQ(Line(Label()->m_mainLabel2.get()), c.twoLines ? title : "off");
        EXPECT_EQ(SubLineShown(), c.flavour);
        if (c.flavour) {
            EXPECT_EQ(Label()->m_subLabel->Key(), data->FlavourText());
        }
        EXPECT_TRUE(Label()->m_animation->IsPlaying(c.twoLines ? "LabelDouble" : "LabelSingle"));
        EXPECT_EQ(Count("LevelStarted(false)"), 0) << "play waits for the label";
        // The world is ended and the journal emptied before the next row, because the zero count
        // of starts above must speak for one world only.
        EndWorld();
        journal.clear();
    }
}

TEST_F(HUDWorld, PlayStartsOnceWhenTheStartLabelEndsAndTheLabelHides) {
    Build(World(0), {.levelIndex = 2});
    ASSERT_TRUE(WaitLevelCreated());
    // The wait stops at the first start, so the count is checked again only after 120 more frames,
    // which gives a repeated start time to appear.
    ASSERT_TRUE(RunUntil([&] { return Count("LevelStarted(false)") > 0; }, 240));
    EXPECT_FALSE(ContainerShown());
    app.RunFrames(120, kFrame);
    EXPECT_EQ(Count("LevelStarted(false)"), 1);
}

TEST_F(HUDWorld, WhileTheFlashOverlayShowsTheLabelLeavesStartingPlayToTheFlash) {
    Engine::GameObject* overlay = Engine::GameObject::Create("Flash");
    overlay->AddComponent<FlashShower>();
    Build(World(0), {.levelIndex = 2});
    ASSERT_TRUE(WaitLevelCreated());
    // This is the same 240 frames in which the label starts play when no overlay exists, so a
    // count of zero here comes from the overlay and not from too short a wait.
    app.RunFrames(240, kFrame);
    EXPECT_FALSE(ContainerShown()) << "the label itself ended";
    EXPECT_EQ(Count("LevelStarted(false)"), 0);

    // The overlay is deactivated, not destroyed, so the second world shows that what counts is the
    // overlay being active, not merely existing.
    overlay->SetActive(false);
    EndWorld();
    journal.clear();
    Build(World(0), {.levelIndex = 2});
    ASSERT_TRUE(WaitLevelCreated());
    EXPECT_TRUE(RunUntil([&] { return Count("LevelStarted(false)") == 1; }, 240))
        << "an inactive overlay does not hold play back";
}

TEST_F(HUDWorld, MenusTakingInputCutACalloutShortButTheStartLabelStillStartsPlay) {
    Build(World(0), {.levelIndex = 2});
    ASSERT_TRUE(WaitLevelCreated());
    int cancelled = 0;
    // Cancellations are counted, not flagged, so a callback that ran twice would show as 2 and
    // fail the check below.
    Label()->StartCoroutine(Label()->ShowSequence("GAMEOVER", "", "", [&] { ++cancelled; }));
    input.SetMode(Vitrel::InputMode::UI);
    ASSERT_TRUE(RunUntil([&] { return Count("LevelStarted(false)") > 0; }, 240));
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(ContainerShown()) << "left shown for the screen that follows";
    EXPECT_EQ(Count("LevelStarted(false)"), 1);
}

TEST_F(HUDWorld, ACalloutEndsAsCancelledWhenItsLabelIsDestroyedWhileItWaits) {
    Build(World(0), {.levelIndex = 2});
    ASSERT_TRUE(WaitLevelCreated());
    int cancelled = 0;
    // Run on another component's routines, as a brick's callout is.
    hub->StartCoroutine(Label()->ShowSequence("ENDSCREEN_WORLD_BLOCKAGE", "", "", [&] { ++cancelled; }));
    // The routine runs on the hub, so destroying the label does not take its runner away. It has
    // to notice by itself that its label is gone and still report the cancellation.
    Engine::Object::DestroyImmediate(Label()->gameObject());
    app.RunFrames(5, kFrame);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(HUDWorld, ALabelWithoutClipsShowsAndHidesWithoutWaiting) {
    Build(World(0), {.levelIndex = 2});
    ASSERT_TRUE(WaitLevelCreated());
    // The start label has to finish with its clips in place first. Only then are the clips
    // removed, so the frames counted below belong to the callout alone.
    app.RunFrames(240, kFrame);
    ASSERT_EQ(Count("LevelStarted(false)"), 1);
    Label()->m_animation = nullptr;
    int frames = 0;
    bool ended = false;
    // The closure is kept in a named local because a coroutine reaches its captures through the
    // closure object. A temporary one would be gone by the time the routine resumed after the
    // callout.
    auto sequence = [&]() -> Base::Routine {
        Base::Routine callout = Label()->ShowSequence("TIME_UP", "", "", {});
        co_yield callout;
        ended = true;
    };
    Label()->StartCoroutine(sequence());
    // The limit of three frames makes a label that waits fail the test instead of hanging it. If
    // the callout ends within StartCoroutine the loop never runs and the frame count stays 0,
    // which the check below also accepts.
    while (!ended && frames < 3) {
        app.RunFrames(1, kFrame);
        ++frames;
    }
    EXPECT_TRUE(ended);
    EXPECT_LE(frames, 1);
    EXPECT_FALSE(ContainerShown());
}

}  // namespace
}  // namespace Vitrel::UI::Test
