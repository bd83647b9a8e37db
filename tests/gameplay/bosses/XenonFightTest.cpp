// The Xenon mothership played in its arena: the build and the entrance, the
// phase of each cycle, the cannons and what a hit on them does, the gust
// window, the laser, the follow, the death and the clean-up.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Exceptions.h"
#include "gameplay/bosses/EntityBehaviourFollowPlayer.h"
#include "gameplay/bosses/EntityBehaviourLaserAttack.h"
#include "gameplay/bosses/EntityBehaviourPlanetoidCannonCollision.h"
#include "gameplay/bosses/EntityBehaviourPlanetoidCannonFire.h"
#include "gameplay/bosses/EntityBehaviourReverseLevers.h"
#include "gameplay/bosses/EntityBehaviourXenonAlienGustTimeout.h"
#include "gameplay/bosses/EntityBehaviourXenonBricksConfigue.h"
#include "gameplay/bosses/EntityBehaviourXenonDestroy.h"
#include "gameplay/bosses/EntityBehaviourXenonEntrance.h"
#include "gameplay/bosses/EntityBehaviourXenonPrepareAttack.h"
#include "gameplay/entities/behaviours/EntityBehaviourGuster.h"
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "tests/gameplay/bosses/XenonArena.h"

namespace XenonTest {
namespace {

// Plays the fight frame by frame in a real level and checks at chosen moments which behaviours sit
// on the ship's parts. The face's controller holds the state of a cycle, a stored phase and a
// vulnerable flag. Knocking out both cannons opens the face, and a hit on it or the end of the
// open time closes it again. Most tests call ReachFirstCycle first, and their waits add up from
// the last trigger, usually with one check just before and one just after the expected moment. The
// sound recorder and the log keep what has happened, so sound.events is cleared before a step
// whose sounds are counted exactly.
TEST_F(XenonFight, TheLevelBuildsEveryPartOfTheFight) {
    // Walks the enumerators by value, both ends included, so a type added between XenonEntrance
    // and XenonDestroy is checked without touching the test. AlienBeamWeapon is the one type in
    // the range that the factory must report as not built.
    for (int type = static_cast<int>(T::XenonEntrance); type <= static_cast<int>(T::XenonDestroy); ++type)
        EXPECT_EQ(BehavioursFactory().Builds(static_cast<T>(type)), type != static_cast<int>(T::AlienBeamWeapon))
            << ToString(static_cast<T>(type));
    // Asking for the type that isn't built has to fail loudly instead of adding nothing.
    EXPECT_THROW(BehavioursFactory().AddBehaviour(Face(), T::AlienBeamWeapon, {}), Base::ArgumentException);
    // npos means that the text is absent. The whole log is streamed so that a failure shows what
    // the build complained about.
    EXPECT_EQ(log.Text().find("Behaviour type Xenon"), std::string::npos) << log.Text();
    EXPECT_EQ(log.Text().find("Can't find"), std::string::npos) << log.Text();
    ASSERT_NE(Hull(), nullptr);
    // Fatal checks, because the lines below index Cannons() at 0 and 1.
    ASSERT_EQ(Cannons().size(), 2u);
    ASSERT_EQ(Levers().size(), 4u);
    // The levers' motors turn 40 times faster than authored, the parts have
    // their fight masses.
    for (const auto& lever : Levers()) {
        Engine::HingeJoint2D* hinge = HingeOf(*lever);
        ASSERT_NE(hinge, nullptr);
        EXPECT_TRUE(hinge->useMotor());
        EXPECT_TRUE(hinge->useLimits());
        // Only the size of the speed is compared, so a lever may turn either way. At 40 times the
        // authored speed, 80 comes from an authored 2.
        EXPECT_FLOAT_EQ(std::abs(hinge->motor().motorSpeed), 80.0f);
        EXPECT_FLOAT_EQ(lever->Rigidbody2D()->mass(), 45.0f);
    }
    EXPECT_FLOAT_EQ(Hull()->Rigidbody2D()->mass(), 30.0f);
    EXPECT_FLOAT_EQ(Face()->Rigidbody2D()->mass(), 30.0f);
    for (const auto& cannon : Cannons()) EXPECT_FLOAT_EQ(cannon->Rigidbody2D()->mass(), 10.0f);
    EXPECT_FALSE(Face()->ContainsBehaviour<EntityBehaviourXenonBricksConfigue>());
    // The cannon built second is the first cannon, quicker to fire.
    const auto first = ControllerOf(Cannons()[0]);
    const auto second = ControllerOf(Cannons()[1]);
    // Exactly one of the two is the first cannon. The test doesn't rely on which index it has, so
    // the delays below are picked by the flag.
    EXPECT_NE(first->IsFirstCannon(), second->IsFirstCannon());
    EXPECT_FLOAT_EQ((first->IsFirstCannon() ? first : second)->FireBehaviour()->Delay(), 0.8f);
    EXPECT_FLOAT_EQ((first->IsFirstCannon() ? second : first)->FireBehaviour()->Delay(), 1.3f);
    EXPECT_EQ(Heard(AudioEventId::BossesXenonInitial), 1);
}

TEST_F(XenonFight, TheBossRushRoundBuildsTheSameShip) {
    // The level that the fixture has built must be gone before another one is built. The accessors
    // below then find the parts of the new ship.
    EndWorld();
    ASSERT_TRUE(BuildBossRushLevel(kWorld));
    EXPECT_EQ(log.Text().find("Behaviour type Xenon"), std::string::npos) << log.Text();
    EXPECT_NE(Hull(), nullptr);
    EXPECT_NE(FaceController(), nullptr);
    EXPECT_EQ(Cannons().size(), 2u);
    EXPECT_EQ(Levers().size(), 4u);
}

TEST_F(XenonFight, TheEntranceBlowsTheGustThenTheFirstCycleClosesTheFace) {
    EXPECT_TRUE(Face()->ContainsBehaviour<EntityBehaviourGuster>());
    EXPECT_FALSE(ControllerOf(Cannons()[0])->Enabled());
    // Stops 0.1 s short of the end of the entrance. The next run of 0.2 s passes it, so the change
    // is pinned to that short span.
    RunSeconds(kEntrance - 0.1f);
    EXPECT_TRUE(Face()->ContainsBehaviour<EntityBehaviourGuster>());
    RunSeconds(0.2f);
    const auto face = Face();
    EXPECT_FALSE(face->ContainsBehaviour<EntityBehaviourGuster>());
    EXPECT_FALSE(face->ContainsBehaviour<EntityBehaviourXenonEntrance>());
    EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourReverseLevers>());
    EXPECT_EQ(FaceController()->Phase(), 0);
    // A single line shows that the cycle start ran once and not again on a later frame.
    EXPECT_EQ(LogLinesWith("Xenon phase 0"), 1);
    for (const auto& cannon : Cannons()) {
        EXPECT_TRUE(ControllerOf(cannon)->Enabled());
        EXPECT_TRUE(cannon->ContainsBehaviour<EntityBehaviourSetTargetVisual>());
        EXPECT_TRUE(InState(*cannon, "On"));
    }
    EXPECT_TRUE(OnBackPatrol());
    // The levers swing shut: the reversal goes once the first one is at a
    // limit again.
    ASSERT_TRUE(RunUntilWithin([&] { return !Face()->ContainsBehaviour<EntityBehaviourReverseLevers>(); }, 4.0f));
    EXPECT_TRUE(EntityBehaviourReverseLevers::AtLimit(*HingeOf(*Levers()[0]), false));
    for (const auto& lever : Levers()) {
        const Engine::HingeJoint2D* hinge = HingeOf(*lever);
        // Distance to the nearer of the two limits. With limits of 0 and 90, a joint at 3 gives 3
        // and passes, while one at 45 gives 45 and fails.
        EXPECT_LT(std::min(std::abs(hinge->jointAngle() - hinge->limits().min),
                           std::abs(hinge->jointAngle() - hinge->limits().max)), 5.0f);
        // Being near a limit would also hold for a lever swung fully open. An angle near zero
        // tells the shut end from the open one.
        EXPECT_LT(std::abs(hinge->jointAngle()), 5.0f) << "shut";
    }
    // At least one stop is asked for, not exactly one, so a repeated stop of the same sound is
    // accepted.
    EXPECT_GE(std::count(sound.stoppedEvents.begin(), sound.stoppedEvents.end(), AudioEventId::BossesXenonBodyOpen), 1);
}

// Sets the face's health directly, shows that a plain frame leaves the stored phase alone, then
// starts a cycle by hand and expects the new phase, its log line and its patrol.
TEST_F(XenonFight, ThePhaseIsReadFromTheFacesHealthAtACycleStart) {
    struct Case {
        float health;
        int phase;
        T patrol;
    };
    // The rows fit ten minus the whole tenths of health left: 0.65 leaves six, so phase 4, and
    // 0.0999 leaves none, so phase 10. Phases 4 and 8 patrol forward, the other phases listed here
    // patrol back.
    const Case cases[] = {{1.0f, 0, T::XenonMoveState1}, {0.95f, 1, T::XenonMoveState1},
                          {0.5f, 5, T::XenonMoveState1},  {0.0999f, 10, T::XenonMoveState1},
                          {0.65f, 4, T::XenonMoveState4}, {0.25f, 8, T::XenonMoveState4}};
    // Kept within 0 to 10: a face healed past its start, or one authored
    // without health, reads as at full health.
    EXPECT_EQ(EntityBehaviourXenonFaceController::PhaseOf(300.0f, 200.0f), 0);
    EXPECT_EQ(EntityBehaviourXenonFaceController::PhaseOf(10.0f, 0.0f), 0);
    EXPECT_EQ(EntityBehaviourXenonFaceController::PhaseOf(0.0f, 200.0f), 10);
    ReachFirstCycle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        const auto face = Face();
        face->SetCurrentHp(face->InitialHp() * c.health);
        EXPECT_EQ(EntityBehaviourXenonFaceController::PhaseOf(face->CurrentHp(), face->InitialHp()), c.phase);
        // Stored, not recomputed, until the next cycle start.
        const int before = FaceController()->Phase();
        // A frame without a cycle start: the health has changed by now, but the stored phase must
        // not follow it.
        app.RunFrames(1, kFrame);
        EXPECT_EQ(FaceController()->Phase(), before);
        // Adding this behaviour is what starts a cycle, so the test needn't play the fight through
        // to the next one.
        BehavioursFactory().AddBehaviour(face, T::XenonPrepareAttack, {});
        app.RunFrames(2, kFrame);
        EXPECT_EQ(FaceController()->Phase(), c.phase);
        // The newline in the search text keeps "phase 1" from also matching "phase 10". Phase 0 is
        // expected twice, because ReachFirstCycle has already logged it once.
        EXPECT_EQ(LogLinesWith("Xenon phase " + std::to_string(c.phase) + "\n"), c.phase == 0 ? 2 : 1);
        EXPECT_EQ(c.patrol == T::XenonMoveState1 ? OnBackPatrol() : OnForwardPatrol(), true);
    }
}


// Each row runs a whole round on the same ship: a new cycle, a forced phase, both cannons touched
// in turn, then the second after that and the switch to following.
TEST_F(XenonFight, KnockingOutBothCannonsOpensTheFaceAndWhatFollowsDependsOnTheStoredPhase) {
    struct Case {
        int phase;
        bool laser;
        bool cannonsBack;
    };
    // The rows form four groups: phases 0 and 1 bring nothing extra, 2 and 3 bring the cannons
    // back, 4 and 6 add the laser, and 7 and 10 do both. The rows sit at the edges where the
    // outcome changes.
    const Case cases[] = {{0, false, false}, {1, false, false}, {2, false, true}, {3, false, true},
                          {4, true, false},  {6, true, false},  {7, true, true},  {10, true, true}};
    ReachFirstCycle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        // A fresh cycle each time, the phase stored as a cycle start left it.
        BehavioursFactory().AddBehaviour(Face(), T::XenonPrepareAttack, {});
        app.RunFrames(2, kFrame);
        // Must come after the frames above. The cycle start stores the phase it reads from the
        // health and would overwrite a value set earlier.
        FaceController()->SetPhase(c.phase);
        // Drops the sounds of the cycle start and of the previous row, so the counts below belong
        // to this round alone.
        sound.events.clear();

        const auto ball = MakeBall();
        Touch(Cannons()[0], ball);
        // One cannon down: nothing opens yet.
        EXPECT_FALSE(ControllerOf(Cannons()[0])->Enabled());
        // The cannons are independent: touching one must leave the other firing and the face
        // closed.
        EXPECT_TRUE(ControllerOf(Cannons()[1])->Enabled());
        EXPECT_TRUE(InState(*Cannons()[0], "Damaged"));
        EXPECT_FALSE(Cannons()[0]->ContainsBehaviour<EntityBehaviourSetTargetVisual>());
        EXPECT_FALSE(FaceController()->Vulnerable());
        EXPECT_EQ(Heard(AudioEventId::BossesXenonGunTurretHit), 1);
        EXPECT_EQ(Heard(AudioEventId::BossesXenonGunsDestroyed), 0);

        Touch(Cannons()[1], ball);
        // The one ball serves both touches and is removed before time runs on, so it can't meet
        // the ship during the waits below.
        ball->Destroy(false);
        const auto face = Face();
        EXPECT_TRUE(FaceController()->Vulnerable());
        EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourXenonAlienGustTimeout>());
        EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourGuster>());
        EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourSetTargetVisual>());
        // Here the levers' reversal sits on the cannon hit last, whereas at a cycle start it sits
        // on the face.
        EXPECT_TRUE(Cannons()[1]->ContainsBehaviour<EntityBehaviourReverseLevers>());
        EXPECT_EQ(face->ContainsBehaviour<EntityBehaviourLaserAttack>(), c.laser);
        EXPECT_EQ(Heard(AudioEventId::BossesXenonGunsDestroyed), 1);
        // The ship heads for its post, then follows the bat.
        const auto mover = Hull()->GetBehaviour<EntityBehaviourSnakeMove>();
        ASSERT_NE(mover, nullptr);
        // The move carries the type of its successor, so the follow is already decided while the
        // ship is still on its way.
        EXPECT_EQ(mover->NextBehaviourType(), T::XenonFollowPlayer);

        // Both cannons are still out at 0.9 s. At 1.1 s they are on again in the rows with
        // cannonsBack, which places their return at about one second after the knock-out.
        RunSeconds(0.9f);
        for (const auto& cannon : Cannons()) EXPECT_FALSE(ControllerOf(cannon)->Enabled());
        RunSeconds(0.2f);
        for (const auto& cannon : Cannons()) EXPECT_EQ(ControllerOf(cannon)->Enabled(), c.cannonsBack);
        ASSERT_TRUE(RunUntilWithin([&] { return Hull()->ContainsBehaviour<EntityBehaviourFollowPlayer>(); }, 3.0f));
        // The follow replaces the move. With both on the hull, two behaviours would steer it at
        // once.
        EXPECT_FALSE(Hull()->ContainsBehaviour<EntityBehaviourSnakeMove>());
    }
}

// Each row touches a cannon in a way that must change nothing, then a last touch that does count
// shows that the cannon could still be knocked out.
TEST_F(XenonFight, AHitThatDoesNotCountOnlyClinksOnTheGlass) {
    ReachFirstCycle();
    const auto ball = MakeBall();
    // The first cannon is out already.
    Touch(Cannons()[0], ball);
    struct Case {
        const char* what;
        int cannon;
        // The shared pointer keeps each dealer's object alive until its row is reached, as all of
        // them are made before the loop.
        std::shared_ptr<GameEntity> dealer;
        bool faceOpen;
    };
    const std::shared_ptr<GameEntity> fragment = Entities().FragmentsController().SpawnFragment({60, -30, 0});
    // Checked here because a null dealer would make the fragment row test something else.
    ASSERT_NE(fragment, nullptr);
    const Case cases[] = {{"a ball on the cannon already out", 0, ball, false},
                          {"a ball while the face is open", 1, ball, true},
                          {"a fragment", 1, fragment, false},
                          {"a shard", 1, MakeShard(false), false},
                          {"the bat", 1, PlayerBat(0), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the flag alone, without the window that normally comes with it. That's why the row
        // with the open face can still expect no gust timeout below.
        FaceController()->SetVulnerable(c.faceOpen);
        sound.events.clear();
        // Cannon 0 is off and cannon 1 is on when its row starts, so the state is compared with
        // itself and not with a fixed value.
        const bool wasEnabled = ControllerOf(Cannons()[c.cannon])->Enabled();
        Touch(Cannons()[c.cannon], c.dealer);
        // Compares the whole list, so the glass sound must be heard exactly once and no turret hit
        // or other sound may join it.
        EXPECT_EQ(sound.events, std::vector<AudioEventId>{AudioEventId::BossesXenonGlassHit});
        EXPECT_EQ(ControllerOf(Cannons()[c.cannon])->Enabled(), wasEnabled);
        EXPECT_FALSE(Face()->ContainsBehaviour<EntityBehaviourXenonAlienGustTimeout>());
    }
    // A shard storm counts like a ball.
    FaceController()->SetVulnerable(false);
    // Cannon 0 has been out since the start of the test, so this one touch completes the pair and
    // opens the face.
    Touch(Cannons()[1], MakeShard(true));
    EXPECT_FALSE(ControllerOf(Cannons()[1])->Enabled());
    EXPECT_TRUE(FaceController()->Vulnerable());
    ball->Destroy(false);
}

TEST_F(XenonFight, AFaceHitEarlyInTheGustWindowStartsTheNextCycleAFrameLater) {
    ReachFirstCycle();
    KnockOutCannons();
    // The hull swings open.
    ASSERT_TRUE(RunUntilWithin([&] { return !Cannons()[1]->ContainsBehaviour<EntityBehaviourReverseLevers>(); }, 3.0f));
    // The swing of the hull takes up part of the gust. If the gust were over by now, the hit below
    // would no longer be an early one.
    ASSERT_TRUE(Face()->ContainsBehaviour<EntityBehaviourGuster>());
    // Hit inside the 2.5 s of the gust (the open hull lets the ball through).
    sound.events.clear();
    // Kept so that the shot can be judged by a drop in health, whatever the damage of a ball is.
    const float hp = Face()->CurrentHp();
    // A touch that does no damage (a ball's shockwave nearby) is no hit.
    Face()->Damaged.Invoke(Face().get(), nullptr, 0.0f);
    // A damage event of zero must neither end the window nor sound the pain, or a near miss would
    // cost the player the opening.
    EXPECT_TRUE(Face()->ContainsBehaviour<EntityBehaviourXenonAlienGustTimeout>());
    EXPECT_EQ(Heard(AudioEventId::BossesXenonPain), 0);
    // Fired from close by: the gust blows a ball from farther away off.
    ASSERT_TRUE(HitBy(*Face(), 0, 5.5f));
    RefundShot();
    EXPECT_LT(Face()->CurrentHp(), hp);
    EXPECT_EQ(Heard(AudioEventId::BossesXenonPain), 1);
    EXPECT_TRUE(InState(*Face(), "Damaged"));
    EXPECT_FALSE(Face()->ContainsBehaviour<EntityBehaviourGuster>());
    EXPECT_FALSE(Face()->ContainsBehaviour<EntityBehaviourXenonAlienGustTimeout>());
    // The hit ends the window but only queues the next cycle. The face therefore still counts as
    // vulnerable for the rest of this frame.
    EXPECT_TRUE(Face()->ContainsBehaviour<EntityBehaviourXenonPrepareAttack>());
    EXPECT_TRUE(FaceController()->Vulnerable());
    // In this one frame the queued behaviour runs: it closes the face, turns the cannons back on
    // and removes itself.
    app.RunFrames(1, kFrame);
    EXPECT_FALSE(FaceController()->Vulnerable());
    EXPECT_FALSE(Face()->ContainsBehaviour<EntityBehaviourXenonPrepareAttack>());
    for (const auto& cannon : Cannons()) EXPECT_TRUE(ControllerOf(cannon)->Enabled());
}

TEST_F(XenonFight, WithoutAHitTheGustWindowEndsAfterEightSeconds) {
    ReachFirstCycle();
    KnockOutCannons();
    // The waits add up from the knock-out: 2.4 and 2.6 s lie either side of the end of the gust,
    // 7.9 and 8.1 s either side of the end of the window.
    RunSeconds(2.4f);
    EXPECT_TRUE(Face()->ContainsBehaviour<EntityBehaviourGuster>());
    RunSeconds(0.2f);
    EXPECT_FALSE(Face()->ContainsBehaviour<EntityBehaviourGuster>());
    RunSeconds(5.3f);
    EXPECT_TRUE(FaceController()->Vulnerable());
    RunSeconds(0.2f);
    EXPECT_FALSE(FaceController()->Vulnerable());
    EXPECT_FALSE(Face()->ContainsBehaviour<EntityBehaviourXenonAlienGustTimeout>());
}

// Follows the laser along one timeline counted from the knock-out, with checks at 3.9, 4.1, 6.4,
// 8.4, 8.7, 10.0 and 10.3 s.
TEST_F(XenonFight, TheLaserKeepsTheFaceOpenPastTheGustWindowUntilItEnds) {
    ReachFirstCycle();
    // Phase 4 brings the laser but leaves the cannons out, so no planetoids disturb the timeline.
    // It has to be set before the knock-out, which reads it.
    FaceController()->SetPhase(4);
    KnockOutCannons();
    const auto attack = Face()->GetBehaviour<EntityBehaviourLaserAttack>();
    ASSERT_NE(attack, nullptr);
    sound.events.clear();
    RunSeconds(3.9f);
    // The attack is on the face from the start, but its beam isn't built until about 4 s.
    EXPECT_EQ(attack->Laser(), nullptr);
    RunSeconds(0.2f);
    const auto laser = attack->Laser();
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->Type(), BrickType::Node_XenonMother_008);
    EXPECT_TRUE(laser->IsIndestructible());
    // A kinematic body isn't pushed by forces or contacts. As a child of the face, the beam goes
    // where the face goes.
    EXPECT_TRUE(laser->Rigidbody2D()->isKinematic());
    EXPECT_EQ(laser->TransformRef()->parent(), Face()->TransformRef());
    EXPECT_EQ(Heard(AudioEventId::BossesXenonLaserPrepare), 1);
    // Now at 6.4 s: the warm-up is over, and both the start sound and the attack sound have been
    // heard once.
    RunSeconds(2.3f);
    EXPECT_EQ(Heard(AudioEventId::BossesXenonLaserStart), 1);
    EXPECT_EQ(Heard(AudioEventId::BossesXenonLaserAttack), 1);
    // Now at 8.4 s: the beam is fading, and the attack sound has been stopped explicitly.
    RunSeconds(2.0f);
    EXPECT_TRUE(InState(*laser, "Expire"));
    EXPECT_EQ(Heard(AudioEventId::BossesXenonLaserEnd), 1);
    EXPECT_EQ(std::count(sound.stoppedEvents.begin(), sound.stoppedEvents.end(), AudioEventId::BossesXenonLaserAttack), 1);
    RunSeconds(0.3f);
    // The beam goes before the attack does. The attack behaviour stays on the face and keeps it
    // open until the check at 10.3 s.
    EXPECT_TRUE(laser->IsDestroying());
    // The gust window ended at 8 s; the face stays open until 10.24 s.
    EXPECT_TRUE(FaceController()->Vulnerable());
    EXPECT_FALSE(Face()->ContainsBehaviour<EntityBehaviourXenonAlienGustTimeout>());
    // Adds 1.3 s to the 8.7 s already run, so this check falls at 10.0 s and the next one at 10.3
    // s.
    RunSeconds(10.1f - 8.8f);
    EXPECT_TRUE(FaceController()->Vulnerable());
    RunSeconds(0.3f);
    EXPECT_FALSE(FaceController()->Vulnerable());
    EXPECT_FALSE(Face()->ContainsBehaviour<EntityBehaviourLaserAttack>());
}

// Starts a cycle just below and just at the change, then checks the delay held by each cannon's
// fire and the time of its first real shot.
TEST_F(XenonFight, FromPhaseEightEachCycleStartSwapsTheCannonsFireForTheFastOne) {
    struct Case {
        float health;
        float firstCannon;
        float secondCannon;
    };
    // Health 0.35 is phase 7, 0.25 phase 8.
    const Case cases[] = {{0.35f, 0.8f, 1.3f}, {0.25f, 2.5f, 1.7f}};
    ReachFirstCycle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        // The cannons are switched off so that the cycle start switches them on afresh. Otherwise
        // a period already running would shift the first shot.
        for (const auto& cannon : Cannons()) ControllerOf(cannon)->SetEnabled(false);
        Face()->SetCurrentHp(Face()->InitialHp() * c.health);
        BehavioursFactory().AddBehaviour(Face(), T::XenonPrepareAttack, {});
        app.RunFrames(1, kFrame);
        // The first shot of each cannon, timed from the cycle start.
        float shot[2] = {-1, -1};
        // Remembers the planetoids already in play, so a leftover from the previous row isn't
        // taken for a first shot. Weak pointers don't keep them alive.
        std::vector<std::weak_ptr<Brick>> seen;
        for (const auto& p : BricksOfType(BrickType::Node_Brick_025)) seen.push_back(p);
        // Runs for at most 6 s and stops once both cannons have fired. A cannon that never fires
        // keeps its -1, which then fails the timing check.
        for (int frame = 1; frame <= static_cast<int>(6.0f / kFrame) && (shot[0] < 0 || shot[1] < 0); ++frame) {
            app.RunFrames(1, kFrame);
            for (const auto& p : BricksOfType(BrickType::Node_Brick_025)) {
                // A planetoid that has gone locks to null and so can't match a live one, even if a
                // new one is built at the same address.
                if (std::any_of(seen.begin(), seen.end(), [&](const auto& w) { return w.lock() == p; })) continue;
                seen.push_back(p);
                for (int i = 0; i < 2; ++i) {
                    // A planetoid is credited to the cannon whose height it shares within 3 units,
                    // as the brick itself isn't asked who fired it.
                    const bool near = std::abs(p->WorldPosition().y - Cannons()[i]->WorldPosition().y) < 3.0f;
                    if (near && shot[i] < 0) shot[i] = frame * kFrame;
                }
            }
        }
        for (int i = 0; i < 2; ++i) {
            const auto controller = ControllerOf(Cannons()[i]);
            // The swap exchanges the fire only. The behaviour that handles hits must stay, or the
            // cannon could not be knocked out any more.
            EXPECT_TRUE(Cannons()[i]->ContainsBehaviour<EntityBehaviourPlanetoidCannonCollision>()) << i;
            const float delay = controller->IsFirstCannon() ? c.firstCannon : c.secondCannon;
            EXPECT_FLOAT_EQ(controller->FireBehaviour()->Delay(), delay) << i;
            // The first shot comes one full period after the delay. Three frames of tolerance
            // cover the frame run before the count began and the rounding to whole frames.
            EXPECT_NEAR(shot[i], delay + EntityBehaviourPlanetoidCannonFire::FirePeriod, 3 * kFrame) << i;
        }
    }
}

TEST_F(XenonFight, APlanetoidLeavesTheCannonAlongItsAimWithoutGustOrVortex) {
    ReachFirstCycle();
    const auto cannon = Cannons()[0];
    sound.events.clear();
    // Fires directly, without waiting for the delay and the period, so the planetoid is examined
    // before a frame moves it.
    const auto planetoid = ControllerOf(cannon)->FireBehaviour()->Fire();
    ASSERT_NE(planetoid, nullptr);
    EXPECT_EQ(planetoid->Type(), BrickType::Node_Brick_025);
    EXPECT_NEAR(planetoid->WorldPosition().x, cannon->WorldPosition().x + 5.0f, 0.5f);
    // All of the speed lies along x. The spawn point, 5 units ahead of the cannon, lies on the
    // same line.
    EXPECT_NEAR(planetoid->Rigidbody2D()->velocity().x, 30.0f, 0.01f);
    EXPECT_NEAR(planetoid->Rigidbody2D()->velocity().y, 0.0f, 0.01f);
    // Compared exactly: -0.5 and 0 have exact float values, and both are set, not computed over
    // time.
    EXPECT_EQ(planetoid->GustModifier(), -0.5f);
    EXPECT_EQ(planetoid->VortexModifier(), 0.0f);
    EXPECT_TRUE(InState(*cannon, "Fire"));
    EXPECT_EQ(Heard(AudioEventId::BossesXenonSpawnBirth), 1);
}

TEST_F(XenonFight, ACannonOutsideTheWallHoldsItsFire) {
    ReachFirstCycle();
    // The ship parked far below the playfield, its patrol stopped.
    Hull()->RemoveAllBehaviours();
    // Shifts every part by the same amount, so the hinges between them see no change and don't
    // pull the ship apart. Zeroed velocities keep it from drifting away.
    auto moveShip = [&](Engine::Vector2 by) {
        for (const auto& part : Entities().BricksController().GetBricksOfTypes(
                 {BrickType::Node_XenonMother_001, BrickType::Node_XenonMother_002, BrickType::Node_XenonMother_003,
                  BrickType::Node_XenonMother_004, BrickType::Node_XenonMother_005, BrickType::Node_XenonMother_006,
                  BrickType::Node_XenonMother_007})) {
            Engine::Rigidbody2D* body = part->Rigidbody2D();
            body->SetPosition(body->position() + by);
            body->SetVelocity({0, 0});
        }
    };
    moveShip({0, -200});
    // Both cannons are switched on here, so silence in the next 6 s can only come from where they
    // are.
    for (const auto& cannon : Cannons()) ControllerOf(cannon)->SetEnabled(true);
    const int before = Planetoids();
    RunSeconds(6.0f);
    EXPECT_EQ(Planetoids(), before);
    // The exact opposite of the first shift. Nothing else is reset, so the shots that follow show
    // that the hold was not permanent.
    moveShip({0, 200});
    // Back inside: the period runs on and the cannons fire again.
    RunSeconds(3.0f);
    EXPECT_GT(Planetoids(), before);
}

// Checks the force formula on its own first, then its effect on the real hull.
TEST_F(XenonFight, TheFollowPullsAlongYOnlyAndAtMostATenthOfItsForce) {
    struct Case {
        Engine::Vector3 d;
        float y;
    };
    // The force is the y distance times 100000, capped at 10000 either way: 0.05 gives 5000, 1
    // would give 100000 and is cut to 10000, and -3 is cut to -10000. The x distance of -40 has no
    // effect.
    const Case cases[] = {{{5, 0.05f, 0}, 5000}, {{-40, 1, 0}, 10000}, {{0, -3, 0}, -10000}, {{0, 0, 0}, 0}};
    const Engine::Vector3 force(0, 100000, 0);
    for (const Case& c : cases) {
        const Engine::Vector3 f = EntityBehaviourFollowPlayer::ForceFor(c.d, 100000.0f, force * 0.1f);
        EXPECT_EQ(f.x, 0.0f);
        EXPECT_FLOAT_EQ(f.y, c.y);
    }
    // A follow authored with a negative force keeps its caps either side.
    const Engine::Vector3 f = EntityBehaviourFollowPlayer::ForceFor({0, 1, 0}, 10.0f, {0, -5, 0});
    // Distance 1 times 10 gives 10, cut to 5. The cap counts by its size, so -5 limits the force
    // just as 5 would.
    EXPECT_FLOAT_EQ(f.y, 5.0f);

    // On the ship: it closes on the bat along y.
    ReachFirstCycle();
    Hull()->RemoveAllBehaviours();
    // The follow goes on a hull stripped of its patrol, so the approach measured below is its work
    // alone.
    BehavioursFactory().AddBehaviour(Hull(), T::XenonFollowPlayer, {});
    const auto follow = Hull()->GetBehaviour<EntityBehaviourFollowPlayer>();
    ASSERT_NE(follow, nullptr);
    EXPECT_FLOAT_EQ(follow->Gain(), 100000.0f);
    const float batY = PlayerBat(0)->WorldPosition().y;
    // The distance is taken without its sign, so the test holds whether the ship starts above or
    // below the bat.
    const float before = std::abs(Hull()->WorldPosition().y - batY);
    RunSeconds(1.0f);
    EXPECT_LT(std::abs(Hull()->WorldPosition().y - batY), before);
}

TEST_F(XenonFight, TheFacesDeathBlowsUpTheShipAndEndsTheLevel) {
    ReachFirstCycle();
    // A phase with the laser, so that the death can be checked while a beam is out.
    FaceController()->SetPhase(4);
    KnockOutCannons();
    const auto attack = Face()->GetBehaviour<EntityBehaviourLaserAttack>();
    ASSERT_NE(attack, nullptr);
    // Just past the 4 s at which the beam appears.
    RunSeconds(4.1f);
    const auto laser = attack->Laser();
    ASSERT_NE(laser, nullptr);
    const auto face = Face();
    face->SetCurrentHp(1.0f);
    sound.events.clear();
    face->Destroy(true);
    // The face must outlive the blow that kills it, because the death sequence runs as a behaviour
    // on it. It is made indestructible so that further hits can't start the sequence again.
    EXPECT_FALSE(face->IsDestroying());
    EXPECT_TRUE(face->IsIndestructible());
    EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourXenonDestroy>());
    // Everything else has been taken off the face, so no attack or gust timer can act during the
    // death.
    EXPECT_EQ(face->Behaviours().size(), 1u);
    // The laser attack went with the face's behaviours, and its beam with it.
    EXPECT_TRUE(laser->IsDestroying());
    app.RunFrames(2, kFrame);
    EXPECT_EQ(Heard(AudioEventId::BossesXenonDeath), 1);
    for (const auto& part : Levers()) {
        EXPECT_TRUE(InState(*part, "Death"));
        // Levers without behaviours can't move or attack while they play their death.
        EXPECT_TRUE(part->Behaviours().empty());
    }
    EXPECT_TRUE(InState(*Hull(), "Death"));
    RunSeconds(3.04f);
    EXPECT_TRUE(InState(*Hull(), "Explode"));
    // The level's end is read from the journal, as the last step of the sequence comes well after
    // the explosion.
    EXPECT_TRUE(RunUntil([&] {
        return std::find(journal.begin(), journal.end(), "LevelGoalsReached 7") != journal.end();
    }, 600));
    // The test's own pointer keeps the object alive, so the face may be caught either marked for
    // destruction or already without its gameEntityMono.
    EXPECT_TRUE(face->IsDestroying() || !face->gameEntityMono());
    EXPECT_EQ(Hull(), nullptr);
}

TEST_F(XenonFight, TheFaceClearedAwayOutOfPlayStartsNoDeath) {
    ReachFirstCycle();
    const auto face = Face();
    // The same call with true starts the death sequence above. With false the face simply goes, as
    // it must when the level is cleared.
    face->Destroy(false);
    EXPECT_TRUE(face->IsDestroying());
    RunSeconds(0.5f);
    EXPECT_EQ(Heard(AudioEventId::BossesXenonDeath), 0);
    EXPECT_EQ(Face(), nullptr);
}

TEST_F(XenonFight, TheLevelsTeardownMidLaserStartsNoDeath) {
    ReachFirstCycle();
    // Phase 7 has both the laser and the returning cannons, so as much as possible is running when
    // the world ends.
    FaceController()->SetPhase(7);
    KnockOutCannons();
    // Far enough in for the beam to be out, since it appears at about 4 s.
    RunSeconds(4.5f);
    EndWorld();
    // A few frames after the end give a death wrongly started by the teardown the time to be
    // heard.
    app.RunFrames(5, kFrame);
    EXPECT_EQ(Heard(AudioEventId::BossesXenonDeath), 0);
}
}  // namespace
}  // namespace XenonTest
