// The rules every fight shares, on the snake's level of the game's content:
// a death starts only for a destruction in game, and a missing partner is
// reported as "Can't find" and comes back empty.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/bosses/BossPartners.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace BossArenaTest {
namespace {

using Vitrel::Audio::AudioEventId;
namespace Bosses = Vitrel::Gameplay::Bosses;

class BossRules : public BossArena {
protected:
    bool Heard(AudioEventId id) const { return std::count(sound.events.begin(), sound.events.end(), id) > 0; }
};

TEST_F(BossRules, OnlyADestructionInGameStartsTheDeathOfTheHealthBrick) {
    struct Case {
        const char* what;
        bool isIngame;
        bool survives;
    };
    const Case cases[] = {{"in game", true, true}, {"level clean-up", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(BuildStoryBoss(1));
        StartFight();
        const std::shared_ptr<Brick> head = BrickOfType(BrickType::Node_Brick_009);
        ASSERT_NE(head, nullptr);
        sound.events.clear();
        const int sweepsBefore = LogLinesWith("Destroying remaining bricks");
        head->Destroy(c.isIngame);
        app.RunFrames(1, kFrame);
        EXPECT_EQ(!head->IsDestroying(), c.survives);
        EXPECT_EQ(Heard(AudioEventId::BossesSnakeDeath), c.survives);
        EXPECT_EQ(LogLinesWith("Destroying remaining bricks") > sweepsBefore, c.survives);
        EndWorld();
    }
}

TEST_F(BossRules, AMissingPartnerIsReportedAndComesBackEmpty) {
    ASSERT_TRUE(BuildStoryBoss(1));
    const BricksController& bricks = Entities().BricksController();
    const int before = LogLinesWith("Can't find");
    EXPECT_EQ(Bosses::FindBrickOfType(bricks, BrickType::Node_Flower_001), nullptr);
    EXPECT_TRUE(Bosses::FindBricksOfTypes(bricks, {BrickType::Node_Flower_001, BrickType::Node_Octopus_001}).empty());
    const std::shared_ptr<Brick> segment = BrickOfType(BrickType::Node_Brick_008);
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(Bosses::FindBehaviour<Vitrel::Gameplay::Behaviours::EntityBehaviourSnakeMove>(*segment, "a mover"),
              nullptr);
    EXPECT_EQ(LogLinesWith("Can't find"), before + 3) << log.Text();
    // Partners that are there are found without a word.
    EXPECT_NE(Bosses::FindBrickOfType(bricks, BrickType::Node_Brick_009), nullptr);
    EXPECT_EQ(LogLinesWith("Can't find"), before + 3);
}

// The chain runs from the head toward the tail along JointsTo.
TEST_F(BossRules, TheChainIsWalkedFromTheHeadToTheTail) {
    ASSERT_TRUE(BuildStoryBoss(1));
    const std::shared_ptr<Brick> head = BrickOfType(BrickType::Node_Brick_009);
    const auto segments = BricksOfType(BrickType::Node_Brick_008);
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(segments.size(), 6u);
    EXPECT_EQ(Bosses::PreviousAlongJoints(*head), nullptr);
    EXPECT_EQ(Bosses::NextAlongJoints(*head), segments.front());
    EXPECT_EQ(Bosses::PreviousAlongJoints(*segments[1]), segments[0]);
    EXPECT_EQ(Bosses::EndOfChain(*head), segments.back());
    EXPECT_EQ(Bosses::EndOfChain(*segments.back()), segments.back());
}

// With every fight installed the level's factory builds every behaviour
// type but the two that were never more than an error.
TEST_F(BossRules, EveryBehaviourTypeButFiftyAndEightyIsBuilt) {
    ASSERT_TRUE(BuildStoryBoss(0));
    using T = Vitrel::Gameplay::EntityBehaviourType;
    for (int value = 0; value < Vitrel::Gameplay::kEntityBehaviourTypeCount; ++value)
        EXPECT_EQ(BehavioursFactory().Builds(static_cast<T>(value)), value != 50 && value != 80)
            << value << " " << ToString(static_cast<T>(value));
}

}  // namespace
}  // namespace BossArenaTest
