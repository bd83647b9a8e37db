// The first bad bat's world as the session plays it: its boss level is won
// by playing the fight (targets hit until the pit brick dies), and the
// world-clear bonus level ends the world.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/gameplay/bosses/BossArena.h"

namespace BossArenaTest {
namespace {

class BadBatSession : public BossArena {
protected:
    int Count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }
};

TEST_F(BadBatSession, TheSessionPlaysWorldZeroInClassicFromItsBossLevelToItsEnd) {
    ASSERT_TRUE(BuildStoryBoss(0)) << log.Text();
    StartFight();
    const int levelsBefore = created;
    // The player's balls go for the targets, one after another, as long as
    // the pit brick lives; nothing is made destructible by hand.
    int hits = 0;
    for (int round = 0; round < 60 && BrickOfType(BrickType::Node_BadBat_005) &&
                        !BrickOfType(BrickType::Node_BadBat_005)->IsIndestructible();
         ++round) {
        const auto targets = BricksOfType(BrickType::Node_Brick_015);
        ASSERT_FALSE(targets.empty());
        hits += HitBy(*targets[round % targets.size()], 0, 3.0f);
        RunSeconds(0.2f);
    }
    EXPECT_GE(hits, 9);
    ASSERT_TRUE(RunUntilWithin([&] { return created > levelsBefore; }, 20.0f)) << log.Text();
    EXPECT_EQ(Count("LevelGoalsReached 7"), 1);
    EXPECT_EQ(Count("CompleteForProgression 7"), 1);
    // The world-clear bonus level: its balls lost, the world ends.
    Progress().StartGameplay();
    app.RunFrames(1, kFrame);
    for (const auto& ball : Level()->LevelEntitiesController()->BallsController().SpawnedReadonly())
        ball->Destroy(true);
    ASSERT_TRUE(RunUntil([&] { return worldsCompleted == 1; })) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

}  // namespace
}  // namespace BossArenaTest
