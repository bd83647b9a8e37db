// The flower fight on its level of the game's content, with real physics:
// the rings, the head's state machine, the guillotine, the attack petals
// and the death.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/EntityBehaviourFlowerDeath.h"
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"
#include "shell/visuals/FlowerBossSpawnHelper.h"
#include "shell/visuals/MaterialsPropertiesChanger.h"
#include "tests/gameplay/bosses/FlowerArena.h"

namespace FlowerTest {
namespace {

TEST_F(FlowerFight, EveryTypeOfTheFightIsBuiltAndTheLevelLeavesNoneOut) {
    for (T type : {T::FlowerBossHead, T::FlowerPetal, T::FlowerGuillotinePetal, T::FlowerBossDeath})
        EXPECT_TRUE(BehavioursFactory().Builds(type)) << ToString(type);
    EXPECT_EQ(LogLinesWith("Behaviour type Flower"), 0) << log.Text();
}

TEST_F(FlowerFight, TheFightStartsInTheFirstDefenceWithTheLevelsRingAndItsStems) {
    EXPECT_EQ(Now(), State::Defensive1);
    EXPECT_EQ(Heard(AudioEventId::BossesFlowerInitial), 1);
    EXPECT_FLOAT_EQ(Engine::Physics2D::maxAngularCorrection(), 8.0f);
    // The head still holds every petal: Defensive1 made no ring of its own.
    const auto ring = BricksOfType(BrickType::Node_Flower_002);
    ASSERT_EQ(ring.size(), 4u);
    ASSERT_EQ(boss->Petals().size(), 4u);
    for (size_t i = 0; i < ring.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& petal = boss->Petals()[i];
        EXPECT_EQ(&petal->PetalBrick(), ring[i].get());
        EXPECT_TRUE(petal->HasJoint());
        EXPECT_TRUE(ring[i]->IsIndestructible());
        EXPECT_FALSE(ring[i]->Rigidbody2D()->isKinematic());
        EXPECT_NEAR(Distance(ring[i]->WorldPosition(), head->WorldPosition()), 22.0f, 0.5f);
        // The stem runs from the petal's look back to the head.
        ASSERT_NE(petal->Attachment(), nullptr);
        const Vector3 tip = ring[i]->TransformRef()->GetChild(1)->position();
        EXPECT_LT(Distance(petal->Attachment()->WorldPosition(), tip), 0.05f);
        EXPECT_NEAR(petal->Attachment()->TransformRef()->localScale().y, Distance(tip, head->WorldPosition()), 0.05f);
    }
    EXPECT_EQ(BricksOfType(BrickType::Node_Flower_006).size(), 4u);
    EXPECT_FLOAT_EQ(head->Rigidbody2D()->mass(), 100.0f);
    // Hidden by the entrance, the head and its ring have grown in again
    // once shown: their looks are whole, not stuck where the hiding froze
    // their zoom-in.
    RunSeconds(1.0f);
    for (const Brick* brick : {head.get(), ring[0].get(), ring[1].get(), ring[2].get(), ring[3].get()})
        EXPECT_NEAR(brick->TransformRef()->GetChild(1)->localScale().x, 1.0f, 0.01f) << static_cast<int>(brick->Type());
    // The head's target marker is drawn with the depth test the fight sets.
    const auto marker = head->GetBehaviour<EntityBehaviourSetTargetVisual>();
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->Spawned(), nullptr);
    auto* changer = marker->Spawned()->GetComponent<Vitrel::MaterialsPropertiesChanger>();
    ASSERT_NE(changer, nullptr);
    ASSERT_TRUE(changer->_changedProperties.has_value());
    EXPECT_TRUE(changer->_changedProperties->at(0).contains("_ZTest"));
    EXPECT_FLOAT_EQ(changer->_materials[0]->GetFloat("_ZTest"), 4.0f);
    EXPECT_EQ(LogLinesWith("Can't find"), 0) << log.Text();
    // The entrance helper has handed the head back to the level and gone.
    EXPECT_EQ(head->gameEntityMono()->gameObject()->GetComponentInChildren<Vitrel::FlowerBossSpawnHelper>(true),
              nullptr);
}

TEST_F(FlowerFight, AHeadHitWhileAPetalStandsOpensNoOffensiveButStillHurts) {
    // The petal below the head stands; the ball comes from inside the ring.
    const auto ring = LivePetals();
    for (size_t i = 0; i < ring.size(); ++i)
        if (i != 2) ring[i]->PetalBrick().Destroy(false);
    app.RunFrames(1, kFrame);
    ASSERT_EQ(boss->CountPetals(), 1);
    sound.events.clear();
    ASSERT_TRUE(HitBy(*head, 0));
    RunSeconds(1.5f);
    EXPECT_TRUE(Now() == State::Defensive1 || Now() == State::Wait) << static_cast<int>(Now());
    EXPECT_NE(boss->PostWaitState(), State::Offensive1);
    EXPECT_GE(Heard(AudioEventId::BossesFlowerPain), 1);
    EXPECT_LT(head->CurrentHp(), boss->MaxHealth());
}

// Each ring the head grows after an offensive, by the health it has left.
TEST_F(FlowerFight, TheRingsGrowByHealthAroundTheHeadAndTheOffensiveBringsTenAttackPetals) {
    struct Ring {
        float healthBefore;
        float healthAfterOffensive;
        State offensive;
        State defence;
        BrickType petal;
        size_t count;
    };
    // The first choice at full health is Defensive1 (the fight began with
    // the level's ring, so it is still the first); every later one at that
    // health would be Defensive2.
    const Ring rings[] = {{1.0f, 0.7f, State::Offensive1, State::Defensive1, BrickType::Node_Flower_002, 4},
                          {0.8f, 0.5f, State::Offensive1, State::Defensive2, BrickType::Node_Flower_003, 6},
                          {0.6f, 0.3f, State::Offensive2, State::Defensive3, BrickType::Node_Flower_004, 8}};
    for (const Ring& r : rings) {
        SCOPED_TRACE(static_cast<int>(r.defence));
        SetHealth(r.healthBefore);
        ASSERT_TRUE(OpenOffensive(r.offensive)) << static_cast<int>(Now());
        const auto attack = LivePetals();
        ASSERT_EQ(attack.size(), 10u);
        for (const auto& petal : attack) {
            EXPECT_EQ(petal->PetalBrick().Type(), BrickType::Node_Flower_005);
            EXPECT_NEAR(Distance(petal->PetalBrick().WorldPosition(), head->WorldPosition()), 22.0f, 0.5f);
            EXPECT_TRUE(petal->HasJoint());
        }
        // A loss above a fifth ends the offensive at once: the petals still
        // on the head are fired as it goes.
        SetHealth(r.healthAfterOffensive);
        app.RunFrames(4, kFrame);
        EXPECT_EQ(Now(), State::Wait);
        EXPECT_EQ(boss->PostWaitState(), r.defence);
        for (const auto& petal : attack) EXPECT_FALSE(petal->HasJoint());
        ASSERT_TRUE(RunUntilState(r.defence, 1.0f));
        const auto ring = LivePetals();
        ASSERT_EQ(ring.size(), r.count);
        for (const auto& petal : ring) {
            EXPECT_EQ(petal->PetalBrick().Type(), r.petal);
            EXPECT_NEAR(Distance(petal->PetalBrick().WorldPosition(), head->WorldPosition()), 22.0f, 0.5f);
        }
    }
}

TEST_F(FlowerFight, TheOffensiveFiresAfterFiveSecondsEndsAtFifteenAndWaitsHalfASecond) {
    ASSERT_TRUE(OpenOffensive(State::Offensive1));
    const auto attack = LivePetals();
    ASSERT_EQ(attack.size(), 10u);
    auto jointed = [&] {
        return std::count_if(attack.begin(), attack.end(), [](const auto& p) { return p->HasJoint(); });
    };
    float lastJointed = 0.0f, firstFired = -1.0f, lastOffensive = 0.0f, lastWait = 0.0f;
    bool attackAnim = false;
    ASSERT_TRUE(RunUntilWithin([&] {
        if (Now() == State::Offensive1) {
            lastOffensive = boss->StateTimer();
            if (jointed() == 10) lastJointed = boss->StateTimer();
            else if (firstFired < 0.0f) firstFired = boss->StateTimer();
            attackAnim = attackAnim || Heard(AudioEventId::BossesFlowerAttack) > 0;
        }
        if (Now() == State::Wait) lastWait = boss->StateTimer();
        return Now() == State::Defensive1;
    }, 17.0f));
    EXPECT_LE(lastJointed, 5.0f);
    EXPECT_GT(firstFired, 5.0f);
    EXPECT_LE(firstFired, 5.0f + 0.05f);
    EXPECT_TRUE(attackAnim);
    EXPECT_EQ(Heard(AudioEventId::BossesFlowerPrepAttack), 1);
    EXPECT_GE(Heard(AudioEventId::BossesFlowerBrickFire), 1);
    EXPECT_GT(lastOffensive, 15.0f - 0.05f);
    EXPECT_LE(lastOffensive, 15.0f + 0.05f);
    EXPECT_GE(lastWait, 0.5f - 0.05f);
    EXPECT_LE(lastWait, 0.5f + 0.05f);
}

TEST_F(FlowerFight, AFiredAttackPetalStopsDeadAtAWallAndFiringItAgainLeavesItThere) {
    ASSERT_TRUE(OpenOffensive(State::Offensive1));
    const auto attack = LivePetals();
    std::shared_ptr<EntityBehaviourFlowerPetal> stopped;
    ASSERT_TRUE(RunUntilWithin([&] {
        for (const auto& petal : attack)
            if (!petal->EntityDestroyed() && petal->CollidedDuringAttack()) stopped = petal;
        return stopped != nullptr;
    }, 9.0f));
    app.RunFrames(2, kFrame);
    Engine::Rigidbody2D* body = stopped->PetalBrick().Rigidbody2D();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_LT(body->velocity().magnitude(), 0.01f);
    EXPECT_GE(Heard(AudioEventId::BossesFlowerBrickHitWall), 1);
    const Vector3 at = stopped->PetalBrick().WorldPosition();
    stopped->Fire(*head, 90.0f);
    app.RunFrames(5, kFrame);
    EXPECT_LT(Distance(stopped->PetalBrick().WorldPosition(), at), 0.01f);
}

// A ball flying at the head turns the petal nearest to it toward its
// bearing; a ball flying away moves nothing; of two balls nearest the same
// petal the later one in the balls list has the motor.
TEST_F(FlowerFight, ThePetalNearestABallFlyingAtTheHeadTurnsTowardIt) {
    struct Case {
        const char* what;
        std::vector<float> sides;  // of the bottom petal, seen from the head, in spawn order
        float velocityY;           // up: toward the head
        int motorSign;
    };
    const Case cases[] = {{"right, coming", {8.0f}, 60.0f, 1},
                          {"left, coming", {-8.0f}, 60.0f, -1},
                          {"right, leaving", {8.0f}, -60.0f, 0},
                          {"right then left, coming", {8.0f, -8.0f}, 60.0f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<EntityBehaviourFlowerPetal> bottom;
        for (const auto& petal : LivePetals())
            if (!bottom || petal->PetalBrick().WorldPosition().y < bottom->PetalBrick().WorldPosition().y) bottom = petal;
        ASSERT_NE(bottom, nullptr);
        const Vector3 below = bottom->PetalBrick().WorldPosition();
        std::vector<std::shared_ptr<Ball>> balls;
        for (float side : c.sides) {
            balls.push_back(BallOf(0, {below.x + side, below.y - 12.0f, 0}, {0, c.velocityY}));
            ASSERT_NE(balls.back(), nullptr);
        }
        app.RunFrames(6, kFrame);
        const float speed = bottom->Joint()->motor().motorSpeed;
        if (c.motorSign == 0) {
            EXPECT_FLOAT_EQ(speed, 0.0f);
        } else {
            EXPECT_GT(speed * static_cast<float>(c.motorSign), 1.0f) << speed;
        }
        for (const auto& petal : LivePetals()) {
            if (petal != bottom) {
                EXPECT_FLOAT_EQ(petal->Joint()->motor().motorSpeed, 0.0f);
            }
        }
        for (const auto& ball : balls) ball->Destroy(false);
        app.RunFrames(1, kFrame);
    }
}

// A ball's hit leaves the head open to balls again only 0.25 s later.
TEST_F(FlowerFight, ASecondBallHitWithinAQuarterSecondDoesNoDamage) {
    // What a hit costs the head, the ball's own part and its shockwave's.
    auto loss = [&] {
        const float before = head->CurrentHp();
        EXPECT_TRUE(HitBy(*head, 0));
        return before - head->CurrentHp();
    };
    const float first = loss();
    app.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(head->DamageModifierBall(), 0.0f);
    const float second = loss();
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(head->DamageModifierBall(), 1.0f);
    const float third = loss();
    EXPECT_FLOAT_EQ(third, first);
    // The ball itself deals 10; the shockwave's part is not the ball's.
    EXPECT_FLOAT_EQ(first - second, 10.0f);
}

TEST_F(FlowerFight, TheGuillotineSlidesAtTheBatHoldsTheRingAndComesBack) {
    const auto ring = LivePetals();
    const float due = boss->NextGuillotineTime();
    EXPECT_GE(due, 7.0f);
    EXPECT_LE(due, 9.0f);
    ASSERT_TRUE(RunUntilState(State::FireGuillotine, due + 4.0f));
    const auto guillotine = boss->GuillotinePetal();
    ASSERT_NE(guillotine, nullptr);
    // The petal nearest the bat goes; the others hold still on their limits.
    const Vector3 bat = PlayerBat(0)->WorldPosition();
    for (const auto& petal : ring) {
        if (&petal->PetalBrick() == &guillotine->PetalBrick()) continue;
        EXPECT_TRUE(petal->Joint()->useLimits());
        EXPECT_GE(petal->DistanceTo(bat) + 10.0f, Distance(guillotine->PetalBrick().WorldPosition(), bat));
    }
    // Aimed 10 past the bat as the head stood when it chose (it drifts).
    EXPECT_NEAR(guillotine->Target(), -10.0f - Distance(head->WorldPosition(), bat), 3.0f);
    EXPECT_FLOAT_EQ(guillotine->PetalBrick().DamageModifierBall(), 0.0f);
    EXPECT_EQ(Heard(AudioEventId::BossesFlowerAttack), 1);
    // Out at 120 a second, a moment's pause, back again.
    float reach = 0.0f;
    ASSERT_TRUE(RunUntilWithin([&] {
        reach = std::max(reach, Distance(guillotine->PetalBrick().WorldPosition(), head->WorldPosition()));
        return Now() == State::Defensive1;
    }, 3.0f));
    EXPECT_GT(reach, 22.0f + 30.0f);
    EXPECT_EQ(LivePetals(), ring);
    for (const auto& petal : ring) EXPECT_FALSE(petal->Joint()->useLimits());
    EXPECT_FLOAT_EQ(guillotine->PetalBrick().DamageModifierBall(), 1.0f);
    for (const auto& petal : ring) {
        if (&petal->PetalBrick() == &guillotine->PetalBrick()) {
            EXPECT_NEAR(petal->Joint()->connectedAnchor().y, guillotine->Origin(), 0.01f);
        }
    }
}

// A state chosen after the guillotine only relabels the fight: the ring
// and its guillotine rhythm stay, and the next offensive is the new
// label's.
TEST_F(FlowerFight, HealthLostDuringAGuillotineRelabelsTheDefenceAndKeepsTheRing) {
    const auto ring = LivePetals();
    ASSERT_TRUE(RunUntilState(State::FireGuillotine, boss->NextGuillotineTime() + 4.0f));
    SetHealth(0.5f);
    ASSERT_TRUE(RunUntilState(State::Defensive2, 3.0f));
    EXPECT_EQ(LivePetals(), ring);
    EXPECT_EQ(BricksOfType(BrickType::Node_Flower_003).size(), 0u);
    EXPECT_FLOAT_EQ(boss->MinGuillotineTime(), 7.0f);
    EXPECT_FLOAT_EQ(boss->MaxGuillotineTime(), 9.0f);
    ASSERT_TRUE(OpenOffensive(State::Offensive2));
}

// Destroyed in game the head survives the request and dies; destroyed by
// the level's clean-up it just goes. Either way the flower leaves the
// solver's correction at 0.1.
TEST_F(FlowerFight, OnlyADestructionInGameStartsTheDeathAndBothLeaveTheCorrectionAtOneTenth) {
    const auto ring = LivePetals();
    head->Destroy(true);
    EXPECT_FALSE(head->IsDestroying());
    EXPECT_TRUE(head->ContainsBehaviour<EntityBehaviourFlowerDeath>());
    EXPECT_FALSE(head->ContainsBehaviour<EntityBehaviourFlowerBoss>());
    EXPECT_FLOAT_EQ(Engine::Physics2D::maxAngularCorrection(), 0.1f);
    EXPECT_EQ(Heard(AudioEventId::BossesFlowerDeath), 1);
    Engine::Animator* animator = head->AnimatorRef();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(2).IsName("Death"));
    for (const auto& petal : ring) EXPECT_FALSE(petal->PetalBrick().ContainsBehaviour<EntityBehaviourFlowerPetal>());
    RunSeconds(1.5f);
    for (const auto& petal : ring) EXPECT_TRUE(petal->EntityDestroyed());
    EXPECT_NE(head->gameEntityMono(), nullptr);
    ASSERT_TRUE(RunUntilWithin([&] { return head->gameEntityMono() == nullptr; }, 10.0f));
    ASSERT_TRUE(RunUntilWithin([&] {
        return std::find(journal.begin(), journal.end(), "LevelGoalsReached 7") != journal.end();
    }, 2.0f));

    EndWorld();
    ASSERT_TRUE(BuildFlower());
    Engine::Physics2D::SetMaxAngularCorrection(8.0f);
    const std::shared_ptr<Brick> second = head;
    EndWorld();
    EXPECT_FALSE(second->ContainsBehaviour<EntityBehaviourFlowerDeath>());
    EXPECT_EQ(second->gameEntityMono(), nullptr);
    EXPECT_FLOAT_EQ(Engine::Physics2D::maxAngularCorrection(), 0.1f);
}

}  // namespace
}  // namespace FlowerTest
