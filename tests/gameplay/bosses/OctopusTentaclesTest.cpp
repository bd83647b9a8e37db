// The octopus's tentacles on its level of the game's content, with real
// physics: how each is found, writhes and stiffens, passes its hits to its
// tip, grows back, and breaks up when its controller goes.
#include <gtest/gtest.h>

#include "gameplay/entities/behaviours/EntityBehaviourCreateFragmentsOnDestroy.h"
#include "tests/gameplay/bosses/OctopusArena.h"

namespace OctopusTest {
namespace {

class OctopusTentacles : public OctopusArena {};

TEST_F(OctopusTentacles, EveryTypeOfTheFightIsBuiltAndItsLevelsWithoutAMissingOne) {
    for (int type = static_cast<int>(T::OctopusEntry); type <= static_cast<int>(T::TenticleSpawnFragmentsAndEffectProxy);
         ++type)
        EXPECT_TRUE(BehavioursFactory().Builds(static_cast<T>(type))) << ToString(static_cast<T>(type));
    // Every bat asks for the first bad bat's rule, which its own fight
    // brings; nothing else of the level is left out.
    auto leftOut = [&] {
        return LogLinesWith("cannot be built yet") - LogLinesWith("CollisionBatBadBall cannot be built yet");
    };
    EXPECT_EQ(leftOut(), 0) << log.Text();
    EndWorld();
    ASSERT_TRUE(BuildBossRushLevel(kWorld));
    EXPECT_NE(BrickOfType(BrickType::Node_Octopus_006), nullptr);
    EXPECT_EQ(leftOut(), 0) << log.Text();
}

// Each root's controller records its tentacle root first along the first
// joints, takes its beat from the root's motor, and hears of every loss.
TEST_F(OctopusTentacles, EachRootRecordsItsTenBricksRootFirstWithTheRootsMotorSpeed) {
    const auto tentacles = Tentacles();
    ASSERT_EQ(tentacles.size(), 4u);
    for (const auto& tentacle : tentacles) {
        ASSERT_EQ(tentacle->TenticleLenght(), Tentacle::MaxBricksInTenticle);
        EXPECT_EQ(Segment(*tentacle, 0)->Type(), BrickType::Node_Octopus_002);
        for (int i = 1; i < 10; ++i) {
            const auto& record = *tentacle->Tenticle()[static_cast<size_t>(i)];
            EXPECT_EQ(record.Entity()->Type(), BrickType::Node_Octopus_001);
            EXPECT_EQ(record.Previous(), Segment(*tentacle, i - 1));
            EXPECT_EQ(Segment(*tentacle, i - 1)->JointsTo().front(), record.Entity());
            // Segments take no hurt from shockwaves, full hurt from the rest.
            EXPECT_EQ(record.Entity()->DamageModifierShockwave(), 0.0f);
            EXPECT_EQ(record.Entity()->DamageModifierBall(), 1.0f);
        }
        EXPECT_EQ(tentacle->Tenticle().back()->Joint(), nullptr) << "the tip holds nothing";
        EXPECT_FLOAT_EQ(tentacle->CurrentMotorSpeed(), 60.0f);
    }
}

// Every 2 s the beat reverses; only the five hinges nearest the tip are
// driven. The head's limits reach every hinge, in degrees.
TEST_F(OctopusTentacles, TheWritheDrivesTheFiveHingesNearestTheTipAndTheLimitsReachEveryHinge) {
    StartQuietFight();
    const auto tentacle = Tentacles().front();
    RunSeconds(2.05f);
    EXPECT_FLOAT_EQ(tentacle->CurrentMotorSpeed(), -60.0f);
    for (int i = 0; i < 9; ++i) {
        Engine::HingeJoint2D* joint = tentacle->Tenticle()[static_cast<size_t>(i)]->Joint();
        ASSERT_NE(joint, nullptr) << i;
        EXPECT_EQ(joint->useMotor(), 10 - i < Tentacle::DrivenFromTip) << i;
        if (joint->useMotor()) {
            EXPECT_FLOAT_EQ(joint->motor().motorSpeed, -60.0f);
            EXPECT_FLOAT_EQ(joint->motor().maxMotorTorque, 500.0f) << "the torque is kept";
        }
    }
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(tentacle->CurrentMotorSpeed(), 60.0f);

    struct Case {
        T type;
        float degrees;
    };
    for (const Case c : {Case{T::OctopusAttack, 2.864789f}, Case{T::OctopusPrepareAttack, 28.64789f}}) {
        SCOPED_TRACE(ToString(c.type));
        BehavioursFactory().AddBehaviour(head, c.type, {});
        for (const auto& t : Tentacles())
            for (const auto& record : t->Tenticle()) {
                if (!record->Joint()) continue;
                EXPECT_NEAR(record->Joint()->limits().min, -c.degrees, 1e-4f);
                EXPECT_NEAR(record->Joint()->limits().max, c.degrees, 1e-4f);
            }
        EXPECT_FALSE(head->ContainsBehaviour<EntityBehaviourTenticleSetLimits>()) << "it takes itself off";
    }
}

// A hit on the third segment of a full tentacle is the tip's: the segment
// keeps its health; a tip that dies leaves its fragments and its blast at
// the segment that was struck, a tip that lives keeps its own.
TEST_F(OctopusTentacles, AHitOnTheThirdSegmentDamagesTheTipInstead) {
    struct Case {
        const char* what;
        float tipHp;
        bool tipDies;
    };
    const Case cases[] = {{"the tip dies", 1, true}, {"the tip lives", 100, false}};
    StartQuietFight();
    auto tentacles = Tentacles();
    for (size_t n = 0; n < 2; ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.what);
        const auto& tentacle = tentacles[n];
        const std::shared_ptr<Brick> third = Segment(*tentacle, 3);
        const std::shared_ptr<Brick> tip = Tip(*tentacle);
        tip->SetCurrentHp(c.tipHp);
        const float thirdHp = third->CurrentHp();
        std::vector<Vector3> fragmentsAt;
        const Base::Delegate<void(const std::shared_ptr<GameEntity>&)> spawned(
            [&](const std::shared_ptr<GameEntity>& f) { fragmentsAt.push_back(f->WorldPosition()); });
        Entities().FragmentsController().EntitySpawned.Add(spawned);
        EffectWatch blasts = Watch(EffectsResourceType::Node_Particle_004);
        const Vector3 thirdAt = third->WorldPosition();
        const Vector3 tipAt = tip->WorldPosition();
        const std::shared_ptr<BallDefault> ball = Dealer();
        const float damage = third->CountDamageFrom(ball.get());
        ASSERT_GT(damage, 0.0f);
        EXPECT_FALSE(third->HitBrick(ball.get()));
        blasts.Sample();
        app.RunFrames(2, kFrame);
        blasts.Sample();
        Entities().FragmentsController().EntitySpawned.Remove(spawned);
        ball->Destroy(false);

        EXPECT_FLOAT_EQ(third->CurrentHp(), thirdHp);
        EXPECT_FALSE(third->IsDestroying());
        EXPECT_EQ(tip->IsDestroying(), c.tipDies);
        EXPECT_EQ(tentacle->TenticleLenght(), c.tipDies ? 9 : 10);
        if (c.tipDies) {
            ASSERT_EQ(fragmentsAt.size(), static_cast<size_t>(tip->BrickData().FragmentsCount));
            for (Vector3 at : fragmentsAt) EXPECT_LT(Distance(at, thirdAt), 3.0f) << "fragments at the third segment";
            EXPECT_TRUE(blasts.SeenNear(thirdAt));
            EXPECT_FALSE(blasts.SeenNear(tipAt, 2.0f)) << "no blast of the tip's own";
            EXPECT_EQ(Heard(AudioEventId::BossesOctopusBodySmash), 1);
        } else {
            EXPECT_FLOAT_EQ(tip->CurrentHp(), c.tipHp - damage);
            EXPECT_TRUE(tip->SpawnParticlesAtDeath);
            const auto own = tip->GetBehaviour<EntityBehaviourCreateFragmentsOnDestroy>();
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(own->AmountOfFragments, tip->BrickData().FragmentsCount);
            EXPECT_TRUE(fragmentsAt.empty());
        }
        sound.events.clear();
    }
}

TEST_F(OctopusTentacles, AShockwaveDoesNothingToATentacle) {
    StartQuietFight();
    const auto tentacle = Tentacles().front();
    const std::shared_ptr<BallDefault> ball = Dealer();
    const auto made = BehavioursFactory().AddBehaviour(ball, T::CollisionBallCreateShockwave, {});
    auto* shockwave = dynamic_cast<IDamageDealer*>(made.at(0).get());
    ASSERT_NE(shockwave, nullptr);
    const std::shared_ptr<Brick> third = Segment(*tentacle, 3);
    const std::shared_ptr<Brick> tip = Tip(*tentacle);
    const float thirdHp = third->CurrentHp();
    const float tipHp = tip->CurrentHp();
    for (const auto& hit : {third, tip}) EXPECT_FALSE(hit->HitBrick(shockwave));
    EXPECT_FLOAT_EQ(third->CurrentHp(), thirdHp);
    EXPECT_FLOAT_EQ(tip->CurrentHp(), tipHp);
    EXPECT_EQ(tentacle->TenticleLenght(), 10);
    ball->Destroy(false);
}

// Two tips lost within 2 s grow back together, 2 s after the first loss; a
// full tentacle takes no part, and a pass that grows nothing ends it.
TEST_F(OctopusTentacles, TwoTipsLostWithinTwoSecondsRegrowInOnePassTwoSecondsAfterTheFirst) {
    StartQuietFight();
    const auto tentacles = Tentacles();
    const auto respawner = face->GetBehaviour<EntityBehaviourTenticlesRespawner>();
    ASSERT_NE(respawner, nullptr);
    EXPECT_EQ(respawner->ControllerCount(), 4u);
    std::vector<std::shared_ptr<Brick>> untouched;
    for (int i = 0; i < 10; ++i) untouched.push_back(Segment(*tentacles[2], i));

    CutTo(*tentacles[0], 9);
    RunSeconds(1.0f);
    CutTo(*tentacles[1], 9);
    EXPECT_TRUE(respawner->IsRespawning());
    RunSeconds(0.95f);
    EXPECT_EQ(tentacles[0]->TenticleLenght(), 9);
    EXPECT_EQ(tentacles[1]->TenticleLenght(), 9);
    RunSeconds(0.1f);
    EXPECT_EQ(tentacles[0]->TenticleLenght(), 10);
    EXPECT_EQ(tentacles[1]->TenticleLenght(), 10);

    // The grown tip: a segment where the lost one was, hinged to the brick
    // before it and listed right after it.
    const auto& previous = Segment(*tentacles[0], 8);
    const auto& grown = Segment(*tentacles[0], 9);
    EXPECT_EQ(grown->Type(), BrickType::Node_Octopus_001);
    EXPECT_FALSE(grown->IsDestroying());
    ASSERT_FALSE(previous->JointsTo().empty());
    EXPECT_EQ(previous->JointsTo().front(), grown);
    ASSERT_NE(tentacles[0]->Tenticle()[9]->Joint(), nullptr);
    EXPECT_EQ(tentacles[0]->Tenticle()[9]->Joint()->connectedBody(), grown->Rigidbody2D());
    const auto& data = tentacles[0]->Tenticle()[9]->Data();
    const Vector3 expected = previous->TransformRef()->TransformPoint({data.PosLocalToPrevious.x, data.PosLocalToPrevious.y, 0});
    EXPECT_LT(Distance(grown->WorldPosition(), expected), 1.0f);
    EXPECT_EQ(grown->TransformRef()->GetSiblingIndex(), previous->TransformRef()->GetSiblingIndex() + 1);
    EXPECT_EQ(grown->DamageModifierShockwave(), 0.0f);

    for (int i = 0; i < 10; ++i) EXPECT_EQ(Segment(*tentacles[2], i), untouched[static_cast<size_t>(i)]);
    RunSeconds(2.1f);
    EXPECT_FALSE(respawner->IsRespawning()) << "a pass that grew nothing ends the routine";
}

// A tentacle never grows past what it was built with: cut short, it regains
// one brick every 2 s until it is whole.
TEST_F(OctopusTentacles, AShortTentacleRegainsOneBrickEveryTwoSecondsUpToItsTen) {
    StartQuietFight();
    const auto tentacle = Tentacles().front();
    CutTo(*tentacle, 7);
    for (int expected : {7, 8, 9, 10, 10}) {
        RunSeconds(expected == 7 ? 1.9f : 2.0f);
        EXPECT_EQ(tentacle->TenticleLenght(), expected);
        for (int i = 0; i < expected; ++i) EXPECT_FALSE(Segment(*tentacle, i)->IsDestroying()) << i;
    }
}

// The controller taken off while its root lives (as the octopus dies):
// the bricks break up from the root outward over one second, then a bomb
// goes off where the tip was. A tentacle of one brick has no segment to
// wait for: its blast comes at once.
TEST_F(OctopusTentacles, ATentacleWhoseControllerGoesBreaksUpAndEndsWithABombAtItsTip) {
    struct Case {
        int length;
    };
    StartQuietFight();
    const auto tentacles = Tentacles();
    for (const Case c : {Case{2}, Case{1}}) {
        SCOPED_TRACE(c.length);
        const auto& tentacle = tentacles[static_cast<size_t>(c.length)];
        const std::shared_ptr<Brick> root = Segment(*tentacle, 0);
        CutTo(*tentacle, c.length);
        const std::shared_ptr<Brick> tip = Tip(*tentacle);
        const Vector3 tipAt = tip->WorldPosition();
        const Vector3 rootAt = root->WorldPosition();
        EffectWatch bombs = Watch(EffectsResourceType::BombExplosion);
        root->RemoveBehaviour<Tentacle>();
        bombs.Sample();
        EXPECT_TRUE(tentacle->IsDestroyed());
        EXPECT_FALSE(root->IsDestroying());
        EXPECT_TRUE(bombs.SeenNear(rootAt)) << "a blast at the root as it starts";
        if (c.length == 2) {
            EXPECT_TRUE(tip->IsDestroying()) << "the single segment goes at once";
            EXPECT_TRUE(tentacle->IsChainReactionRunning());
            RunWatching(0.95f, {&bombs});
            EXPECT_EQ(bombs.Seen().size(), 1u);
            RunWatching(0.1f, {&bombs});
            ASSERT_EQ(bombs.Seen().size(), 2u);
            EXPECT_LT(Distance(bombs.Seen()[1], tipAt), 0.5f);
        } else {
            // The root is its own tip; nothing else is destroyed.
            ASSERT_EQ(bombs.Seen().size(), 2u);
            EXPECT_LT(Distance(bombs.Seen()[1], tipAt), 0.5f);
        }
        EXPECT_FALSE(tentacle->IsChainReactionRunning());
        EXPECT_FALSE(root->IsDestroying());
        EXPECT_EQ(LogLinesWith("World already destroyed!"), 0);
    }
}

// The level torn down while tentacles break up: the chain reactions stop
// with their roots, and nothing of them runs on.
TEST_F(OctopusTentacles, ATeardownStopsTheChainReactions) {
    StartQuietFight();
    auto tentacles = Tentacles();
    std::vector<std::weak_ptr<Brick>> segments;
    for (const auto& tentacle : tentacles) {
        for (int i = 1; i < 10; ++i) segments.push_back(Segment(*tentacle, i));
        Segment(*tentacle, 0)->RemoveBehaviour<Tentacle>();
        EXPECT_TRUE(tentacle->IsChainReactionRunning());
    }
    RunSeconds(0.3f);
    EndWorld();
    for (const auto& tentacle : tentacles) EXPECT_FALSE(tentacle->IsChainReactionRunning());
    tentacles.clear();
    app.RunFrames(120, kFrame);
    EXPECT_EQ(LogLinesWith("World already destroyed!"), 0);
    EXPECT_EQ(Heard(AudioEventId::BossesOctopusDeath), 0);
    for (const auto& weak : segments) EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace OctopusTest

namespace OctopusTest {
namespace {

// A segment is taken apart the moment it dies and leaves the level's lists
// at once; killed in the frame its level is torn down, its end-of-frame
// destruction comes after the level is gone and must not reach it (the
// address sanitizer build catches the touch).
TEST_F(OctopusTentacles, ASegmentKilledInTheFrameOfTheTeardownEndsWithoutTheLevel) {
    StartQuietFight();
    const auto tentacle = Tentacles().front();
    const std::weak_ptr<Brick> tip = Tip(*tentacle);
    CutTo(*tentacle, 9);
    EndWorld();
    app.RunFrames(2, kFrame);
    EXPECT_TRUE(tip.lock() == nullptr || tip.lock()->IsDestroying());
}

}  // namespace
}  // namespace OctopusTest
