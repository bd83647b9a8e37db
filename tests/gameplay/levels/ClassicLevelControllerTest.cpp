// The level hub of the classic modes built from a world's services (the
// game's world template with the fixture visual, the entity content, the
// play world's recorders): its scene object and controllers, the goals and
// fails by level kind, the start draw, the completion presentation and the
// teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <typeinfo>

#include "base/Random.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "gameplay/levels/ClassicLevelController.h"
#include "gameplay/levels/LevelEndConditionBalls.h"
#include "gameplay/levels/LevelEndConditionBricks.h"
#include "gameplay/levels/LevelEndConditionLives.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/LevelMono.h"
#include "gameplay/levels/LevelPhysicsController.h"
#include "gameplay/levels/LevelsContentTypes.h"
#include "gameplay/levels/WorldMono.h"
#include "tests/support/WorldTemplateTypes.h"
#include "shell/visuals/TimingContentTypes.h"
#include "ui/framework/widgets/ScreenSafeAreaChecker.h"

namespace Vitrel::Gameplay {
namespace {

using Audio::AudioId;

// A level controller is built on a real world template and driven directly, without playing a
// whole game. The constructor loads the world, gives it its visual and fills the services with
// pointers to the fixture's own members; Make then builds a level from those services. Levels must
// therefore go before the objects they point at, which fixes the order of the teardown. Tests set
// any service they want changed before calling Make, then look at the level's conditions, events,
// cameras and scene object.
class LevelHubWorld : public BrickTest::PlayWorld {
protected:
    LevelHubWorld() {
        // The content types are registered before the first template is loaded, so that the
        // templates can be built from them.
        Vitrel::RegisterTimingContentTypes();
        RegisterLevelsContentTypes();
        Vitrel::Tests::RegisterWorldTemplateTypes();
        Corvane::UI::ScreenSafeAreaChecker::SetSafeAreaRatio({});
        // A fixed seed makes the random draws the same on every run.
        Base::Random::InitState(42);
        auto worldTemplate = Engine::Resources::Load<Engine::Template>("World/WorldMono");
        auto visual = Engine::Resources::Load<Engine::Template>("World/Visuals/Fixture");
        if (!worldTemplate || !visual) {
            // A fatal assertion can't be used in a constructor, so the failure is recorded and the
            // setup left by hand. The world stays null then, which the destructor checks for.
            ADD_FAILURE() << "the world template did not load:\n" << log.Text();
            return;
        }
        world = worldTemplate->Instantiate()->GetComponent<WorldMono>();
        // The world receives its visual first, because the effects controller built next reads the
        // world camera through WorldVisual().
        world->SetProperties(visual, hub);
        effectsController = std::make_unique<EffectsController>(
            world->transform(), hub, Engine::Resources::Load<EffectsResources>("Gameplay/Resources/Effects"),
            world->GameplayCamera()->transform(), world->WorldVisual()->WorldCamera->transform());
        resources.LevelMonoPrefab = Engine::Resources::Load<Engine::Template>("World/LevelMono");
        resources.GameEntitiesResources = entities;

        // The services hold bare pointers and own none of these objects; they stay valid because
        // the fixture outlives the level.
        services.WorldMono = world;
        services.GameplayResources = &resources;
        services.ScoreController = &score;
        services.LivesController = &lives;
        services.PowerController = &power;
        services.ProgressController = &progress;
        services.ParticlesController = effectsController.get();
        services.AchievementsController = &achievements;
        services.RumbleController = &rumble;
        services.UpdateProvider = hub;
        services.GameplayInput = &players;
        services.Music = AudioId::MusicWorld03Music;
    }
    ~LevelHubWorld() override {
        // Users go before what they use: the level first, since it was built on the lives and the
        // effects, then those two, and the world last, since the effects controller was given its
        // transforms.
        hubLevel.reset();
        lives.Destroy();
        effectsController.reset();
        if (world) Engine::Object::DestroyImmediate(world->gameObject());
    }

    static std::shared_ptr<LevelData> Level(bool bonus, bool bossBar = false) {
        auto level = std::make_shared<LevelData>("L", "L", "L", -1, bossBar, Engine::Vector2{}, Engine::Vector2{});
        // Whether a level is a bonus level is told to the pit's data, not to the level's own
        // constructor.
        level->LevelPit = std::make_shared<LevelPitData>(PitType::Node_Pit_001, Engine::Vector3(0, -46, 0),
                                                         Engine::Vector3(1, 1, 1), "Node_Pit_001", bonus);
        return level;
    }
    ClassicLevelController& Make(bool bonus = false, GameMode mode = GameMode::Classic) {
        services.GameMode = mode;
        // The new level is built before the old one is released, so for a moment two would exist.
        // Tests that make several levels call hubLevel.reset() first. The returned reference lasts
        // until the next Make or reset.
        hubLevel = std::make_unique<ClassicLevelController>(Level(bonus), services, mode);
        return *hubLevel;
    }
    template <typename T>
    static bool Is(const LevelEndController& controller, size_t index) {
        const auto& list = controller.GetConditions();
        // The exact type is compared, so a class derived from T does not match. The index is
        // checked first, and one past the end gives false.
        return index < list.size() && typeid(*list[index]) == typeid(T);
    }

    WorldMono* world = nullptr;
    std::unique_ptr<EffectsController> effectsController;
    GameplayResources resources;
    LivesController lives{3, 1};
    Levels::LevelServices services;
    std::unique_ptr<ClassicLevelController> hubLevel;
};

TEST_F(LevelHubWorld, ALevelBuildsItsSceneObjectAndControllersUnderTheWorld) {
    ClassicLevelController& level = Make();
    ASSERT_NE(level.LevelMono(), nullptr);
    EXPECT_EQ(level.LevelMono()->transform()->parent(), world->transform());
    ASSERT_NE(level.LevelEntitiesController(), nullptr);
    auto* physics = dynamic_cast<Levels::LevelPhysicsController*>(level.LevelPhysicsController());
    ASSERT_NE(physics, nullptr);
    // Addresses are compared: the physics must work on the very bats controller of this level's
    // entities, not on one of its own.
    EXPECT_EQ(physics->BatsController(), &level.LevelEntitiesController()->BatsController());
    EXPECT_EQ(level.BallRetrievalPoint(), world->BallRetrievalPoint());
    EXPECT_EQ(level.PitType(), PitType::Node_Pit_001);
    EXPECT_FALSE(level.ShowBossBar());
    EXPECT_FALSE(level.IsLevelStarted() || level.IsLevelEnded());

    // The lives follow this level's balls.
    auto ball = level.LevelEntitiesController()->BallsController().SpawnBall(
        BallType::Node_Ball_001, PitType::Node_Pit_001, 0, Engine::Vector3(0, -30, 0));
    ASSERT_NE(ball, nullptr);
    // The ball is spawned through the level's controller and the lives are not touched directly,
    // so the change shows they are connected. One ball sent takes the 3 lives down to 2.
    EXPECT_EQ(lives.BallsSendedAmount(), 1);
    EXPECT_EQ(lives.CurrentLivesAmount(), 2);
}

TEST_F(LevelHubWorld, AClassicLevelIsWonByItsBricksAndABonusLevelByLosingItsBalls) {
    struct Case {
        bool bonus;
        AudioId music;
    };
    // The normal level plays the music set in the services; the bonus level replaces it with its
    // own.
    for (const Case& c : {Case{false, AudioId::MusicWorld03Music}, Case{true, AudioId::MusicBonusLevel}}) {
        SCOPED_TRACE(c.bonus ? "bonus level" : "normal level");
        ClassicLevelController& level = Make(c.bonus);
        const LevelEndController& goals = *level.LevelGoalsController();
        const LevelEndController& fails = *level.LevelFailsController();
        ASSERT_EQ(goals.GetConditions().size(), 1u);
        EXPECT_EQ(level.IsBonusLevel(), c.bonus);
        EXPECT_EQ(level.Music(), c.music);
        if (c.bonus) {
            EXPECT_TRUE(Is<LevelEndConditionBalls>(goals, 0));
            EXPECT_TRUE(fails.GetConditions().empty()) << "a bonus level cannot be lost";
        } else {
            EXPECT_TRUE(Is<LevelEndConditionBricks>(goals, 0));
            auto* bricks = dynamic_cast<LevelEndConditionBricks*>(goals.GetConditions()[0].get());
            // The pointer is checked with a fatal assertion because the next line dereferences it.
            ASSERT_NE(bricks, nullptr);
            // The number of bricks to break is the amount the level began with.
            EXPECT_EQ(bricks->Target(), level.LevelEntitiesController()->BricksController().BricksAmountInitial());
            ASSERT_EQ(fails.GetConditions().size(), 1u);
            EXPECT_TRUE(Is<LevelEndConditionLives>(fails, 0));
        }
        // The level is let go before the next case builds another on the same world and lives.
        hubLevel.reset();
    }
}

TEST_F(LevelHubWorld, TheStartDrawsWhoseBatGetsTheFirstBall) {
    for (int players : {1, 2}) {
        SCOPED_TRACE(players);
        // The number of players is read from the services, so it is set before the level is made.
        services.NumPlayers = players;
        ClassicLevelController& level = Make();
        int started = 0;
        level.LevelStarted.Add([&started] { ++started; });
        std::set<int> drawn;
        // Starting the level already makes the first draw, so its index is collected before any
        // further selection.
        level.MarkLevelAsStarted();
        drawn.insert(level.BatToSpawnBallIndex());
        // With the start this makes 41 draws. With two players both bats should turn up among
        // them; with one, each draw has to give index 0.
        for (int i = 0; i < 40; ++i) {
            level.SelectNextBatToSpawnBall();
            drawn.insert(level.BatToSpawnBallIndex());
        }
        EXPECT_TRUE(level.IsLevelStarted());
        // The later selections do not raise the start event again.
        EXPECT_EQ(started, 1);
        EXPECT_EQ(drawn, players == 2 ? (std::set<int>{0, 1}) : (std::set<int>{0}));
        hubLevel.reset();
    }
}

TEST_F(LevelHubWorld, AFailedLevelIsEndedAndNotWon) {
    ClassicLevelController& level = Make();
    // Failing also ends the level, without a separate call, and the level was not started
    // beforehand.
    level.MarkLevelAsFailed();
    EXPECT_TRUE(level.IsLevelFailed());
    EXPECT_TRUE(level.IsLevelEnded());
    EXPECT_FALSE(level.IsLevelWon());
}

TEST_F(LevelHubWorld, TheWonLevelZoomsTheCamerasOutAndBackThenCompletes) {
    // Half a second out and half a second back fit well inside the two seconds stepped below.
    world->SetTransitionOutDuration(0.5f);
    world->SetTransitionBackDuration(0.5f);
    world->SetTransitionGameplayCameraFov(35.0f);
    ClassicLevelController& level = Make();
    Engine::Camera* worldCamera = world->WorldVisual()->WorldCamera.get();
    Engine::Camera* gameplayCamera = world->GameplayCamera();
    std::vector<bool> completed;
    level.LevelCompleted.Add([&completed](bool won) { completed.push_back(won); });
    // The level counts as won and ended as soon as the routine is started, before a single frame
    // is stepped; the zoom and the completion event come later.
    hub->StartCoroutine(level.CompleteRoutine());
    EXPECT_TRUE(level.IsLevelWon());
    EXPECT_TRUE(level.IsLevelEnded());
    // Out over half a second, back over the next half.
    float widest = 0.0f, gameplayWidest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Steps(1);
        // The widest view is tracked frame by frame, since both cameras are back at rest when the
        // loop ends and a reading there would miss the zoom.
        widest = std::max(widest, worldCamera->fieldOfView());
        gameplayWidest = std::max(gameplayWidest, gameplayCamera->fieldOfView());
    }
    EXPECT_NEAR(widest, 60.0f, 0.5f);
    EXPECT_NEAR(gameplayWidest, 35.0f, 0.5f);
    // Both cameras return to their resting views: the world camera goes from 50 to 60 and back,
    // the gameplay camera from 20 to 35 and back.
    EXPECT_NEAR(worldCamera->fieldOfView(), 50.0f, 0.5f);
    EXPECT_NEAR(gameplayCamera->fieldOfView(), 20.0f, 0.5f);
    EXPECT_TRUE(completed.empty()) << "two seconds after the start";
    // The zoom is long over at two seconds, but completion is held back until some point in the
    // next 0.9 s. It must be told exactly once, with true for a won level.
    Seconds(0.9);
    EXPECT_EQ(completed, std::vector<bool>{true});
}

TEST_F(LevelHubWorld, DestroyRemovesTheLevelAndFreesTheLivesFromItsBalls) {
    ClassicLevelController& level = Make();
    // The reference turns false when its object is destroyed, so it can be tested after the level
    // is gone, where a plain pointer could not.
    Engine::Ref<LevelMono> mono(level.LevelMono());
    int goalsTold = 0;
    level.LevelGoalsController()->GoalsReached.Add([&goalsTold] { ++goalsTold; });
    level.Destroy();
    // A second Destroy must do no harm, as the controller itself lives on until the reset below.
    level.Destroy();
    // Destroy drops the handlers, including the one this test added.
    EXPECT_FALSE(level.LevelGoalsController()->GoalsReached.HasHandlers());
    // A frame is stepped before the check so that the removal of the scene object can go through.
    Steps(1);
    EXPECT_FALSE(mono) << "the level's scene object is gone";
    hubLevel.reset();
    // The world's lives carry on after the level: letting go of the balls
    // controller of a level that is gone must not reach it.
    lives.Destroy();
    lives.ChangeCurrentLives(1);
    // Neither the teardown nor the later change of lives set off the level's goal.
    EXPECT_EQ(goalsTold, 0);
}

}  // namespace
}  // namespace Vitrel::Gameplay
