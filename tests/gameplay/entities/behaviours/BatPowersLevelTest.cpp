// The bat's powers on the fixture level, with every behaviour the level
// builder gives the bat: a brick the shielded bat breaks scores.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/entities/behaviours/PlayLevelWorld.h"

namespace BrickTest {
namespace {

class PoweredLevel : public PlayLevelWorld {
public:
    // The fixture level started, its bricks in and the bat up.
    std::shared_ptr<Bat> Started() {
        BuildLevel();
        Seconds(2.6);
        StartLevel();
        return PlayerBat();
    }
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

}  // namespace
}  // namespace BrickTest
