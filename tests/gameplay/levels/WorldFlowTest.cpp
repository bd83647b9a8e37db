// One world played as the session plays it: levels built from the game's
// content, started, won by clearing their objective bricks, sequenced to the
// world's end; the input modes and the physics simulation at the level
// boundaries, restarts, carried lives, level skipping and the world's
// saved result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "gameplay/entities/GameStatistics.h"
#include "gameplay/entities/LivesController.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/ScreenCapture.h"
#include "tests/gameplay/levels/WorldFlowFixture.h"

namespace WorldFlowTest {
namespace {

using Engine::SimulationMode2D;

int Count(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

TEST_F(WorldFlow, AWorldIsPlayedLevelByLevelToItsResult) {
    auto carried = std::make_shared<GameStatistics>();
    carried->SetTotalScore(1000);
    Build(World(0), {.carried = std::make_shared<PrevWorldData>(carried, -1, std::vector<float>{})});
    EXPECT_FALSE(world->CompleteData().has_value());
    for (int level = 0; level < 9; ++level) {
        ASSERT_TRUE(level == 0 ? WaitLevelCreated() : true) << log.Text();
        ASSERT_EQ(Progress().LevelIndex(), level);
        ASSERT_TRUE(WinLevel()) << "level " << level << " did not end\n" << log.Text();
    }

    // Each level: built (input to play), started, goals reached (input off,
    // ended once), then ended again when its completion is over. The boss
    // level turns input off as its boss is about to go; the boss level and
    // the world-clear bonus level complete the world for progression.
    std::vector<std::string> expected{"input Disabled"};
    for (int level = 0; level < 9; ++level) {
        const std::string at = " " + std::to_string(level);
        expected.insert(expected.end(), {"input Game", "LevelCreated" + at, "LevelStarted(false)"});
        if (level == 7) expected.push_back("input Disabled");
        expected.insert(expected.end(), {"input Disabled", "LevelGoalsReached" + at, "LevelEnded" + at});
        if (level >= 7) expected.push_back("CompleteForProgression" + at);
        expected.push_back("LevelEnded" + at);
    }
    expected.push_back("WorldCompleted");
    EXPECT_EQ(journal, expected);
    EXPECT_NE(log.Text().find("LEVEL GOALS REACHED"), std::string::npos);
    EXPECT_EQ(input.mode, InputMode::Disabled);

    // Each level's start and end reach the achievements; the funnel hears
    // the levels after the tutorial's two.
    std::vector<std::string> lines{"world 0 no credit spent"};
    for (int level = 0; level < 9; ++level)
        lines.insert(lines.end(), {"level started", "level " + std::to_string(level) + " of world 0 complete"});
    EXPECT_EQ(achievements.lines, lines);
    EXPECT_EQ(funnel, (std::vector<std::string>{"Wave 3 start", "Wave 4 start", "Wave 5 start", "Wave 6 start",
                                                "Wave 7 start", "World 1: Boss Start", "World 1: Bonus Start"}));

    // The result: one player's score, the bonus lines, the total before
    // this world.
    ASSERT_TRUE(world->CompleteData().has_value());
    const WorldCompleteData& result = *world->CompleteData();
    EXPECT_EQ(result.MainScores.size(), 1u);
    EXPECT_EQ(result.WorldController, world.get());
    EXPECT_EQ(result.PrevTotalScore, 1000);
    EXPECT_FALSE(result.FinalBonus.empty());
    ASSERT_EQ(holder.saved.size(), 1u);

    // The HUD heard each level's start and first end, bound with the
    // world's leaderboard targets.
    std::vector<std::string> calls{"Init 3"};
    for (int level = 0; level < 9; ++level) calls.insert(calls.end(), {"LevelStart", "LevelEnd"});
    EXPECT_EQ(hud->calls, calls);
    EXPECT_EQ(hud->initWorld, world.get());
    ASSERT_NE(hud->initTargets, nullptr);
    EXPECT_EQ(hud->initTargets, world->TargetController());

    // Teardown: saved once (already), HUD unbound, pool scope released,
    // world object gone.
    const Engine::Ref<WorldMono> sceneObject(mono);
    world->Destroy();
    EXPECT_EQ(hud->calls.back(), "Deinit");
    app.RunFrames(1, kFrame);
    EXPECT_EQ(holder.saved.size(), 1u);
    EXPECT_GT(holder.saved[0].scoreWorld, result.MainScores[0]);
    EXPECT_FALSE(sceneObject);
    EXPECT_EQ(pool->GetPoolScope(1), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

TEST_F(WorldFlow, AWorldWithoutAchievementsOrALeaderboardCacheIsPlayedToItsEnd) {
    withoutOptionalServices = true;
    Build(World(0), {.levelIndex = 7});
    for (int level = 7; level < 9; ++level) {
        ASSERT_TRUE(level == 7 ? WaitLevelCreated() : true) << log.Text();
        ASSERT_TRUE(WinLevel()) << "level " << level << " did not end\n" << log.Text();
    }
    EXPECT_EQ(worldsCompleted, 1);
    ASSERT_TRUE(world->CompleteData().has_value());
    EndWorld();
    EXPECT_TRUE(achievements.lines.empty());
    EXPECT_TRUE(holder.saved.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

TEST_F(WorldFlow, TheLastWorldHandsInputToTheMenusBeforeItsResult) {
    Build(World(9), {.levelIndex = 7});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    ASSERT_TRUE(WinLevel()) << log.Text();
    ASSERT_TRUE(WinLevel()) << log.Text();
    // Only the last level (its boss) counts for progression here.
    EXPECT_EQ(Count(journal, "CompleteForProgression 7"), 0);
    EXPECT_EQ(Count(journal, "CompleteForProgression 8"), 1);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[journal.size() - 2], "input UI");
    EXPECT_EQ(journal.back(), "WorldCompleted");
}

TEST_F(WorldFlow, ThePhysicsRunsByTheLevelsBossBar) {
    struct Case {
        int world, level;
        SimulationMode2D built, ended;
    };
    // A boss-bar level runs from its creation (not in world 5) and after its
    // end; any other level only from its start to its end.
    const Case cases[] = {
        {0, 6, SimulationMode2D::Script, SimulationMode2D::Script},
        {0, 7, SimulationMode2D::FixedUpdate, SimulationMode2D::FixedUpdate},
        {5, 7, SimulationMode2D::Script, SimulationMode2D::FixedUpdate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " level " + std::to_string(c.level));
        journal.clear();
        Build(World(c.world), {.levelIndex = c.level});
        ASSERT_TRUE(WaitLevelCreated()) << log.Text();
        EXPECT_EQ(Engine::Physics2D::simulationMode(), c.built);
        Progress().StartGameplay();
        EXPECT_EQ(Engine::Physics2D::simulationMode(), SimulationMode2D::FixedUpdate);
        SimulationMode2D atEnd = SimulationMode2D::FixedUpdate;
        world->LevelEnded.Add([&atEnd] { atEnd = Engine::Physics2D::simulationMode(); });
        DestroyObjectives();
        ASSERT_TRUE(RunUntil([&] { return Count(journal, "LevelGoalsReached " + std::to_string(c.level)) == 1; }))
            << log.Text();
        EXPECT_EQ(atEnd, c.ended);
        EndWorld();
    }
}

TEST_F(WorldFlow, ALostBossLevelKeepsItsBossAndIgnoresLaterGoals) {
    Build(World(0), {.levelIndex = 7});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    int failed = 0;
    world->LevelFailsReached.Add([&failed] { ++failed; });
    Progress().StartGameplay();
    journal.clear();
    Level()->LevelFailsController()->AllGoalsReached();
    EXPECT_EQ(journal, (std::vector<std::string>{"input Disabled", "LevelEnded 7", "LevelFailsReached 7"}));
    EXPECT_EQ(achievements.lines.back(), "level failed");
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Level()->IsLevelFailed());
    ASSERT_NE(Progress().GetBossBrick(), nullptr);
    EXPECT_TRUE(Progress().GetBossBrick()->IsIndestructible());

    Level()->LevelGoalsController()->AllGoalsReached();
    app.RunFrames(10, kFrame);
    EXPECT_EQ(Count(journal, "LevelGoalsReached 7"), 0);
    EXPECT_EQ(Progress().Status(), Levels::WorldProgressController::LevelStatus::Playing);
}

TEST_F(WorldFlow, AWorldStartedPastItsFirstLevelSkipsTheFlightAndStartsTheMusicOnceBuilt) {
    struct Case {
        int levelIndex;
        bool flight;             // the level transition plays out
        bool musicBeforeBuilt;   // the world's track starts with the transition
    };
    const Case cases[] = {{0, true, true}, {3, false, false}};
    for (const Case& c : cases) {
        sound.sounds.clear();
        Build(World(0), {.levelIndex = c.levelIndex});
        const int before = created;
        int frames = 0;
        bool musicBeforeBuilt = false;
        ASSERT_TRUE(RunUntil([&] {
            if (created > before) return true;
            ++frames;
            musicBeforeBuilt = musicBeforeBuilt || sound.Played(World(0)->Music()) > 0;
            return false;
        })) << log.Text();
        EXPECT_EQ(frames > 30, c.flight) << c.levelIndex << ": " << frames << " frames";
        EXPECT_EQ(musicBeforeBuilt, c.musicBeforeBuilt) << c.levelIndex;
        EXPECT_EQ(sound.Played(World(0)->Music()), 1) << c.levelIndex;
        EndWorld();
        music->Stop();  // the next world starts its track afresh
    }
}

TEST_F(WorldFlow, TheBossOperationsActOnTheLevelsObjectiveBrick) {
    Build(World(0), {.levelIndex = 7});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    int objectiveGoing = 0;
    world->LevelObjectivePreDestroyed.Add([&objectiveGoing] { ++objectiveGoing; });
    Progress().StartGameplay();
    const std::shared_ptr<Brick> boss = Progress().GetBossBrick();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->IsLevelObjective());

    // The boss's death sequence hides the overlay and hands input to the menus.
    Progress().HideUI();
    EXPECT_EQ(hud->calls.back(), "LevelEnd");
    EXPECT_EQ(input.mode, InputMode::UI);

    Progress().MakeBossInvulnerable();
    EXPECT_TRUE(boss->IsIndestructible());
    boss->SetIsIndestructible(false);
    journal.clear();
    Progress().KillBoss();
    app.RunFrames(1, kFrame);
    // A boss about to go turns input off at once; the goals follow when the
    // level's other objective bricks are gone too.
    EXPECT_EQ(objectiveGoing, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"input Disabled"});
    for (const auto& brick : ObjectiveBricks()) brick->Destroy(true);
    ASSERT_TRUE(RunUntil([&] { return Count(journal, "LevelGoalsReached 7") == 1; })) << log.Text();
    EXPECT_EQ(objectiveGoing, 1);
}

TEST_F(WorldFlow, ARestartedLevelReportsTheRestartOnce) {
    Build(World(0), {.isRestartLevel = true});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    ASSERT_TRUE(WinLevel()) << log.Text();
    Progress().StartGameplay();
    EXPECT_EQ(Count(journal, "LevelStarted(true)"), 1);
    EXPECT_EQ(Count(journal, "LevelStarted(false)"), 1);
    EXPECT_LT(std::find(journal.begin(), journal.end(), "LevelStarted(true)"),
              std::find(journal.begin(), journal.end(), "LevelStarted(false)"));
}

TEST_F(WorldFlow, TheWorldStartsWithTheCarriedLives) {
    struct Case {
        GameMode mode;
        int carried;  // -1: nothing carried
        int lives;
    };
    const Case cases[] = {
        {GameMode::Classic, -1, 3},
        {GameMode::Classic, 0, 3},
        {GameMode::Classic, 4, 4},
        {GameMode::EndlessCoop, 4, 5},
    };
    for (const Case& c : cases) {
        auto carried = c.carried < 0 ? nullptr
                                     : std::make_shared<PrevWorldData>(nullptr, c.carried, std::vector<float>{});
        Build(World(0), {.carried = carried}, c.mode);
        EXPECT_EQ(world->LivesController()->CurrentLivesAmount(), c.lives) << c.carried;
        EXPECT_EQ(world->NumPlayers(), GameModeExtensions::IsCoop(c.mode) ? 2 : 1);
        EndWorld();
    }
}

TEST_F(WorldFlow, SkippingToTheBossLevel) {
    // Skip type 1 goes straight to the boss level (7 of nine); from the
    // last level it goes past the end and completes the world.
    Build(World(0), {.levelIndex = 2});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    Progress().SkipLevels(1);
    Progress().SkipLevels(1);  // while the first runs: nothing more
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    EXPECT_EQ(Progress().LevelIndex(), 7);
    EXPECT_EQ(Count(journal, "LevelEnded 2"), 1);  // the completion's; no goals were reached
    EndWorld();

    journal.clear();
    Build(World(0), {.levelIndex = 8});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    Progress().SkipLevels(1);
    ASSERT_TRUE(RunUntil([&] { return worldsCompleted == 1; })) << log.Text();
    EXPECT_EQ(Progress().LevelController(), nullptr);
}

TEST_F(WorldFlow, AStartLevelOutsideTheWorldIsRefusedBeforeAnythingIsBuilt) {
    for (int levelIndex : {9, -1}) {
        EXPECT_THROW(Build(World(0), {.levelIndex = levelIndex}), Base::ArgumentOutOfRangeException) << levelIndex;
        EXPECT_EQ(world, nullptr);
        EXPECT_TRUE(journal.empty());  // input untouched
        EXPECT_EQ(pool->GetPoolScope(1), nullptr);
        EXPECT_TRUE(hud->calls.empty());
        // The session still owns the template it instantiated.
        Engine::Object::DestroyImmediate(mono->gameObject());
    }
}

TEST_F(WorldFlow, AWorldLeftBeforeItsEndIsSavedWithoutBonusesExceptInBossRush) {
    struct Case {
        std::shared_ptr<WorldData> data;
        size_t saves;
    };
    const Case cases[] = {{World(0), 1}, {resources->Worlds->BossRush(), 0}};
    for (const Case& c : cases) {
        holder.saved.clear();
        Build(c.data, {});
        ASSERT_TRUE(WaitLevelCreated()) << log.Text();
        Progress().StartGameplay();
        world->Destroy();  // and again as the world is let go
        EndWorld();
        EXPECT_EQ(holder.saved.size(), c.saves) << static_cast<int>(c.data->GameMode());
        if (c.saves) {
            EXPECT_EQ(holder.saved[0].scoreWorld, 0);
        }
    }
}

TEST_F(WorldFlow, PlayerOnesScoreButtonTogglesTheScoreViewWhileTheWorldLives) {
    Build(World(0), {});
    ASSERT_EQ(world->ScoreController()->CurrentScoreViewType(), ScoreViewType::World);
    input.p1.scoreAction.Invoke();
    EXPECT_EQ(world->ScoreController()->CurrentScoreViewType(), ScoreViewType::Mode);
    input.p2.scoreAction.Invoke();
    EXPECT_EQ(world->ScoreController()->CurrentScoreViewType(), ScoreViewType::Mode);
    world->Destroy();
    EXPECT_FALSE(input.p1.scoreAction.HasHandlers());
}

TEST_F(WorldFlow, ALevelMidPlayIsDrawn) {
    Vitrel::Tests::ScreenCapture screen(320, 180, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    Build(World(0), {});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    Progress().StartGameplay();
    const Engine::Image image = screen.Frame(30);
    screen.Save(image, "world_flow_level.png");
    // The bricks stand in the upper half of the playfield, lit against the
    // wall's glass; the open middle below them is darker.
    int lit = 0;
    for (int x = 0; x < image.width(); ++x) {
        const auto p = image.GetPixel(x, image.height() / 4);
        lit += p.r + p.g + p.b > 300;
    }
    EXPECT_GT(lit, 10);
}

// The share of the screen's width the 180-unit playfield takes, as the
// gameplay camera shows it.
float FieldWidthShare(const Engine::Camera& camera, Engine::Vector3 wall) {
    const float left = camera.WorldToScreenPoint(wall + Engine::Vector3(-90, 0, 0)).x;
    const float right = camera.WorldToScreenPoint(wall + Engine::Vector3(90, 0, 0)).x;
    return std::abs(right - left) / static_cast<float>(Engine::Screen::width());
}

TEST_F(WorldFlow, AWindowResizedMidLevelFitsTheCameraAgain) {
    // The wide field is fitted by its width: 8 % padding either side.
    constexpr float kFitted = 0.84f;
    Engine::Screen::SetNativeFacts(900, 700, 96, {0, 0, 900, 700});
    Build(World(0), {});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    Progress().StartGameplay();
    app.RunFrames(10, kFrame);
    const Engine::Camera& camera = *mono->GameplayCamera();
    const Engine::Vector3 wall = Progress().CurrentLevelData()->LevelWall->Position();
    EXPECT_NEAR(FieldWidthShare(camera, wall), kFitted, 0.01f);

    // Without a new fit the field would keep its zoom: about 61 % of the
    // wider window.
    Engine::Screen::OnWindowResized(1280, 720, 96);
    app.RunFrames(2, kFrame);
    EXPECT_NEAR(FieldWidthShare(camera, wall), kFitted, 0.01f);
    Engine::Screen::OnWindowResized(720, 1280, 96);
    app.RunFrames(2, kFrame);
    EXPECT_NEAR(FieldWidthShare(camera, wall), kFitted, 0.01f);
    Engine::Screen::Reset();
}

}  // namespace
}  // namespace WorldFlowTest
