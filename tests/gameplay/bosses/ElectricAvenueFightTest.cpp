// Electric Avenue played in its arena: plugs out and back, the shield, the
// attack of each health band, the beam's life, the death and the clean-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/bosses/EntityBehaviourFollowPlayer.h"
#include "tests/gameplay/bosses/ElectricAvenueArena.h"

namespace ElectricAvenueTest {
namespace {

TEST_F(ElectricAvenueFight, TheLevelBuildsEveryPartOfTheFight) {
    // The cast to int walks the enum's numeric range, so both ends and whatever is declared
    // between them must have a registered builder. A type declared outside that range is not
    // covered here.
    for (int type = static_cast<int>(T::ElectricAvenueFollowPlayer); type <= static_cast<int>(T::ElectricAvenueFireBeamManual);
         ++type)
        EXPECT_TRUE(BehavioursFactory().Builds(static_cast<T>(type))) << ToString(static_cast<T>(type));
    // The whole rig is built as authored: no part of it is left without a
    // behaviour it should have.
    EXPECT_EQ(log.Text().find("Behaviour type ElectricAvenue"), std::string::npos) << log.Text();
    for (int i = 1; i <= 4; ++i) {
        const auto plug = Named("plug" + std::to_string(i));
        ASSERT_NE(plug, nullptr) << i;
        EXPECT_NE(Named("socket" + std::to_string(i)), nullptr) << i;
        EXPECT_TRUE(plug->ContainsBehaviour<EntityBehaviourElectricAvenuePlugHit>()) << i;
        // This has to be an ASSERT: the next line calls front(), which is undefined on an empty
        // list.
        ASSERT_FALSE(plug->JointsFrom().empty()) << "plug " << i << " hangs on no cable";
        EXPECT_EQ(std::dynamic_pointer_cast<Brick>(plug->JointsFrom().front())->Type(), BrickType::Node_ElectricAvenue_005);
    }
    EXPECT_EQ(Counter()->PlugsIn(), 4);
}

TEST_F(ElectricAvenueFight, TheBossRushRoundBuildsTheSameRig) {
    // SetUp has already built and started the story level, so that world is ended before the boss
    // rush one is built in its place.
    EndWorld();
    ASSERT_TRUE(BuildBossRushLevel(kWorld));
    EXPECT_NE(Body(), nullptr);
    EXPECT_EQ(log.Text().find("Behaviour type ElectricAvenue"), std::string::npos) << log.Text();
    for (int i = 1; i <= 4; ++i) EXPECT_NE(Named("plug" + std::to_string(i)), nullptr) << i;
}

TEST_F(ElectricAvenueFight, APlugKnockedOutWithoutABodyIsStillReplaced) {
    // With the behaviour gone, Counter() returns null, so this test finds the plugs by name and
    // never asks for the count.
    Body()->RemoveBehaviour<EntityBehaviourElectricAvenue>();
    KnockOut(1);
    app.RunFrames(1, kFrame);
    const auto plug = Named("plug1");
    ASSERT_NE(plug, nullptr);
    // The replacement keeps the name "plug1" and differs by its type: 002 is the plug in its
    // socket, 003 the loose one.
    EXPECT_EQ(plug->Type(), BrickType::Node_ElectricAvenue_003);
    EXPECT_NE(log.Text().find("Can't find the Electric Avenue body"), std::string::npos);
}

TEST_F(ElectricAvenueFight, OnlyBallsAndShardStormsKnockAPlugOut) {
    struct Case {
        const char* dealer;
        bool knocksOut;
    };
    const Case cases[] = {{"ball", true}, {"shard storm", true}, {"shard", false}};
    // The number moves on only when a plug is lost, so each dealer meets a plug that is still in.
    // The ball takes plug1, the storm part plug2, and the shard leaves plug3 in place, which gives
    // the 4 - 2 = 2 expected at the end.
    int number = 1;
    for (const Case& c : cases) {
        const std::string name = "plug" + std::to_string(number);
        const auto plug = Named(name);
        const std::string dealer = c.dealer;
        if (dealer == "ball") ASSERT_TRUE(HitBy(*plug, 0));
        else Touch(plug, MakeShard(dealer == "shard storm"));
        app.RunFrames(1, kFrame);
        // Looked up again by name, because a knock-out puts a new brick in the old one's place and
        // the earlier pointer would still show the old type.
        const auto now = Named(name);
        ASSERT_NE(now, nullptr) << c.dealer;
        EXPECT_EQ(now->Type(), c.knocksOut ? BrickType::Node_ElectricAvenue_003 : BrickType::Node_ElectricAvenue_002)
            << c.dealer;
        if (c.knocksOut) {
            // The loose plug still hangs on the plug's cable.
            ASSERT_FALSE(now->JointsFrom().empty()) << c.dealer;
            // The link is kept in three places that must agree: the plug's JointsFrom, the cable's
            // JointsTo and the physics hinge on the cable's object. A swap that missed the hinge
            // would leave the cable holding the old body.
            const auto cable = std::dynamic_pointer_cast<GameEntity>(now->JointsFrom().front());
            EXPECT_EQ(cable->JointsTo().front(), now) << c.dealer;
            auto* hinge = cable->Rigidbody2D()->gameObject()->GetComponent<Engine::HingeJoint2D>();
            ASSERT_NE(hinge, nullptr);
            EXPECT_EQ(hinge->connectedBody(), now->Rigidbody2D()) << c.dealer;
            ++number;
        }
    }
    EXPECT_EQ(Counter()->PlugsIn(), 2);
}

TEST_F(ElectricAvenueFight, TheFourthPlugOutDropsTheShield) {
    std::vector<int> counts;
    for (int i = 1; i <= 4; ++i) {
        // Checked before each knock-out, so the pass with i = 4 shows that three plugs out are not
        // yet enough to open the body.
        EXPECT_FALSE(Body()->ContainsBehaviour<EntityBehaviourElectricAvenueVonerable>()) << i;
        KnockOut(i);
        counts.push_back(Counter()->PlugsIn());
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 0}));
    const auto body = Body();
    // Animator layer 1 carries the shield's states; the death's "Destroy" plays on layer 0.
    EXPECT_TRUE(InState(*body, 1, "ShieldDown"));
    EXPECT_EQ(PowerupsAt(body->WorldPosition()), 1);
    EXPECT_TRUE(body->ContainsBehaviour<EntityBehaviourElectricAvenueVonerable>());
    // The three attack behaviours come off together with the shield. They are added anew when a
    // plug returns, so a pointer to one of them must not be kept across this point.
    EXPECT_FALSE(body->ContainsBehaviour<EntityBehaviourFollowPlayerElectricAvenue>());
    EXPECT_FALSE(body->ContainsBehaviour<EntityBehaviourSnakeMove>());
    EXPECT_FALSE(body->ContainsBehaviour<EntityBehaviourElectricAvenueFireBeam>());
    EXPECT_EQ(body->DamageModifierBall(), 1.0f);
    EXPECT_EQ(body->DamageModifierShard(), 1.0f);
    EXPECT_FLOAT_EQ(body->DamageModifierShardStorm(), 0.1f);

    // Any contact stops the open body.
    body->Rigidbody2D()->SetVelocity({12, -7});
    // Both speeds start away from zero, so the zeros below can only come from the contact. Touch
    // calls the handlers directly and no frame runs in between, which rules out damping or a
    // collision as the cause.
    body->Rigidbody2D()->SetAngularVelocity(40);
    Touch(body, MakeShard(false));
    EXPECT_EQ(body->Rigidbody2D()->velocity().x, 0.0f);
    EXPECT_EQ(body->Rigidbody2D()->velocity().y, 0.0f);
    EXPECT_EQ(body->Rigidbody2D()->angularVelocity(), 0.0f);
}

TEST_F(ElectricAvenueFight, SixSecondsAfterTheShieldDropsThePlugsHeadBackAndSnapInBelowTheirSockets) {
    KnockOutAll();
    // 5.8 s and then 0.4 s more bracket the 6 s delay: nothing is logged at 5.8 s, and the line is
    // there at 6.2 s.
    RunSeconds(5.8);
    EXPECT_EQ(LogLines("PLUG IN 1"), 0);
    RunSeconds(0.4);
    // LogLines counts a match only where the line ends, so "PLUG IN 1" does not also count "PLUG
    // IN 1-1" to "PLUG IN 1-4".
    EXPECT_EQ(LogLines("PLUG IN 1"), 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(LogLines("PLUG IN 1-" + std::to_string(i)), 1) << i;

    ASSERT_TRUE(RunUntil([&] { return Counter()->PlugsIn() == 4; }, 600)) << Counter()->PlugsIn();
    for (int i = 1; i <= 4; ++i) {
        const auto plug = Named("plug" + std::to_string(i));
        ASSERT_NE(plug, nullptr);
        EXPECT_EQ(plug->Type(), BrickType::Node_ElectricAvenue_002) << i;
        // Plugged into whichever socket it touched: 8 units under its centre.
        Engine::HingeJoint2D* hinge = plug->Rigidbody2D()->gameObject()->GetComponent<Engine::HingeJoint2D>();
        ASSERT_NE(hinge, nullptr) << i;
        ASSERT_NE(hinge->connectedBody(), nullptr) << i;
        // Here the hinge sits on the plug and its connected body is the socket. The socket is read
        // from the joint and not by number, since plug 1 may end up in another plug's socket.
        const Engine::Vector2 socket = hinge->connectedBody()->position();
        EXPECT_NEAR(plug->WorldPosition().x, socket.x, 0.5f) << i;
        EXPECT_NEAR(plug->WorldPosition().y, socket.y - 8.0f, 0.5f) << i;
        EXPECT_TRUE(hinge->useLimits()) << i;
    }
    const auto body = Body();
    EXPECT_FALSE(body->ContainsBehaviour<EntityBehaviourElectricAvenueVonerable>());
    EXPECT_TRUE(InState(*body, 1, "ShieldUp"));
    // A ball modifier of 0 is what makes the raised shield hold; it was 1 while the body was open.
    EXPECT_EQ(body->DamageModifierBall(), 0.0f);
}

TEST_F(ElectricAvenueFight, TheFirstPlugBackStartsTheAttackOfTheHealthBand) {
    struct Band {
        float health;
        bool follows;
        bool aims;
        float reload;
        bool automatic;
    };
    // One row for each band: the share of health, whether the body follows the bat or turns to aim
    // at it, the reload in seconds, and whether the beam fires by itself. Only the middle row
    // aims, and only there is the firing not automatic.
    const Band bands[] = {{0.8f, true, false, 8.0f, true}, {0.5f, false, true, 5.0f, false}, {0.3f, true, false, 5.0f, true}};
    for (const Band& band : bands) {
        SCOPED_TRACE(band.health);
        KnockOutAll();
        const auto body = Body();
        // Set while the shield is down and before a plug is back, so the health is already in its
        // band when the attack is chosen.
        body->SetCurrentHp(body->InitialHp() * band.health);
        // Stops at the first plug back, not the fourth, since the attack must already be in place
        // by then.
        ASSERT_TRUE(RunUntil([&] { return Counter()->PlugsIn() > 0; }, 900));
        EXPECT_EQ(body->ContainsBehaviour<EntityBehaviourFollowPlayerElectricAvenue>(), band.follows);
        EXPECT_EQ(body->ContainsBehaviour<EntityBehaviourLookAtPlayer>(), band.aims);
        const auto beam = body->GetBehaviour<EntityBehaviourElectricAvenueFireBeam>();
        ASSERT_NE(beam, nullptr);
        EXPECT_EQ(beam->ReloadTimerFull(), band.reload);
        EXPECT_EQ(beam->IsAutoShooting(), band.automatic);
        const auto mover = body->GetBehaviour<EntityBehaviourSnakeMove>();
        ASSERT_NE(mover, nullptr);
        // The middle band swings between y -10 and 40; the others hold.
        EXPECT_EQ(mover->NextBehaviourType().has_value(), band.aims);
        // The next pass begins with KnockOutAll, which needs the four plugs in their sockets
        // again.
        ASSERT_TRUE(RunUntil([&] { return Counter()->PlugsIn() == 4; }, 600));
    }
}

TEST_F(ElectricAvenueFight, TheBeamChargesBurnsAndFades) {
    const auto spawner = Body()->GetBehaviour<EntityBehaviourElectricAvenueFireBeam>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(RunUntil([&] { return spawner->IsShooting(); }, 600));
    const auto weapon = spawner->Weapon();
    const auto beam = weapon->GetBehaviour<EntityBehaviourBeamWeapon>();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(weapon->Type(), BrickType::Node_ElectricAvenue_006);
    EXPECT_TRUE(weapon->Rigidbody2D()->isKinematic());

    // Frames of each state, with the beam's collisions in each.
    int frames[3] = {0, 0, 0};
    bool collisions[3] = {false, false, false};
    // Collisions are sampled as each physics step starts its contacts.
    const Base::Action sample([&] {
        // The state is used as an index: 0 charging, 1 burning, 2 fading. The |= keeps any step
        // that had collisions on, so a single stray one during the charge or the fade is enough to
        // fail the checks below.
        if (!weapon->IsDestroying())
            collisions[static_cast<int>(beam->State())] |= weapon->IsCollisionsOn();
    });
    hub->SubscribeFixedUpdate(sample);
    // The cap of 600 frames ends the loop if the beam never goes; the frame counts below then fail
    // instead of the test hanging.
    while (!weapon->IsDestroying() && frames[0] + frames[1] + frames[2] < 600) {
        // Read before the frame runs, so a frame counts towards the state it started in. That, and
        // the frame already spent when RunUntil saw the beam, is why the lengths below allow two
        // frames either way: at 60 frames a second, 1.2 s of burning is 72 frames, give or take
        // two.
        const int state = static_cast<int>(beam->State());
        ++frames[state];
        app.RunFrames(1, kFrame);
    }
    // The sampler holds references to locals of this test, so it must be off the hub before they
    // go out of scope.
    hub->UnsubscribeFixedUpdate(sample);
    EXPECT_NEAR(frames[0] * kFrame, 1.0, 2 * kFrame);
    EXPECT_NEAR(frames[1] * kFrame, 1.2, 2 * kFrame);
    EXPECT_NEAR(frames[2] * kFrame, 0.7, 2 * kFrame);
    // Only the burning beam touches anything: a charging one does not, even
    // once the brick's own spawn would have switched its collisions on.
    EXPECT_FALSE(collisions[0]);
    EXPECT_TRUE(collisions[1]);
    EXPECT_FALSE(collisions[2]);
    EXPECT_FALSE(spawner->IsShooting());
}

TEST_F(ElectricAvenueFight, AHitPlugEndsTheLiveBeam) {
    const auto spawner = Body()->GetBehaviour<EntityBehaviourElectricAvenueFireBeam>();
    ASSERT_TRUE(RunUntil([&] { return spawner->IsShooting(); }, 600));
    // Still charging: it goes at once.
    const auto charging = spawner->Weapon();
    // The ball has to land within the 1 s charge. Were it to arrive later, the beam would already
    // burn and would fade instead of going at once.
    KnockOut(1);
    EXPECT_TRUE(charging->IsDestroying());
    EXPECT_FALSE(spawner->IsShooting());

    // Burning: it fades over its 0.7 s.
    ASSERT_TRUE(RunUntil([&] { return spawner->IsShooting(); }, 600));
    // The same spawner fires again after its reload: one plug out ends the live beam but leaves
    // the attack on the body. The new weapon is a different brick from the one held in `charging`.
    const auto burning = spawner->Weapon();
    const auto beam = burning->GetBehaviour<EntityBehaviourBeamWeapon>();
    ASSERT_TRUE(RunUntil([&] { return beam->State() == BeamWeaponState::Loop; }, 120));
    KnockOut(2);
    // Checked with no frame run since the hit, so the change to the fade has to come from the
    // knock-out itself.
    EXPECT_EQ(beam->State(), BeamWeaponState::Expire);
    EXPECT_FALSE(burning->IsDestroying());
    RunSeconds(0.75);
    EXPECT_TRUE(burning->IsDestroying());
}

TEST_F(ElectricAvenueFight, InTheMiddleBandTheBodyFiresOnlyWhenFacingTheBat) {
    KnockOutAll();
    const auto body = Body();
    body->SetCurrentHp(body->InitialHp() * 0.5f);
    ASSERT_TRUE(RunUntil([&] { return Counter()->PlugsIn() > 0; }, 900));
    // Fetched only now, because the spawner the body began with was removed when the shield fell.
    const auto spawner = body->GetBehaviour<EntityBehaviourElectricAvenueFireBeam>();
    ASSERT_NE(spawner, nullptr);
    const auto& bat = Level()->LevelEntitiesController()->BatsController().PlayerBats()[0];
    ASSERT_NE(bat, nullptr);
    // The manual spawner waits out its 5 s reload, then fires once aimed.
    ASSERT_TRUE(RunUntil([&] { return spawner->IsShooting(); }, 900));
    const Engine::Vector3 d = bat->WorldPosition() - body->WorldPosition();
    const float target = EntityBehaviourLookAtPlayer::TargetAngle(d.x, d.y);
    const float facing = EntityBehaviourLookAtPlayer::CurrentAngle(body->TransformRef()->localEulerAngles().z);
    // The pose is read after the frame in which the beam was fired, and the bat and body may have
    // moved in it, so one unit is allowed beyond the aim tolerance.
    EXPECT_LT(std::abs(target - facing), EntityBehaviourLookAtPlayer::AimTolerance + 1.0f);
}

TEST_F(ElectricAvenueFight, TheBodysDeathClearsTheRigAndEndsTheLevel) {
    // This setting is static and shared by whatever runs later in the process, so the value from
    // before the fight is kept to show at the end that it is back.
    const float correction = Engine::Physics2D::maxAngularCorrection();
    KnockOutAll();
    const auto body = Body();
    // The shield is down: a ball's hit takes the last hit points. The
    // power-up the body dropped hangs in the ball's way: it is collected.
    for (const auto& drop : Level()->LevelEntitiesController()->PowerupsController().SpawnedReadonly())
        drop->Destroy(false);
    // One hit point is enough for a single ball only because the shield is down; with it up, the
    // ball's modifier of 0 would leave the body alive.
    body->SetCurrentHp(1.0f);
    ASSERT_TRUE(HitBy(*body, 0));
    // The death holds the body: it plays "Destroy" at once.
    EXPECT_FALSE(body->IsDestroying());
    EXPECT_TRUE(body->IsIndestructible());
    EXPECT_TRUE(InState(*body, 0, "Destroy"));
    // Destroyed bricks can stay listed until their frame ends, so those already going are skipped,
    // as is the body, which outlives its rig.
    auto rigLeft = [&] {
        int count = 0;
        for (const auto& entity : Bricks().SpawnedReadonly())
            if (entity != body && !entity->IsDestroying()) ++count;
        return count;
    };
    const int before = rigLeft();
    EXPECT_GT(before, 0);
    // Measured from the hit: at 1.0 s part of the rig is gone, at 2.1 s nothing but the body is
    // left, and at 3.3 s the body has gone too, just past its 2 + 1.2 = 3.2 s.
    RunSeconds(1.0);
    EXPECT_GT(rigLeft(), 0) << "the clearing takes 2 s";
    EXPECT_LT(rigLeft(), before);
    RunSeconds(1.1);
    EXPECT_EQ(rigLeft(), 0);
    EXPECT_FALSE(body->IsDestroying());
    // Exploded after 2 s, destroyed 1.2 s later; the level's goal follows.
    RunSeconds(1.2);
    // Our shared pointer outlives the brick's game object, so the body counts as gone either while
    // it is being destroyed or once its object has been let go.
    EXPECT_TRUE(body->IsDestroying() || !body->gameEntityMono());
    EXPECT_TRUE(RunUntil([&] {
        return std::find(journal.begin(), journal.end(), "LevelGoalsReached 7") != journal.end();
    }, 300));
    EXPECT_EQ(Engine::Physics2D::maxAngularCorrection(), correction);
}

TEST_F(ElectricAvenueFight, TheBodyClearedAwayOutOfPlayStartsNoDeath) {
    const auto body = Body();
    body->Destroy(false);
    // A death in play would hold the body, make it indestructible and start "Destroy" within the
    // same call, so these checks run before the next frame.
    EXPECT_FALSE(InState(*body, 0, "Destroy"));
    EXPECT_FALSE(body->IsIndestructible());
    RunSeconds(0.5);
    EXPECT_EQ(Body(), nullptr);
}

TEST_F(ElectricAvenueFight, APlugGoingInDropsTheMothershipsFollowToo) {
    KnockOut(1);
    app.RunFrames(1, kFrame);
    const auto loose = Named("plug1");
    ASSERT_NE(loose, nullptr);
    ASSERT_EQ(loose->Type(), BrickType::Node_ElectricAvenue_003);
    BehavioursFactory().AddBehaviour(loose, T::XenonFollowPlayer, {});
    const auto follow = loose->GetBehaviour<EntityBehaviourFollowPlayer>();
    ASSERT_NE(follow, nullptr);
    // Taken off by the plugging in itself, before the loose plug goes.
    struct Seen {
        bool removed = false;
        bool plugAlive = false;
    };
    const auto seen = std::make_shared<Seen>();
    // The handler is stored in a behaviour of this very plug. A shared pointer in it would let the
    // plug keep itself alive, so it holds a weak one, while the results sit in a shared block that
    // stays valid however late the handler is called.
    const std::weak_ptr<Brick> weakLoose = loose;
    follow->Destroyed.Add(EntityBehaviour::DestroyedHandler([seen, weakLoose](EntityBehaviour*) {
        seen->removed = true;
        const auto plug = weakLoose.lock();
        seen->plugAlive = plug && !plug->IsDestroying();
    }));
    const auto socket = Named("socket1");
    ASSERT_NE(socket, nullptr);
    BehavioursFactory().AddBehaviour(loose, T::ElectricAvenuePlugBackIn, {socket->WorldPosition()});
    // The contact is delivered by hand, so the plug need not fly to its socket. No frame runs
    // before the checks, so the follow's removal and the plug's own end both happen inside this
    // call, in the order that plugAlive records.
    Touch(loose, socket);
    EXPECT_TRUE(loose->IsDestroying());
    EXPECT_TRUE(seen->removed);
    EXPECT_TRUE(seen->plugAlive);
}

}  // namespace
}  // namespace ElectricAvenueTest
