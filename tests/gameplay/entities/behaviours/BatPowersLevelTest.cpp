// The bat's shield and shard storm on the fixture level, with every
// behaviour the level builder gives the bat and real physics: a brick the
// shielded bat breaks scores, and a full storm's parts fly out past the bat
// into the bricks and break them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/entities/GameStatistics.h"
#include "gameplay/entities/behaviours/PlayLevelWorld.h"

namespace BrickTest {
namespace {

using Vitrel::Gameplay::GameStatistics;
using Vitrel::Gameplay::Behaviours::EntityBehaviourBatShardStorm;

constexpr double kFrame60 = 1.0 / 60.0;

class PoweredLevel : public PlayLevelWorld {
public:
    // The fixture level started, its bricks in and the bat up.
    std::shared_ptr<Bat> Started() {
        BuildLevel();
        Seconds(2.6);
        StartLevel();
        return PlayerBat();
    }
    // Frames of `dt` seconds of real time.
    void Frames(int n, double dt) { app.RunFrames(n, dt); }
    // The brick of the level nearest to the bat.
    std::shared_ptr<Brick> NearestBrick(const Bat& bat) {
        std::shared_ptr<Brick> nearest;
        float best = 1e9f;
        for (const auto& entity : Level().BricksController().SpawnedReadonly()) {
            const float d = (entity->WorldPosition() - bat.WorldPosition()).magnitude();
            if (d < best) {
                best = d;
                nearest = std::dynamic_pointer_cast<Brick>(entity);
            }
        }
        return nearest;
    }
};

struct BrickKillCase {
    const char* name;
    bool shielded;
    bool scores;
    bool stuns;
};

class ShieldedKill : public PoweredLevel, public ::testing::WithParamInterface<BrickKillCase> {};

// An unshielded bat takes the brick's fragments away with the hit (and so
// its score); the shield keeps both and spares the bat the stun.
TEST_P(ShieldedKill, ScoresOnlyUnderTheShield) {
    const BrickKillCase& c = GetParam();
    auto bat = Started();
    ASSERT_NE(bat, nullptr);
    power.SetPower(0, 500.0f);
    players.p1.shield.SetValue(c.shielded);
    ASSERT_EQ(bat->IsShielded(), c.shielded) << c.name;

    auto brick = NearestBrick(*bat);
    ASSERT_NE(brick, nullptr);
    brick->SetInitialHp(0.01f);
    brick->SetCurrentHp(0.01f);
    const size_t scoredBefore = score.scores.size();
    bat->Collided.Invoke(CollisionInfo(bat, brick, brick->WorldPosition(), Vector3(0, 1, 0), true));

    EXPECT_LE(brick->CurrentHp(), 0.0f) << c.name;
    ASSERT_EQ(score.scores.size() - scoredBefore, c.scores ? 1u : 0u) << c.name;
    if (c.scores) {
        EXPECT_EQ(score.scores.back(), 0) << "for the bat's player";
    }
    EXPECT_EQ(bat->IsFrozen(), c.stuns) << c.name;
}

INSTANTIATE_TEST_SUITE_P(BatPowers, ShieldedKill,
                         ::testing::Values(BrickKillCase{"Shielded", true, true, false},
                                           BrickKillCase{"Unshielded", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoweredLevel, AFullStormsPartsFlyPastTheBatAndBreakBricks) {
    auto bat = Started();
    ASSERT_NE(bat, nullptr);
    auto trigger = bat->GetBehaviour<EntityBehaviourBatShardStorm>();
    ASSERT_NE(trigger, nullptr);
    const int bricksBefore = Level().BricksController().SpawnedCount();
    power.SetPower(0, 1000.0f);
    players.p1.storm.Invoke();
    ASSERT_NE(trigger->CurrentShardStorm(), nullptr);

    // The first volley, a few slowed frames on: the parts are in front of
    // the bat's face, not stopped behind it.
    int frames = 0;
    while (Level().ShardsController().SpawnedCount() == 0 && frames++ < 200) Frames(1, kFrame60);
    ASSERT_GT(Level().ShardsController().SpawnedCount(), 0) << "no part within 200 frames";
    Frames(3, kFrame60);
    const Vector3 facing = bat->FacingDirection();
    int ahead = 0;
    for (const auto& part : Level().ShardsController().SpawnedReadonly())
        if (Vector3::Dot(part->WorldPosition() - bat->WorldPosition(), facing) > 2.0f) ++ahead;
    EXPECT_GE(ahead, 2) << "parts ahead of the bat";

    while (trigger->CurrentShardStorm() && frames++ < 800) Frames(1, kFrame60);
    EXPECT_EQ(trigger->CurrentShardStorm(), nullptr) << "the storm ran out";
    EXPECT_EQ(score.Count(GameStatistics::Counted::SHARD_STORMS), 1);
    EXPECT_LT(Level().BricksController().SpawnedCount(), bricksBefore) << "the parts broke bricks";
    EXPECT_FALSE(bat->IsFrozen()) << "the parts never stun their own bat";
    Frames(30, kFrame60);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace BrickTest
