// The body death that Electric Avenue's core uses, on a brick of the snake's
// level: its sounds, its damage reaction and its death in three steps.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/bosses/BossConstructionSupport.h"
#include "gameplay/bosses/EntityBehaviourSnakeHeadAnim.h"
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace BossArenaTest {
namespace {

using Vitrel::Audio::AudioEventId;
using Vitrel::Audio::AudioId;
using namespace Vitrel::Gameplay::Behaviours;

class BodyDeath : public BossArena {
protected:
    void SetUp() override {
        ASSERT_TRUE(BuildStoryBoss(1));
        StartFight();
        body = BrickOfType(BrickType::Node_Brick_008);
        ASSERT_NE(body, nullptr);
        body->RemoveAllBehaviours();
        // As a boss core is: the clearing of the other bricks passes over it.
        body->SetIsMonoAutoDestroy(false);
        sound.events.clear();
        anim = std::make_shared<EntityBehaviourSnakeHeadAnim>(
            body, hub, nullptr, Vitrel::Gameplay::Bosses::DeathServicesOf(BehavioursFactory()),
            AudioEventId::BossesElectricAvenueDeath, 0, 2.0f, AudioEventId::BossesElectricAvenuePain,
            AudioEventId::BossesElectricAvenueInitial);
        body->AddBehaviour(anim);
    }
    int Heard(AudioEventId id) const { return static_cast<int>(std::count(sound.events.begin(), sound.events.end(), id)); }

    std::shared_ptr<Brick> body;
    std::shared_ptr<EntityBehaviourSnakeHeadAnim> anim;
};

TEST_F(BodyDeath, GreetsOnceAndCriesOnlyAtDamageThatIsNotZero) {
    EXPECT_EQ(Heard(AudioEventId::BossesElectricAvenueInitial), 1);
    body->Damaged.Invoke(body.get(), nullptr, 0.0f);
    EXPECT_EQ(Heard(AudioEventId::BossesElectricAvenuePain), 0);
    body->Damaged.Invoke(body.get(), nullptr, 5.0f);
    EXPECT_EQ(Heard(AudioEventId::BossesElectricAvenuePain), 1);
}

TEST_F(BodyDeath, DiesOverTheTimerThenExplodesAndGoesAFurtherOnePointTwoSeconds) {
    body->Destroy(true);
    EXPECT_FALSE(body->IsDestroying());
    EXPECT_TRUE(anim->IsDying());
    EXPECT_EQ(Heard(AudioEventId::BossesElectricAvenueDeath), 1);
    EXPECT_TRUE(body->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
    RunSeconds(1.9f);
    EXPECT_EQ(sound.Played(AudioId::IngameBossExplode), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(sound.Played(AudioId::IngameBossExplode), 1);
    RunSeconds(1.0f);
    EXPECT_FALSE(body->IsDestroying());
    RunSeconds(0.3f);
    EXPECT_TRUE(body->IsDestroying());
    EXPECT_TRUE(anim->IsDestroyed());
}

// Torn down with the level mid-death: the routine stops with the body.
TEST_F(BodyDeath, ALevelTornDownMidDeathStopsIt) {
    body->Destroy(true);
    RunSeconds(0.5f);
    EndWorld();
    EXPECT_TRUE(anim->IsDestroyed());
    app.RunFrames(200, kFrame);
    EXPECT_EQ(sound.Played(AudioId::IngameBossExplode), 0);
}

}  // namespace
}  // namespace BossArenaTest
