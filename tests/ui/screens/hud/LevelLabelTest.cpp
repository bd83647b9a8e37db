// The first-generation banner over a real world, on the simulated clock:
// when its preview starts play in each kind of world, that a pause holds
// its steps, and the lengths and events of its message and game-over
// sequences.
#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "tests/ui/screens/hud/HUDWorldFixture.h"
#include "tests/ui/screens/hud/TestLocales.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/hud/LevelLabel.h"
#include "ui/screens/hud/LevelLabelDisplayAction.h"
#include "ui/screens/hud/LocalizedTextLabel.h"

namespace Vitrel::UI::Test {
namespace {

using Gameplay::GameMode;
using Resources::LevelLabel;

class Banner : public HUDWorld {
protected:
    Banner() {
        keepTemplateHUD = false;  // the banner alone starts play
        Engine::GameObject* object = Engine::GameObject::Create("LevelLabel");
        label = object->AddComponent<LevelLabel>();
        Engine::GameObject* line = Engine::GameObject::Create("MainLine");
        line->transform()->SetParent(object->transform());
        mainLine = line->AddComponent<LocalizedTextLabel>();
        label->_mainLabelText = mainLine;
        context = std::make_shared<Actions::UIActionsContext>();
        context->SetLocalizer(std::make_shared<KeyLocalizer>());
    }

    // Builds the world, waits for its first level and binds the banner.
    void Start(const std::shared_ptr<Gameplay::WorldData>& data, int level) {
        Build(data, {.levelIndex = level});
        ASSERT_TRUE(WaitLevelCreated());
        label->Init(&Progress(), context);
    }
    // Seconds of game time from now until `done`.
    double SecondsUntil(const std::function<bool()>& done, int limit = 1200) {
        const double from = Engine::Time::time();
        if (!RunUntil(done, limit)) return -1;
        return Engine::Time::time() - from;
    }
    bool Started() const {
        for (const auto& line : journal)
            if (line.rfind("LevelStarted", 0) == 0) return true;
        return false;
    }

    LevelLabel* label = nullptr;
    LocalizedTextLabel* mainLine = nullptr;
    std::shared_ptr<Actions::UIActionsContext> context;
};

TEST_F(Banner, ThePreviewStartsPlayAfterFiveTenOrSevenSeconds) {
    struct Case {
        const char* name;
        GameMode mode;
        int level;
        double seconds;
    };
    const Case cases[] = {
        {"a later story level", GameMode::Classic, 3, 5},
        {"a story world's first level", GameMode::Classic, 0, 10},
        {"an endless world", GameMode::Endless, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The banner reads the mode of the world it is bound to.
        Start(WorldAs(0, c.mode), c.level);
        label->TryShowPreview();
        label->TryShowPreview();
        EXPECT_NEAR(SecondsUntil([&] { return Started(); }), c.seconds, 0.05);
        EXPECT_FALSE(label->IsPlaying());
        app.RunFrames(120, kFrame);
        int starts = 0;
        for (const auto& line : journal) starts += line.rfind("LevelStarted", 0) == 0;
        EXPECT_EQ(starts, 1) << "a second preview request changes nothing";
        EndWorld();
        journal.clear();
    }
}

TEST_F(Banner, AMessageEndsFiveSecondsLaterAndAPauseHoldsIt) {
    Start(World(0), 2);
    int hidden = 0;
    label->MessageHided.Add(Base::Delegate<void()>([&] { ++hidden; }));
    label->ShowMessage("TIME_UP", 0);
    EXPECT_NEAR(SecondsUntil([&] { return hidden > 0; }), 5.0, 0.05);

    hidden = 0;
    label->ShowMessage("TIME_UP", 0);
    app.RunFrames(120, kFrame);  // 2 s
    EXPECT_EQ(mainLine->ShownText(), "TIME_UP") << "the line comes in after a second";
    time->Pause();
    app.RunFrames(180, kFrame);  // 3 s paused
    EXPECT_EQ(hidden, 0);
    time->UnPause();
    EXPECT_NEAR(SecondsUntil([&] { return hidden > 0; }), 3.0, 0.1);
}

TEST_F(Banner, TheGameOverSequencesReportTheirLengthsAndShowTheScore) {
    Start(World(0), 2);
    Actions::LevelLabelDisplayAction action;
    action.Init(&Progress(), label);
    // The action binds the banner to its own (here absent) context; the
    // test's localizer goes back in so that the lines read their keys.
    label->Init(&Progress(), context);
    int showed = 0, hid = 0;
    action.GameOverShowed.Add(Base::Delegate<void()>([&] { ++showed; }));
    action.GameOverHided.Add(Base::Delegate<void()>([&] { ++hid; }));

    EXPECT_FLOAT_EQ(action.ShowGameOverLivesLost("LIVES_LOST"), 4.0f);
    EXPECT_NEAR(SecondsUntil([&] { return showed > 0; }), 4.0, 0.05);
    EXPECT_FLOAT_EQ(action.ShowGameOverScores("LIVES_LOST", "SCORE", 1234567), 7.0f);
    EXPECT_NEAR(SecondsUntil([&] { return showed > 1; }), 7.0, 0.05);
    EXPECT_EQ(mainLine->ShownText(), "SCORE 1,234,567");

    action.HideGameOverScores(true);
    app.RunFrames(1, kFrame);
    EXPECT_EQ(hid, 1) << "at once: in the next delayed step";
    action.HideGameOverScores(false);
    EXPECT_NEAR(SecondsUntil([&] { return hid > 1; }), 2.0, 0.05);

    action.ClearActions();
    action.ShowGameOverLivesLost("GAMEOVER");
    app.RunFrames(300, kFrame);
    EXPECT_EQ(showed, 2) << "cleared handlers hear nothing";
}

}  // namespace
}  // namespace Vitrel::UI::Test
