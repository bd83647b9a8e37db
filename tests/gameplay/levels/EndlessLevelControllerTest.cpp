// The endless-like modes' level played in the game's endless worlds under
// the simulated clock: the brick speed steps of each mode, the multiplier's
// decay and its power-up, the timed modifier, waves held back by their clear
// zone, the target brick, the background animation and the run's end at its
// goals.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/GameStatistics.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerupsController.h"
#include "gameplay/entities/effects/Node_Target_001_TargetFollower.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "gameplay/levels/EndlessLevelController.h"
#include "tests/gameplay/levels/WorldFlowFixture.h"

namespace WorldFlowTest {
namespace {

using Levels::EndlessLevelController;

// Plays the real endless worlds frame by frame. BuildEndless() makes a mode's world and returns
// its level, Play() starts the run, and app.RunFrames() moves the clock while a test adds up
// Time::deltaTime() as its own play time. Tests that loop over modes or set-ups call EndWorld()
// before they build again.
class EndlessFlow : public WorldFlow {
protected:
    // The time scale is global and outlives the test. The speed test raises it to 10 and may leave
    // early on a failed assertion, so it is put back here rather than at the end of that test.
    ~EndlessFlow() override { Engine::Time::SetTimeScale(1.0f); }

    // A mode without its own case gets the plain endless world.
    std::shared_ptr<WorldData> ModeWorld(GameMode mode) const {
        switch (mode) {
            case GameMode::TimeAttack: return resources->Worlds->TimeAttackWorld();
            case GameMode::EndlessCoop: return resources->Worlds->EndlessCoopWorld();
            case GameMode::TimeAttackCoop: return resources->Worlds->TimeAttackCoopWorld();
            default: return resources->Worlds->EndlessWorld();
        }
    }
    // Builds the mode's world and waits for its level.
    EndlessLevelController* BuildEndless(GameMode mode = GameMode::Endless) {
        // Null stands for three failures: no resources, no level created in time, or a level of
        // another type from the cast below. Callers must check the pointer before they use it.
        if (!resources) return nullptr;
        Build(ModeWorld(mode), {}, mode);
        if (!WaitLevelCreated()) return nullptr;
        return dynamic_cast<EndlessLevelController*>(Level());
    }
    // Play starts; with `frozen` the bodies stay where they are (nothing
    // falls into the pit or reaches the bat while the clock runs long).
    void Play(bool frozen) {
        Progress().StartGameplay();
        // In script mode the physics steps only when it is asked to, while frames, timers and the
        // level's own updates go on. That lets a test run for minutes without losing a ball.
        if (frozen) Engine::Physics2D::SetSimulationMode(Engine::SimulationMode2D::Script);
    }
    // The balls stand 10 apart, starting at x = -20: three of them are placed at -20, -10 and 0.
    void SpawnBalls(int count) {
        for (int i = 0; i < count; ++i)
            Level()->LevelEntitiesController()->BallsController().SpawnBall(
                BallType::Node_Ball_001, Level()->PitType(), 0, Engine::Vector3(-20.0f + 10.0f * i, -30, 0));
    }
    IScoreController& Score() const { return *world->ScoreController(); }
    int Bricks() const { return Level()->LevelEntitiesController()->BricksController().SpawnedCount(); }
};

TEST_F(EndlessFlow, EachModeBuildsAnEndlessLevelWithItsGoals) {
    struct Case {
        GameMode mode;
        PitType pit;
        size_t goals;
    };
    for (const Case& c : {Case{GameMode::Endless, PitType::Node_Pit_002, 1},
                          Case{GameMode::TimeAttack, PitType::Node_Pit_002, 2},
                          Case{GameMode::EndlessCoop, PitType::Node_Pit_006, 1},
                          Case{GameMode::TimeAttackCoop, PitType::Node_Pit_006, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EndlessLevelController* level = BuildEndless(c.mode);
        ASSERT_NE(level, nullptr) << log.Text();
        EXPECT_EQ(level->PitType(), c.pit);
        EXPECT_FALSE(level->ShowBossBar());
        EXPECT_EQ(level->LevelGoalsController()->GetConditions().size(), c.goals);
        // The flag goes with the number of goals: set for the single goal of the endless modes,
        // clear for the two goals of the time-attack modes, which therefore do not demand both.
        EXPECT_EQ(level->LevelGoalsController()->NeedToCompleteAllConditions, c.goals == 1);
        // An endless run has no fail conditions; it finishes through its goals.
        EXPECT_TRUE(level->LevelFailsController()->GetConditions().empty());
        EXPECT_EQ(level->EndlessMoveSpeed(), 0.0f);
        EndWorld();
    }
}

TEST_F(EndlessFlow, TheBricksSpeedUpByTheModesTableAndStopAtTheLastStep) {
    // Each step: the speed reached once the play time passes `after`; a step
    // of the same time as the one before comes on the very next frame.
    struct Step {
        float after;
        float speed;
    };
    struct Case {
        GameMode mode;
        float until;
        // The list may leave out steps of the real table, as between 2.0 at 240 and 6.0 at 1920,
        // but it must rise in speed: the search below takes the first frame at or above the wanted
        // speed.
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {GameMode::Endless, 2300.0f,
         {{30, 0.5f}, {30, 1.0f}, {90, 1.5f}, {240, 2.0f}, {1920, 6.0f}, {2160, 6.5f}}},
        {GameMode::TimeAttack, 100.0f, {{0, 0.5f}, {0, 1.0f}, {70, 1.5f}, {70, 2.0f}}},
        {GameMode::EndlessCoop, 100.0f, {{0, 0.5f}, {0, 1.0f}, {90, 1.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The endless pass ends with the clock at scale 10, which would spoil the timing of the
        // next mode.
        Engine::Time::SetTimeScale(1.0f);
        EndlessLevelController* level = BuildEndless(c.mode);
        ASSERT_NE(level, nullptr) << log.Text();
        // Frozen, because the longest case plays 2300 seconds and must not end through lost balls
        // or bricks that reach the bat.
        Play(true);
        std::vector<float> times, speeds;
        float played = 0.0f;
        while (played < c.until) {
            // The long tail of the endless table runs on a faster clock.
            if (played > 100.0f) Engine::Time::SetTimeScale(10.0f);
            // Both the scale and the frame length switch once play passes 100 seconds, on the same
            // value of `played`. Before that a frame is 0.1 s; after it, a third of a second at
            // scale 10 moves play on by about 3.3 s.
            app.RunFrames(1, played > 100.0f ? 1.0 / 3.0 : 0.1);
            // deltaTime is the scaled time, so the sum follows the level's clock and not the
            // length of the frames asked for.
            played += Engine::Time::deltaTime();
            times.push_back(played);
            speeds.push_back(level->EndlessMoveSpeed());
        }
        ASSERT_FALSE(level->IsLevelEnded());
        // Index of the frame that reached the step before; steps that share a time are compared
        // with it.
        size_t previous = 0;
        for (size_t s = 0; s < c.steps.size(); ++s) {
            const Step& step = c.steps[s];
            size_t at = 0;
            while (at < speeds.size() && speeds[at] < step.speed) ++at;
            // Ends the test before the index is used, since a speed that was not reached leaves it
            // one past the last sample.
            ASSERT_LT(at, speeds.size()) << "speed " << step.speed << " never reached";
            // The search accepts a higher speed too; equality shows that the listed step itself
            // was seen and not jumped over.
            EXPECT_EQ(speeds[at], step.speed);
            EXPECT_GT(times[at], step.after) << "speed " << step.speed;
            if (s > 0 && c.steps[s - 1].after == step.after) {
                // Speeds 0.5 and 1.0 of the endless table both belong to 30 s. They must show on
                // two neighbouring frames, which means one step is taken per frame.
                EXPECT_EQ(at, previous + 1) << "speed " << step.speed;
            } else if (at > 0) {
                // The frame before must not yet be past the time, so the change comes on the first
                // frame that is. A step found on the very first frame has no earlier sample and
                // skips this.
                EXPECT_LE(times[at - 1], step.after) << "speed " << step.speed;
            }
            previous = at;
        }
        EXPECT_EQ(*std::max_element(speeds.begin(), speeds.end()), c.steps.back().speed);
        EndWorld();
    }
}

TEST_F(EndlessFlow, TheMultiplierDecaysFasterTheHigherItIsDownToTheBallsInPlay) {
    ASSERT_NE(BuildEndless(), nullptr) << log.Text();
    Play(true);
    // The three balls set the floor the multiplier comes down to.
    SpawnBalls(3);
    app.RunFrames(1, kFrame);
    Score().SetScoreMultiplier(25);
    std::vector<std::pair<float, int>> drops;  // when, and the value it dropped to
    float played = 0.0f;
    int last = 25;
    // Six drops of 1 s and sixteen of 5 s take about 86 s. The remaining 24 s or so would reveal a
    // drop below the ball count.
    while (played < 110.0f) {
        app.RunFrames(1, 0.05);
        played += Engine::Time::deltaTime();
        if (Score().GetMultiplyer() != last) {
            last = Score().GetMultiplyer();
            drops.emplace_back(played, last);
        }
    }
    // From 25 down to 3 in steps of one makes 22 drops, with the values 24 to 3.
    ASSERT_EQ(drops.size(), 22u);
    float before = 0.0f;
    for (size_t i = 0; i < drops.size(); ++i) {
        EXPECT_EQ(drops[i].second, 24 - static_cast<int>(i));
        // The pace depends on the value before the drop: from 20 or more it takes 1 s, from 19 or
        // less 5 s. The drop to 19 starts at 20 and is the last quick one.
        const float expected = drops[i].second >= 19 ? 1.0f : 5.0f;
        // Each wait is measured from the drop before it, so small errors do not add up. The
        // tolerance is two frames of 0.05 s and a little for rounding.
        EXPECT_NEAR(drops[i].first - before, expected, 0.11f) << "drop to " << drops[i].second;
        before = drops[i].first;
    }
    EXPECT_EQ(Score().GetMultiplyer(), 3);
}

TEST_F(EndlessFlow, AMultiplierPowerUpAddsTheMultiplierAndOneMoreAtTheBallCount) {
    EndlessLevelController* level = BuildEndless();
    ASSERT_NE(level, nullptr) << log.Text();
    Play(true);
    SpawnBalls(4);
    app.RunFrames(1, kFrame);
    // Equal to the number of balls on purpose, since that equality earns the extra one.
    Score().SetScoreMultiplier(4);
    level->AddScoreMultiplierPowerup();
    level->SetCurrentModifier(PowerupType::Node_PUMultiplier_001);
    // Both calls together take 4 to 9: the multiplier is added to itself, 4 + 4 = 8, and one more
    // comes for standing at the ball count. Ending the modifier takes back the added 4 and leaves
    // 5.
    EXPECT_EQ(Score().GetMultiplyer(), 9);
    EXPECT_EQ(level->CurrentPowerupType(), PowerupType::Node_PUMultiplier_001);
    // Its end takes back what it added, but not the extra one.
    level->SetCurrentModifier(std::nullopt);
    EXPECT_EQ(Score().GetMultiplyer(), 5);
}

TEST_F(EndlessFlow, AModifierLastsTenSecondsAndALaterOneOnlyWhatIsLeft) {
    EndlessLevelController* level = BuildEndless();
    ASSERT_NE(level, nullptr) << log.Text();
    Play(true);
    app.RunFrames(1, kFrame);
    std::vector<std::pair<float, std::optional<PowerupType>>> changes;
    float played = 0.0f;
    // The end of a modifier is raised inside RunFrames(), before `played` is increased, so its
    // stamp can be up to one frame early.
    level->CurrentPowerupTypeChanged.Add(
        [&](std::optional<PowerupType> type) { changes.emplace_back(played, type); });
    level->SetCurrentModifier(PowerupType::Node_PUOMGBEES_001);
    // Twelve seconds lie past the expected end at 10 and before 14, where a modifier that got ten
    // seconds of its own at 4 would end. Such a restart would leave two changes instead of three.
    while (played < 12.0f) {
        // The count of changes makes this happen once: the first modifier is change one, and
        // setting the second makes it two.
        if (played >= 4.0f && changes.size() == 1) level->SetCurrentModifier(PowerupType::Node_PUSharded_001);
        app.RunFrames(1, 0.05);
        played += Engine::Time::deltaTime();
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1].second, PowerupType::Node_PUSharded_001);
    EXPECT_EQ(changes[2].second, std::nullopt);
    EXPECT_NEAR(changes[2].first, 10.0f, 0.06f);
    EXPECT_EQ(level->CurrentPowerupType(), std::nullopt);
}

TEST_F(EndlessFlow, AWaveWaitsForItsClearZoneThenTheNextForItsTimeout) {
    EndlessLevelController* level = BuildEndless();
    ASSERT_NE(level, nullptr) << log.Text();
    Play(false);
    app.RunFrames(1, kFrame);
    // Every brick but one in the clear zone goes: few enough bricks, but the
    // zone is not free.
    auto bricks = Level()->LevelEntitiesController()->BricksController().SpawnedReadonly();
    ASSERT_GT(bricks.size(), 1u);
    for (size_t i = 1; i < bricks.size(); ++i) bricks[i]->Destroy(true);
    // With the count already low enough for a new wave, the brick left in the clear zone is the
    // one thing that can hold it back.
    ASSERT_LE(Bricks(), level->MinBricks());
    app.RunFrames(120, kFrame);
    EXPECT_EQ(level->EndlessWaveIndex(), 0);
    // Still the single brick after 120 frames, so no wave came in unnoticed by the index.
    EXPECT_EQ(Bricks(), 1);

    bricks[0]->Destroy(true);
    // Removing that last brick frees the zone, and the wave that was due arrives.
    ASSERT_TRUE(RunUntil([&] { return level->EndlessWaveIndex() == 1; }, 3));
    EXPECT_GT(Bricks(), level->MinBricks());

    // The field emptied at once: the next wave still waits out its timeout.
    for (const auto& brick : Level()->LevelEntitiesController()->BricksController().SpawnedReadonly())
        brick->Destroy(true);
    // The loop above stopped on the frame the wave arrived, so this counts from the wave's start
    // to within a frame. The limit of 5 s keeps a missing wave from looping forever.
    float played = 0.0f;
    while (level->EndlessWaveIndex() == 1 && played < 5.0f) {
        app.RunFrames(1, kFrame);
        played += Engine::Time::deltaTime();
    }
    EXPECT_EQ(level->EndlessWaveIndex(), 2);
    EXPECT_NEAR(played, EndlessLevelController::kSpawnTimeout, 2 * kFrame);
}

TEST_F(EndlessFlow, ATargetBrickIsMarkedCountedWhenDestroyedAndReplacedAfterTheDelay) {
    EndlessLevelController* level = BuildEndless();
    ASSERT_NE(level, nullptr) << log.Text();
    Play(true);
    app.RunFrames(60, kFrame);
    EXPECT_EQ(level->Target(), nullptr) << "searched before its delay";
    // The wait is open-ended up to its limit, because the moment a target is found is not what
    // this part checks.
    ASSERT_TRUE(RunUntil([&] { return level->Target() != nullptr; }, 90));
    // Holding the pointer keeps the destroyed brick's memory from being reused, so the comparison
    // with the next target at the end cannot be fooled by an equal address.
    std::shared_ptr<Brick> target = level->Target();
    EXPECT_TRUE(target->IsLevelObjective());
    EXPECT_FALSE(target->IsIndestructible());
    auto markers = app.FindObjectsOfType<Node_Target_001_TargetFollower>();
    ASSERT_EQ(markers.size(), 1u);
    // The marker sits exactly on the brick it points out, and there is one marker for one target.
    EXPECT_EQ(markers[0]->transform()->position(), target->WorldPosition());

    target->Destroy(true);
    // The level gets one frame to notice the loss; target, count and marker are checked after it.
    app.RunFrames(1, kFrame);
    EXPECT_EQ(level->Target(), nullptr);
    EXPECT_EQ(Score().GetGameStatistics()->CountedStats().at(GameStatistics::Counted::TARGET_BRICKS_DESTROYED), 1);
    EXPECT_TRUE(app.FindObjectsOfType<Node_Target_001_TargetFollower>().empty());

    // With no power-up on the field, the next target comes after the delay.
    const bool dropped = Level()->LevelEntitiesController()->PowerupsController().SpawnedCount() > 0;
    // The destroyed brick may have dropped a power-up, which changes when the next target is due.
    // The delay is measured only when none is on the field.
    if (!dropped) {
        float played = 0.0f;
        while (!level->Target() && played < 3.0f) {
            app.RunFrames(1, kFrame);
            played += Engine::Time::deltaTime();
        }
        ASSERT_NE(level->Target(), nullptr);
        // The frame that noticed the loss is not part of `played`, and the search can land a frame
        // late, hence the tolerance of two frames.
        EXPECT_NEAR(played, EndlessLevelController::kPowerUpDelayTimerFull, 2 * kFrame);
        EXPECT_NE(level->Target(), target);
    }
}

TEST_F(EndlessFlow, PlayStartsTheBackgroundAnimationOrSaysThereIsNone) {
    for (bool withAnimator : {true, false}) {
        SCOPED_TRACE(withAnimator ? "animator" : "none");
        ASSERT_NE(BuildEndless(), nullptr) << log.Text();
        Engine::GameObject* visual = mono->WorldVisual()->gameObject();
        // The first pass adds an animator only if the visual has none. The second adds nothing and
        // relies on the built world coming without one.
        if (withAnimator && !visual->GetComponent<Engine::Animator>()) visual->AddComponent<Engine::Animator>();
        // The log keeps growing over both passes, so only what Play() writes after this point is
        // searched.
        const size_t from = log.Text().size();
        Play(true);
        const std::string text = log.Text().substr(from);
        // Each message is compared with the pass in both directions: the right one must be there
        // and the other one must not.
        EXPECT_EQ(text.find("Play anim endless+++++++++++++++++") != std::string::npos, withAnimator) << text;
        EXPECT_EQ(text.find("No animator on endless world") != std::string::npos, !withAnimator) << text;
        EndWorld();
    }
}

TEST_F(EndlessFlow, TheWorldCompletesWhenTheRunHasNothingLeft) {
    EndlessLevelController* level = BuildEndless();
    ASSERT_NE(level, nullptr) << log.Text();
    Play(false);
    SpawnBalls(3);
    app.RunFrames(1, kFrame);
    // Without spare lives the loss of the last balls is final; a life left would carry the run on.
    ASSERT_EQ(world->LivesController()->CurrentLivesAmount(), 0);
    EXPECT_EQ(worldsCompleted, 0);
    for (const auto& ball : Level()->LevelEntitiesController()->BallsController().SpawnedReadonly())
        ball->Destroy(true);
    ASSERT_TRUE(RunUntil([&] { return worldsCompleted == 1; }, 60));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "LevelGoalsReached 0"), journal.end());
    // The level stays until the world goes, won and no longer playing.
    ASSERT_EQ(Level(), level);
    EXPECT_TRUE(level->IsLevelWon());
    // Taken after the win. Sixty more frames must change neither value, which shows that speed
    // steps and waves stop with the run even though the level still exists.
    const float speed = level->EndlessMoveSpeed();
    const int wave = level->EndlessWaveIndex();
    app.RunFrames(60, kFrame);
    EXPECT_EQ(level->EndlessMoveSpeed(), speed);
    EXPECT_EQ(level->EndlessWaveIndex(), wave);
}

// The session ends an endless world without stopping its music (a restart
// keeps the track): the world and its level go, and the music's rotation
// stops with them instead of reading the freed level five minutes later.
TEST_F(EndlessFlow, AnEndedWorldsMusicRotationStopsWithItsLevel) {
    ASSERT_NE(BuildEndless(), nullptr) << log.Text();
    const auto worldTracks = [&] {
        // Counts how often a world track was started, taking the first to the tenth track as one
        // unbroken range of ids.
        return std::count_if(sound.sounds.begin(), sound.sounds.end(), [](Vitrel::Audio::AudioId id) {
            return id >= Vitrel::Audio::AudioId::MusicWorld01Music && id <= Vitrel::Audio::AudioId::MusicWorld10Music;
        });
    };
    const auto started = worldTracks();
    // Without a track started at the beginning, the comparison after the wait would prove nothing.
    ASSERT_GE(started, 1) << "the rotation began with the level";
    EndWorld();
    // 310 frames of one second go just past the five minutes after which the rotation would change
    // tracks.
    app.RunFrames(310, 1.0);
    EXPECT_EQ(worldTracks(), started);
}

}  // namespace
}  // namespace WorldFlowTest
