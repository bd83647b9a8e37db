// The octopus's head and face on its level of the game's content, with real
// physics: the drift and the attack every 9.3 s, what a hit on the face
// does and whose hit counts, the aggression that keeps the attack timer,
// and the death.
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Time.h"
#include "gameplay/bosses/EntityBehaviourOctopusDeathAnim.h"
#include "gameplay/bosses/EntityBehaviourOctopusFaceHit.h"
#include "gameplay/bosses/EntityBehaviourPeriodic.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"
#include "tests/gameplay/bosses/OctopusArena.h"

namespace OctopusTest {
namespace {

class OctopusFight : public OctopusArena {
protected:
    bool Playing(const Brick& part, const char* state) const {
        return part.AnimatorRef() && part.AnimatorRef()->GetCurrentAnimatorStateInfo(1).IsName(state);
    }
};

// Built, the face raises the solver's correction, greets the player once and
// finds its head a moment later.
TEST_F(OctopusFight, TheFaceGreetsOnceAndFindsItsHead) {
    EXPECT_FLOAT_EQ(Engine::Physics2D::maxAngularCorrection(), EntityBehaviourOctopusFaceHit::FightAngularCorrection);
    EXPECT_EQ(Heard(AudioEventId::BossesOctopusInitial), 1);
    const auto hit = face->GetBehaviour<EntityBehaviourOctopusFaceHit>();
    ASSERT_NE(hit, nullptr);
    RunSeconds(0.25f);
    EXPECT_EQ(hit->Head(), head);
    EXPECT_EQ(LogLinesWith("Face can't find head"), 0);
}

// A face with no head on its first joint says so and takes its hit rule
// off; the fight's correction is lowered with it. A timer without a period
// is refused.
TEST_F(OctopusFight, AFaceWithoutAHeadSaysSoAndTakesItsHitRuleOff) {
    const LevelBrickData record(Vector3(40, 30, 0), {}, Vector3::one(), BrickType::Node_Octopus_006, -1, 0.0f, "",
                                false);
    const auto lone = EntitiesFactory().CreateEntity<Brick>(record);
    ASSERT_NE(lone, nullptr);
    ASSERT_TRUE(lone->ContainsBehaviour<EntityBehaviourOctopusFaceHit>());
    RunSeconds(0.25f);
    EXPECT_EQ(LogLinesWith("Face can't find head"), 1);
    EXPECT_FALSE(lone->ContainsBehaviour<EntityBehaviourOctopusFaceHit>());
    EXPECT_TRUE(lone->ContainsBehaviour<EntityBehaviourOctopusDeathAnim>()) << "the rest of the fight is unaffected";
    EXPECT_FLOAT_EQ(Engine::Physics2D::maxAngularCorrection(), EntityBehaviourOctopusFaceHit::AngularCorrectionAfter);
    EXPECT_EQ(face->GetBehaviour<EntityBehaviourOctopusFaceHit>()->Head(), head);
    EXPECT_THROW(EntityBehaviourPeriodic(head, 0.0f, T::OctopusShowAggression, nullptr, nullptr),
                 Base::ArgumentOutOfRangeException);
    lone->Destroy(false);
}

// The head drifts between its two points, then every 9.3 s it shows
// aggression (the timer and a camera shake stay), strikes at (0, -10) and
// starts over with stiff tentacles for a step.
TEST_F(OctopusFight, TheHeadDriftsThenStrikesNinePointThreeSecondsAfterPreparing) {
    StartQuietFight();
    double t = 0;
    double aggression = -1;
    Vector3 struckAt;
    bool drifted = false;
    bool struck = false;
    RunUntilWithin([&] {
        t += kFrame;
        if (Moving(T::OctopusMoveState1)) drifted = true;
        if (aggression < 0 && Moving(T::OctopusAttack)) {
            aggression = t;
            EXPECT_TRUE(head->ContainsBehaviour<EntityBehaviourPeriodic>());
            EXPECT_TRUE(head->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
        }
        if (aggression > 0 && !struck && Heard(AudioEventId::BossesOctopusAttack) > 0) {
            struck = true;
            struckAt = head->WorldPosition();
        }
        return struck && Moving(T::OctopusMoveState2);
    }, 30.0f);
    EXPECT_TRUE(drifted);
    // The timer runs from the level's creation, a frame before play.
    EXPECT_NEAR(aggression, 9.3, 3 * kFrame);
    EXPECT_EQ(Heard(AudioEventId::BossesOctopusPrepareAttack), 1);
    ASSERT_TRUE(struck);
    EXPECT_LE(Distance(struckAt, Vector3(0, -10, 0)), 5.5f) << struckAt.x << ", " << struckAt.y;
    // Preparing again: a fresh timer, no shake.
    EXPECT_TRUE(head->ContainsBehaviour<EntityBehaviourPeriodic>());
    EXPECT_FALSE(head->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
}

// Aggression takes only the head's move and tentacle limits; everything
// else it carries stays.
TEST_F(OctopusFight, ShowingAggressionKeepsEveryBehaviourButTheMoveAndTheLimits) {
    const std::vector<std::shared_ptr<EntityBehaviour>> before = head->Behaviours();
    const auto periodic = head->GetBehaviour<EntityBehaviourPeriodic>();
    const auto mover = Mover();
    ASSERT_NE(periodic, nullptr);
    ASSERT_NE(mover, nullptr);
    BehavioursFactory().AddBehaviour(head, T::SetTargetVisual, {});
    const auto extra = head->Behaviours().back();
    BehavioursFactory().AddBehaviour(head, T::OctopusShowAggression, {});
    EXPECT_TRUE(mover->IsDestroyed());
    EXPECT_FALSE(periodic->IsDestroyed());
    EXPECT_FALSE(extra->IsDestroyed());
    EXPECT_TRUE(Moving(T::OctopusAttack));
    EXPECT_TRUE(head->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
    EXPECT_FALSE(head->ContainsBehaviour<EntityBehaviourTenticleSetLimits>());
    EXPECT_EQ(head->Behaviours().size(), before.size() + 2);
}

// Only player one's side makes the head flee: a frame after the hit, every
// head behaviour is replaced by the run, and the head cries out.
TEST_F(OctopusFight, PlayerOnesBallMakesTheHeadFleeAndPlayerTwosDoesNot) {
    struct Case {
        int player;
        bool flees;
    };
    EndWorld();
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.player);
        ASSERT_TRUE(Build(true));
        StartQuietFight();
        RunSeconds(0.3f);
        ASSERT_NE(PlayerBat(c.player), nullptr);
        sound.events.clear();
        ASSERT_TRUE(HitBy(*face, c.player, 5.0f));
        app.RunFrames(1, kFrame);
        EXPECT_EQ(Moving(T::OctopusPrepareAttack), c.flees);
        EXPECT_EQ(head->ContainsBehaviour<EntityBehaviourPeriodic>(), !c.flees);
        EXPECT_EQ(Heard(AudioEventId::BossesOctopusPain), c.flees ? 1 : 0);
        EndWorld();
    }
}

// Fleeing pulls the head hard toward (-110, 0), past the arena's left wall,
// with every other head behaviour gone.
TEST_F(OctopusFight, TheFleeingHeadIsPulledToTheLeftWall) {
    StartQuietFight();
    const float startX = head->WorldPosition().x;
    BehavioursFactory().AddBehaviour(head, T::OctopusRun, {});
    ASSERT_EQ(head->Behaviours().size(), 1u);
    RunSeconds(2.0f);
    EXPECT_TRUE(Moving(T::OctopusPrepareAttack));
    EXPECT_LT(head->WorldPosition().x, startX - 20.0f);
    EXPECT_LT(head->WorldPosition().x, -70.0f);
}

// The face destroyed in play: it survives the request, the tentacles break
// up, the boss parts play "Death", then "Explode" and the blow-up, whose end
// destroys the face and ends the level through its goal.
TEST_F(OctopusFight, TheFacesDeathBreaksTheTentaclesUpThenExplodesAndEndsTheLevel) {
    StartQuietFight();
    RunSeconds(1.0f);
    const auto tentacles = Tentacles();
    ASSERT_EQ(tentacles.size(), 4u);
    face->Destroy(true);
    EXPECT_FALSE(face->IsDestroying());
    EXPECT_TRUE(face->IsIndestructible());
    EXPECT_EQ(Heard(AudioEventId::BossesOctopusDeath), 1);
    EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourOctopusDeathAnim>());
    EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
    EXPECT_FALSE(face->ContainsBehaviour<EntityBehaviourOctopusFaceHit>());
    EXPECT_FLOAT_EQ(Engine::Physics2D::maxAngularCorrection(), EntityBehaviourOctopusFaceHit::AngularCorrectionAfter);
    EXPECT_TRUE(head->Behaviours().empty());
    for (const auto& tentacle : tentacles) EXPECT_TRUE(tentacle->IsDestroyed());
    for (const auto& part : {face, head, BrickOfType(BrickType::Node_Octopus_003)})
        EXPECT_TRUE(Playing(*part, "Death"));
    face->Destroy(true);
    EXPECT_EQ(Heard(AudioEventId::BossesOctopusDeath), 1) << "a second request starts nothing more";
    RunSeconds(2.0f);
    EXPECT_TRUE(BricksOfType(BrickType::Node_Octopus_001).empty());
    EXPECT_FALSE(face->ContainsBehaviour<EntityBehaviourBlowUpInSlowmotion>());
    RunSeconds(0.2f);
    EXPECT_TRUE(Playing(*head, "Explode"));
    EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourBlowUpInSlowmotion>());
    ASSERT_TRUE(RunUntilWithin([&] { return face->IsDestroying(); }, 5.0f));
    EXPECT_TRUE(RunUntilWithin(
        [&] { return std::find(journal.begin(), journal.end(), "LevelGoalsReached 7") != journal.end(); }, 1.0f));
    EXPECT_FALSE(head->IsDestroying()) << "the head stays until the level goes";
}

// The face destroyed by the level's teardown starts no death, whether the
// fight runs or the death already does; nothing runs on afterwards.
TEST_F(OctopusFight, ATeardownStartsNoDeathAndLeavesNothingRunning) {
    for (const float dying : {-1.0f, 0.5f, 2.5f}) {
        SCOPED_TRACE(dying);
        if (!face) {
            ASSERT_TRUE(Build());
        }
        StartQuietFight();
        RunSeconds(0.5f);
        if (dying >= 0) {
            face->Destroy(true);
            RunSeconds(dying);
        }
        const int deaths = Heard(AudioEventId::BossesOctopusDeath);
        const std::weak_ptr<Brick> gone = face;
        face = nullptr;
        head = nullptr;
        EndWorld();
        app.RunFrames(300, kFrame);
        EXPECT_EQ(Heard(AudioEventId::BossesOctopusDeath), deaths);
        EXPECT_EQ(LogLinesWith("World already destroyed!"), 0);
        EXPECT_TRUE(gone.expired());
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
        sound.events.clear();
    }
}

}  // namespace
}  // namespace OctopusTest
