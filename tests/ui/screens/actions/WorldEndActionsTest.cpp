// The world-end display actions over a real world with the template's HUD:
// which results view each mode and outcome pushes, when the callout comes
// first, the outro before the last story world's results, a pause or a
// destroyed world cutting the callout short, and the game-over flow.
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/Resources.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/LevelEndConditionTime.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/WorldMono.h"
#include "tests/ui/framework/text/StylingFixture.h"
#include "tests/ui/screens/hud/HUDWorldFixture.h"
#include "ui/screens/actions/ActionsContentTypes.h"
#include "ui/screens/actions/GameOverScreenShowAction.h"
#include "ui/screens/actions/CinematicObjects.h"
#include "ui/screens/actions/PlayOutroAction.h"
#include "ui/screens/actions/ResultsScreenDisplayAction.h"
#include "ui/screens/data/ScreensDataContentTypes.h"
#include "ui/screens/framework/FrameworkContentTypes.h"
#include "ui/screens/framework/IUIManager.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Test {
namespace {

using Data::UIIdConverter;
using Data::VitrelUIId;
using Gameplay::GameMode;
using Mirel::UI::Data::UIId;

// Keeps what is pushed: the screen and its view data.
class PushRecorder final : public Mirel::UI::IUIManager {
public:
    using Mirel::UI::IUIManager::Init;
    // Of the manager's interface, only Push records anything. The other members do nothing or give
    // fixed answers, so no real screen is built.
    void Init(std::shared_ptr<Mirel::UI::Data::IUIData>, Engine::Transform*) override {}
    void Start() override {}
    // Casting to a void pointer gives the address of the complete object, so the same view
    // compares equal through any of its base classes. The address serves for identity only and
    // does not keep the view alive.
    void Push(UIId id, std::shared_ptr<Mirel::UI::Data::IUIScreenData> data, bool) override {
        // Kept as the view itself, whichever face it was pushed by.
        pushes.push_back({UIIdConverter::ToEnum(id), dynamic_cast<const void*>(data.get())});
    }
    UIId Pop() override { return UIIdConverter::ToId(VitrelUIId::Start); }
    void Dispose() override {}
    // The answer stays GameplayMain even after a push, so the actions see the gameplay screen as
    // current throughout.
    UIId GetCurrentUiId() const override { return UIIdConverter::ToId(VitrelUIId::GameplayMain); }
    Mirel::UI::UIStackEntry GetCurrentUi() const override { return {GetCurrentUiId(), nullptr, nullptr}; }
    void GetCurrentUIStack(std::vector<Mirel::UI::UIStackEntry>&) const override {}

    struct Entry {
        VitrelUIId id;
        const void* data;
    };
    // Entries are kept in order of arrival and pile up until Play clears them.
    std::vector<Entry> pushes;
};

// This replaces the clean-stack and unpause actions, so that a test can count their runs without
// their effects. Do reports success, letting the calling flow carry on.
class CountingAction final : public Actions::AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>&) override {
        ++runs;
        return true;
    }
    // Play does not reset the count, so tests that loop over several worlds set it back to 0
    // themselves.
    int runs = 0;
};

// The fixture loads the two display actions from their shipped assets, then swaps their views and
// helper actions for objects it can recognise. A test calls Play to build a world and bind the
// actions, raises an event, and looks at what reached the recorder. EndWorld has to come before
// another Play in the same test.
class WorldEnd : public HUDWorld {
protected:
    WorldEnd() {
        // All the types are registered before the first load, because the action assets name types
        // from each group.
        RegisterFrameworkContentTypes();
        // The shipped slots name the results contents.
        RegisterScreensDataContentTypes();
        Actions::RegisterActionsContentTypes();
        context = Engine::Resources::Load<Actions::UIActionsContext>("UI/ActionsContext");
        if (!context) {
            // GoogleTest's fatal assertions cannot be used in a constructor, so the failure is
            // recorded and the constructor is left by hand.
            ADD_FAILURE() << log.Text();
            return;
        }
        // The context receives plain pointers to members of this fixture and its base, which the
        // destructor must take back.
        context->SetManager(&screens);
        context->SetAudioController(&sound);
        context->SetInputManager(&input);
        context->SetCoroutineProvider(hub);
        results = Engine::Resources::Load<Actions::ResultsScreenDisplayAction>("UI/Actions/HUD/ResultsScreenDisplay");
        gameOver = Engine::Resources::Load<Actions::GameOverScreenShowAction>("UI/Actions/HUD/GameOverScreenShow");
        if (!results || !gameOver) {
            ADD_FAILURE() << "the display actions did not load:\n" << log.Text();
            return;
        }
        // The results contents are authored elsewhere; each slot gets its own view.
        for (auto* slot : {&results->m_storySuccessData, &results->m_storySuccessLastWorldData,
                           &results->m_bossRushSuccessData, &results->m_endlessData, &results->m_timeAttackData,
                           &results->m_bonusData, &gameOver->_storyContinueData, &gameOver->_storyGameOverData,
                           &gameOver->_bossRushContinueData, &gameOver->_bossRushGameOverData})
            *slot = std::make_shared<Data::UIViewData>();
        // The outro action stays the loaded one, unlike the helpers replaced below, so the outro
        // test runs the real cinematic.
        EXPECT_NE(results->m_playOutroAction, nullptr) << "the game's outro action is bound";
        // Both actions share this one counter, so its runs do not say which of them cleaned the
        // stack.
        results->m_cleanUIStackAction = clean;
        gameOver->_cleanUiStackAction = clean;
        gameOver->_unpauseAction = unpause;
    }
    // The context is shared and may outlive the fixture, so its pointers are cleared here, while
    // the objects they name still exist: members are destroyed only after this body has run.
    ~WorldEnd() override {
        if (context) {
            context->SetManager(nullptr);
            context->SetAudioController(nullptr);
            context->SetInputManager(nullptr);
            context->SetCoroutineProvider(nullptr);
        }
    }

    // Builds the world and binds both actions as the HUD canvas does.
    void Play(const std::shared_ptr<Gameplay::WorldData>& data, GameMode mode, int credits = 3, int level = 1) {
        Build(data, {.levelIndex = level, .credits = credits}, mode);
        ASSERT_TRUE(WaitLevelCreated());
        // Without this wait the start label could still be showing when a test reads the label for
        // a callout.
        app.RunFrames(240, kFrame);  // the start label has ended
        // The binding is made to this world and its label, so it has to be repeated for each world
        // built.
        results->Init(world.get(), Label());
        gameOver->Init(Label(), world.get(), &Progress(), world->ScoreController(), credits);
        // Clearing comes last, so that a test sees only pushes made after the world was ready.
        screens.pushes.clear();
    }
    // The event is raised directly, without playing the world to its end. Whatever follows comes
    // from the handlers bound in Play.
    void Complete() {
        world->WorldCompleted.Invoke(Gameplay::WorldCompleteData({}, 0, {}, world.get()));
    }
    // The views come back in push order, so comparing with a one-element list checks the number of
    // pushes and the identity of the view together. A push to another screen fails the test but is
    // still listed.
    std::vector<const void*> Pushed() const {
        std::vector<const void*> data;
        for (const auto& push : screens.pushes) {
            EXPECT_EQ(push.id, VitrelUIId::Results);
            data.push_back(push.data);
        }
        return data;
    }

    PushRecorder screens;
    std::shared_ptr<Actions::UIActionsContext> context;
    std::shared_ptr<Actions::ResultsScreenDisplayAction> results;
    std::shared_ptr<Actions::GameOverScreenShowAction> gameOver;
    std::shared_ptr<CountingAction> clean = std::make_shared<CountingAction>();
    std::shared_ptr<CountingAction> unpause = std::make_shared<CountingAction>();
};

TEST_F(WorldEnd, EachModeThatEndsWithoutACalloutPushesItsResultsAtOnce) {
    struct Case {
        const char* name;
        int world;
        GameMode mode;
        // A pointer to member lets the table name a slot without holding its view, which is read
        // from the loaded action when the case is compared.
        std::shared_ptr<Data::UIViewData> Actions::ResultsScreenDisplayAction::*slot;
    };
    // World 9 is used here in Bonus mode and gives its results with no outro; the next test plays
    // the same world in Classic mode and gets one. The mode decides, not the world alone.
    const Case cases[] = {
        {"a story world before the last", 0, GameMode::Classic, &Actions::ResultsScreenDisplayAction::m_storySuccessData},
        {"the bonus world", 9, GameMode::Bonus, &Actions::ResultsScreenDisplayAction::m_bonusData},
        {"boss rush", 0, GameMode::BossRush, &Actions::ResultsScreenDisplayAction::m_bossRushSuccessData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(World(c.world), c.mode);
        Complete();
        // No frame runs between Complete and this check, which is what proves that the push is
        // immediate.
        EXPECT_EQ(Pushed(), (std::vector<const void*>{((*results).*c.slot).get()}));
        EXPECT_EQ(Actions::FindOutro(), nullptr);
        EndWorld();
    }
}

// The game's own outro action: it ends by itself after its wait, or the
// skip destroys the cinematic asking the flow to stop.
TEST_F(WorldEnd, TheLastStoryWorldPlaysTheOutroFirstAndNothingFollowsWhenThePlayerLeavesIt) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "left for the menus" : "watched to its end");
        Play(World(9), GameMode::Classic);
        Complete();
        EXPECT_NE(Actions::FindOutro(), nullptr);
        // A world without a visual passes as well; one that has it must have it hidden while the
        // outro plays.
        EXPECT_FALSE(mono->WorldVisual() && mono->WorldVisual()->gameObject()->activeSelf());
        EXPECT_FALSE(mono->GameplayCamera()->gameObject()->activeSelf());
        app.RunFrames(60, kFrame);
        // After 60 frames the outro is still running, and the results must not appear over it.
        EXPECT_TRUE(screens.pushes.empty());
        if (left) {
            ASSERT_TRUE(Actions::DestroyOutro(true));
        }
        // The run lasts the outro's whole wait plus 60 frames; a wait of 10 seconds, say, would
        // give 660. The pass that leaves early runs just as long, so a late push would still be
        // caught.
        app.RunFrames(static_cast<int>(Actions::PlayOutroAction::kWaitSeconds * 60) + 60, kFrame);
        EXPECT_EQ(Actions::FindOutro(), nullptr);
        // Watching to the end cleans the stack once and shows the results; leaving does neither.
        EXPECT_EQ(clean->runs, left ? 0 : 1);
        EXPECT_EQ(Pushed(), left ? std::vector<const void*>{}
                                 : std::vector<const void*>{results->m_storySuccessLastWorldData.get()});
        // The event is raised once more after the flow has finished. A handler still attached
        // would add a push, making two in the watched pass.
        results->m_playOutroAction->Stopped.Invoke(false);
        EXPECT_EQ(screens.pushes.size(), left ? 0u : 1u) << "the outro's handler was removed";
        EndWorld();
        clean->runs = 0;
    }
}

TEST_F(WorldEnd, AnEndlessWorldShowsLivesLostBeforeItsResults) {
    Play(World(0), GameMode::Endless);
    Complete();
    // The label is read before any frame runs, so the callout starts in the same call as the
    // completion.
    EXPECT_EQ(Line(Label()->m_mainLabel1.get()), "LIVES_LOST");
    EXPECT_TRUE(screens.pushes.empty()) << "the callout plays first";
    // The limit of 240 frames only bounds the wait; the loop stops as soon as something is pushed.
    ASSERT_TRUE(RunUntil([&] { return !screens.pushes.empty(); }, 240));
    EXPECT_EQ(Pushed(), (std::vector<const void*>{results->m_endlessData.get()}));
}

TEST_F(WorldEnd, ATimeAttackWorldWhoseTimeRanOutShowsTimeUp) {
    // This test never calls Complete: the level's own time condition has to end the world.
    Play(resources->Worlds->TimeAttackWorld(), GameMode::TimeAttack, 3, 0);
    int timers = 0;
    for (const auto& condition : Progress().CurrentLevelController()->LevelGoalsController()->GetConditions())
        if (auto* time = dynamic_cast<Gameplay::LevelEndConditionTime*>(condition.get())) {
            // Shortening the timer saves playing the whole level, yet the time still runs out by
            // the normal path.
            time->CurrentTimer = 0.1f;  // the last tenth of a second
            ++timers;
        }
    // With no timer found, the run below would simply use up its 600 frames, so this gives the
    // clearer failure.
    ASSERT_GT(timers, 0) << "the time-attack level counts down";
    ASSERT_TRUE(RunUntil([&] { return !screens.pushes.empty(); }, 600));
    EXPECT_EQ(Line(Label()->m_mainLabel1.get()), "TIME_UP");
    EXPECT_EQ(Pushed(), (std::vector<const void*>{results->m_timeAttackData.get()}));
}

TEST_F(WorldEnd, APauseDuringTheCalloutOrTheWorldGoingPushesNothing) {
    Play(World(0), GameMode::TimeAttack);
    Complete();
    // Complete is called with time left on the clock, so the same mode shows LIVES_LOST here and
    // TIME_UP in the test above.
    EXPECT_EQ(Line(Label()->m_mainLabel1.get()), "LIVES_LOST") << "the time did not run out";
    // The change to UI mode is the pause. It comes after the callout has begun, so it must stop a
    // flow already under way.
    input.SetMode(Vitrel::InputMode::UI);
    // The endless test gets its results within this many frames, so a push that was merely delayed
    // would show up here.
    app.RunFrames(240, kFrame);
    EXPECT_TRUE(screens.pushes.empty());
    EXPECT_TRUE(ContainerShown());

    EndWorld();
    Play(World(0), GameMode::Endless);
    Complete();
    // The world is destroyed while the callout waits, so the frames after it run with the bound
    // world gone.
    EndWorld();
    app.RunFrames(240, kFrame);
    EXPECT_TRUE(screens.pushes.empty()) << "a world destroyed during its callout shows no results";
}

TEST_F(WorldEnd, ATimeTrailWorldOnlyLogsThatItsModeIsUnsupported) {
    Play(World(0), GameMode::TimeTrail);
    // The capture starts after Play, so lines logged while the world was being built do not count
    // towards the single one expected.
    Corvane::UI::Testing::CoreLogCapture lines;
    Complete();
    app.RunFrames(10, kFrame);
    EXPECT_TRUE(screens.pushes.empty());
    ASSERT_EQ(lines.Lines().size(), 1u);
    EXPECT_EQ(lines.Count("Unsupported game mode: TimeTrail"), 1);
}

TEST_F(WorldEnd, ALostLevelShowsTheGameOverCalloutAndTheContinueOrGameOverResults) {
    struct Case {
        const char* name;
        GameMode mode;
        int credits;
        const char* key;
        std::shared_ptr<Data::UIViewData> Actions::GameOverScreenShowAction::*slot;  // null: nothing pushed
        int cleans;
    };
    // Credits choose between the continue and game-over views and between the two texts: 2 credits
    // give LIVES_LOST and the continue view, 0 give GAMEOVER. Endless has a callout but no view,
    // and only boss rush without credits cleans the stack and unpauses.
    const Case cases[] = {
        {"story with credits", GameMode::Classic, 2, "LIVES_LOST", &Actions::GameOverScreenShowAction::_storyContinueData, 0},
        {"story without", GameMode::Classic, 0, "GAMEOVER", &Actions::GameOverScreenShowAction::_storyGameOverData, 0},
        {"boss rush without", GameMode::BossRush, 0, "GAMEOVER", &Actions::GameOverScreenShowAction::_bossRushGameOverData, 1},
        {"endless", GameMode::Endless, 3, "LIVES_LOST", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(World(0), c.mode, c.credits);
        // Sounds made while the world started are dropped, so the first one left is the callout's.
        sound.sounds.clear();
        Progress().LevelFailsReached.Invoke();
        EXPECT_EQ(Line(Label()->m_mainLabel1.get()), c.key);
        ASSERT_FALSE(sound.sounds.empty());
        EXPECT_EQ(sound.sounds.front(), Audio::AudioId::UIGAMEOVERSPLASHUP);
        app.RunFrames(240, kFrame);
        // A null member pointer tests as false, which is how the endless case asks for no push at
        // all.
        if (c.slot) {
            EXPECT_EQ(Pushed(), (std::vector<const void*>{((*gameOver).*c.slot).get()}));
            EXPECT_EQ(input.mode, Vitrel::InputMode::UI);
        } else {
            EXPECT_TRUE(screens.pushes.empty());
        }
        EXPECT_EQ(clean->runs, c.cleans);
        EXPECT_EQ(unpause->runs, c.cleans);
        // The level failure is raised a second time on the same binding. The limit of one push
        // fits both kinds of case: those with a view stay at 1, endless stays at 0.
        Progress().LevelFailsReached.Invoke();
        app.RunFrames(240, kFrame);
        EXPECT_LE(screens.pushes.size(), 1u) << "shown once per binding";
        EndWorld();
        // Both counters live as long as the fixture, so the boss rush run would otherwise be
        // counted again in the endless case.
        clean->runs = unpause->runs = 0;
    }
}

TEST_F(WorldEnd, AnEmptyViewSlotLogsAndPushesNothingAndTheActionsRefuseToRunFromAList) {
    Play(World(0), GameMode::Classic);
    // The slot is emptied after Play, so the action must look at it when the world completes and
    // cope with the null then.
    results->m_storySuccessData = nullptr;
    Corvane::UI::Testing::CoreLogCapture lines;
    Complete();
    EXPECT_TRUE(screens.pushes.empty());
    EXPECT_EQ(lines.Count("no results view data"), 1);
    // The two actions differ when run from a list: the game-over one throws, while the results one
    // accepts the call and returns true.
    EXPECT_THROW(gameOver->Do(nullptr), Base::NotImplementedException);
    EXPECT_TRUE(results->Do(nullptr));
}

}  // namespace
}  // namespace Vitrel::UI::Test
