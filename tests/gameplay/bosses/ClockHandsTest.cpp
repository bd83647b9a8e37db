// The clock's moving parts on its level of the game's content, with real
// physics: the hands held at their slots and stepped, their tick and tock,
// the ring of attack bricks they lay, the bricks' shields, firing and
// contacts, and the ring's slots.
#include <gtest/gtest.h>

#include "gameplay/entities/behaviours/EntityBehaviourChancedCreatePowerupOnDestroy.h"
#include "tests/gameplay/bosses/ClockArena.h"

namespace ClockTest {
namespace {

float AngleDistance(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST(ClockHandSlots, AnAngleGoesToTheNearestSlotAndHalvesToTheEvenOne) {
    struct Case {
        float angle;
        int slot;
    };
    for (const Case c : {Case{9, 0}, Case{27, 2}, Case{45, 2}, Case{-90, -5}, Case{63, 4}, Case{10, 1}, Case{-9, 0}})
        EXPECT_EQ(EntityBehaviourClockBossHand::GetSlotFromAngle(c.angle, kSlots), c.slot) << c.angle;
}

TEST(ClockHandSlots, ASlotIndexIsTheNonNegativeRemainder) {
    struct Case {
        int slot;
        int index;
    };
    for (const Case c : {Case{0, 0}, Case{19, 19}, Case{20, 0}, Case{-1, 19}, Case{-20, 0}, Case{-41, 19}})
        EXPECT_EQ(EntityBehaviourClockBoss::GetSlotInRange(c.slot, kSlots), c.index) << c.slot;
}

// The fight's set-up gives each hand its hinge: the minute hand the one that
// connects its body (offset -90), the hour hand the other (offset +90).
// Authored at angle 0, they start at the slots 15 and 5 (9 and 3 o'clock).
TEST_F(ClockFight, EachHandIsHeldByItsOwnHingeWithinAQuarterDegreeOfItsSlot) {
    EntityBehaviourClockBossHand* minute = boss->MinuteHand();
    EntityBehaviourClockBossHand* hour = boss->HourHand();
    ASSERT_NE(minute->Joint(), nullptr);
    ASSERT_NE(hour->Joint(), nullptr);
    EXPECT_EQ(minute->Joint()->connectedBody(), minute->HandEntity().Rigidbody2D());
    EXPECT_EQ(hour->Joint()->connectedBody(), hour->HandEntity().Rigidbody2D());
    EXPECT_EQ(minute->Joint()->gameObject(), face->Rigidbody2D()->gameObject());
    EXPECT_EQ(hour->Joint()->gameObject(), face->Rigidbody2D()->gameObject());
    // The hands turn about the face's centre.
    for (EntityBehaviourClockBossHand* hand : {minute, hour}) {
        const Engine::Vector2 com = hand->HandEntity().Rigidbody2D()->worldCenterOfMass();
        EXPECT_NEAR(com.x, FaceCentre().x, 0.01f);
        EXPECT_NEAR(com.y, FaceCentre().y, 0.01f);
    }
    // Over the full turn and the slower defensive steps, the limits always
    // frame the slot's angle and the solver keeps the hand close to it.
    struct Hand {
        EntityBehaviourClockBossHand* hand;
        float offset;
    };
    int checked = 0;
    float worst = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        app.RunFrames(1, kFrame);
        for (const Hand h : {Hand{minute, -90.0f}, Hand{hour, 90.0f}}) {
            const float a = h.offset - h.hand->Slot * 360.0f / kSlots;
            const Engine::JointAngleLimits2D limits = h.hand->Joint()->limits();
            ASSERT_TRUE(h.hand->Joint()->useLimits());
            EXPECT_NEAR(limits.min, a - 0.25f, 1e-3f);
            EXPECT_NEAR(limits.max, a + 0.25f, 1e-3f);
            // A physics step after the last slot change the hand sits there.
            worst = std::max(worst, AngleDistance(h.hand->Joint()->jointAngle(), a));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    // A step is 18 degrees; the hand never lags more than one step behind.
    EXPECT_LT(worst, 18.5f);
    // At rest in a slow defensive state, within the quarter degree.
    ASSERT_TRUE(RunUntilState(State::Defensive1, 2.0f));
    app.RunFrames(3, kFrame);
    const float a = 90.0f - hour->Slot * 360.0f / kSlots;
    EXPECT_LE(AngleDistance(hour->Joint()->jointAngle(), a), 0.3f);
}

// A hand on a brick of its own, not driven by the face: stepping and
// sounds alone.
class LooseHand : public ClockFight {
protected:
    void SetUp() override {
        ClockFight::SetUp();
        const LevelBrickData record({0, -30, 0}, {}, Engine::Vector3::one(), BrickType::Node_ClockBoss_002, -1, 0,
                                    "loose hand", false);
        brick = EntitiesFactory().CreateEntity<Brick>(record);
        ASSERT_NE(brick, nullptr);
        BehavioursFactory().AddBehaviour(brick, T::ClockBossHand, {});
        hand = brick->GetBehaviour<EntityBehaviourClockBossHand>();
        ASSERT_NE(hand, nullptr);
        ASSERT_NE(brick->GetBehaviour<EntityBehaviourClockShakable>(), nullptr);
        sound.events.clear();
    }
    std::shared_ptr<Brick> brick;
    std::shared_ptr<EntityBehaviourClockBossHand> hand;
};

TEST_F(LooseHand, ASlotChangeTicksOnEvenSlotsAndTocksOnOddOnesAndNoChangeIsSilent) {
    struct Case {
        int slot;
        int ticks;
        int tocks;
    };
    hand->Slot = 3;
    hand->UpdateHandSound();
    sound.events.clear();
    for (const Case c : {Case{2, 1, 0}, Case{1, 1, 1}, Case{1, 1, 1}, Case{-2, 2, 1}, Case{-3, 2, 2}}) {
        hand->Slot = c.slot;
        hand->UpdateHandSound();
        EXPECT_EQ(Heard(AudioEventId::BossesClockTick), c.ticks) << c.slot;
        EXPECT_EQ(Heard(AudioEventId::BossesClockTock), c.tocks) << c.slot;
    }
}

TEST_F(LooseHand, ALongFrameStepsTheHandOnceAndTheNextFramesCatchUp) {
    hand->Speed = 0.1f;
    hand->Step = -1;
    hand->Slot = 0;
    hand->SpawnedAtSlotAlready = true;
    hand->Update(0.35f);
    EXPECT_EQ(hand->Slot, -1);
    EXPECT_FALSE(hand->SpawnedAtSlotAlready);
    hand->Update(0.0f);
    EXPECT_EQ(hand->Slot, -2);
    hand->Update(0.0f);
    EXPECT_EQ(hand->Slot, -3);
    hand->Update(0.0f);
    EXPECT_EQ(hand->Slot, -3) << "0.05 s left of a 0.1 s step";
    hand->SetStep(2);
    hand->Update(0.05f);
    EXPECT_EQ(hand->Slot, -5);
}

// From the first frame of the full turn, the minute hand lays a brick in
// each slot it passes: 20 bricks in 0.75 s at 60 frames a second, one per
// slot, 18 degrees apart on the circle of radius 36, each turned so that its
// up points away from the face, with the ring's damage modifiers.
TEST_F(ClockFight, AFullRingIsLaidInThreeQuartersOfASecondEighteenDegreesApart) {
    EXPECT_EQ(boss->CurrentState(), State::PreDefensive);
    app.RunFrames(static_cast<int>(0.75 / kFrame), kFrame);
    EXPECT_EQ(TakenSlots(), kSlots);
    EXPECT_EQ(AttackBricks().size(), static_cast<size_t>(kSlots));
    EXPECT_EQ(LogLinesWith("nonvacant"), 0);
    app.RunFrames(1, kFrame);
    for (int i = 0; i < kSlots; ++i) {
        SCOPED_TRACE(i);
        EntityBehaviourClockAttackBrick* attack = Ring()[i];
        ASSERT_NE(attack, nullptr);
        auto& brick = static_cast<Brick&>(attack->gameEntity());
        const float theta = i * 18.0f * Engine::Mathf::Deg2Rad;
        const Engine::Vector3 at = brick.WorldPosition();
        EXPECT_NEAR(at.x, FaceCentre().x + 36.0f * std::sin(theta), 0.01f);
        EXPECT_NEAR(at.y, FaceCentre().y + 36.0f * std::cos(theta), 0.01f);
        const Engine::Vector3 up = brick.TransformRef()->up();
        EXPECT_NEAR(up.x, std::sin(theta), 1e-3f);
        EXPECT_NEAR(up.y, std::cos(theta), 1e-3f);
        EXPECT_FLOAT_EQ(brick.DamageModifierBall(), 1.0f);
        EXPECT_FLOAT_EQ(brick.DamageModifierShard(), 0.5f);
        EXPECT_FLOAT_EQ(brick.DamageModifierShardStorm(), 0.5f);
        EXPECT_TRUE(brick.Rigidbody2D()->isKinematic());
        EXPECT_FALSE(brick.IsIndestructible());
        EXPECT_FLOAT_EQ(brick.VortexModifier(), 0.0f);
    }
}

TEST_F(ClockFight, AShieldChangesOnlyWhenItsValueChangesForcedToTheEndStateOrThroughTheTransition) {
    struct Case {
        bool shieldedBefore;
        bool value;
        bool force;
        const char* played;
    };
    const Case cases[] = {
        {false, true, true, "ShieldedLoop"}, {false, true, false, "ShieldUp"}, {true, false, false, "ShieldDown"},
        {true, false, true, "Idle"},         {true, true, false, nullptr},     {false, false, true, nullptr},
    };
    app.RunFrames(12, kFrame);
    ASSERT_GT(TakenSlots(), 0);
    int slot = 0;
    while (!Ring()[slot]) ++slot;
    EntityBehaviourClockAttackBrick* attack = Ring()[slot];
    Brick& brick = static_cast<Brick&>(attack->gameEntity());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played ? c.played : "nothing");
        attack->SetIndestructable(c.shieldedBefore, true);
        app.RunFrames(1, kFrame);
        // Something else than every case plays, so an unchanged state shows.
        brick.AnimatorRef()->Play("ShieldUp", 1, 0.5f);
        app.RunFrames(1, kFrame);
        attack->SetIndestructable(c.value, c.force);
        EXPECT_EQ(brick.IsIndestructible(), c.value);
        app.RunFrames(1, kFrame);
        if (c.played)
            EXPECT_TRUE(Playing(brick, 1, c.played));
        else
            EXPECT_TRUE(Playing(brick, 1, "ShieldUp")) << "no transition was asked for";
    }
}

// Fired, a brick leaves the ring at once and flies out along its up
// direction; the wall it reaches breaks it by its own hit.
TEST_F(ClockFight, AFiredBrickLeavesItsSlotFliesOutwardAndBreaksItselfOnTheWall) {
    app.RunFrames(12, kFrame);
    // The first brick laid, at 9 o'clock: it flies at the left wall.
    const int slot = 15;
    ASSERT_TRUE(Ring().IsTaken(slot));
    auto brick = std::static_pointer_cast<Brick>(Ring()[slot]->gameEntity().shared_from_this());
    bool hitItself = false;
    const Base::Delegate<void(IDamageable*, IDamageDealer*, float)> watch(
        [&](IDamageable*, IDamageDealer* dealer, float) { hitItself |= dealer == brick.get(); });
    brick->Damaged.Add(watch);
    boss->FireFromSlot(slot + kSlots, 75.0f);
    EXPECT_FALSE(Ring().IsTaken(slot));
    EXPECT_FALSE(brick->Rigidbody2D()->isKinematic());
    const Engine::Vector3 up = brick->TransformRef()->up();
    const Engine::Vector2 v = brick->Rigidbody2D()->velocity();
    EXPECT_NEAR(v.x, up.x * 75.0f, 0.01f);
    EXPECT_NEAR(v.y, up.y * 75.0f, 0.01f);
    ASSERT_TRUE(RunUntilWithin([&] { return brick->IsDestroying(); }, 3.0f));
    EXPECT_TRUE(hitItself);
    brick->Damaged.Remove(watch);
}

// A shielded brick clanks and keeps its health; a ball's first touch of a
// brick gives back the power-up it may drop, once.
TEST_F(ClockFight, AShieldedBrickClanksUnhurtAndABallsTouchGivesThePowerupBackOnce) {
    app.RunFrames(2, kFrame);
    ASSERT_TRUE(Ring().IsTaken(15)) << "the minute hand starts at 9 o'clock";
    EntityBehaviourClockAttackBrick* attack = Ring()[15];
    Brick& brick = static_cast<Brick&>(attack->gameEntity());
    EXPECT_FALSE(brick.ContainsBehaviour<EntityBehaviourChancedCreatePowerupOnDestroy>());
    auto powerups = [&] {
        int n = 0;
        for (const auto& b : brick.Behaviours()) n += dynamic_cast<EntityBehaviourChancedCreatePowerupOnDestroy*>(b.get()) ? 1 : 0;
        return n;
    };
    attack->SetIndestructable(true, true);
    const float hp = brick.CurrentHp();
    // From outside the ring, at the brick's height.
    auto fire = [&] {
        const Engine::Vector3 at = brick.WorldPosition() - Engine::Vector3(10, 0, 0);
        const auto ball = BallOf(0, at, {80, 0});
        ASSERT_NE(ball, nullptr);
        bool touched = false;
        const Base::Delegate<void(const CollisionInfo&)> seen([&](const CollisionInfo& c) { touched |= c.Right == ball; });
        brick.Collided.Add(seen);
        EXPECT_TRUE(RunUntilWithin([&] { return touched; }, 1.0f));
        brick.Collided.Remove(seen);
        ball->Destroy(false);
    };
    fire();
    EXPECT_GE(sound.Played(AudioId::IngameBrickHIT_INDESTRUCTIBLE), 1);
    EXPECT_FLOAT_EQ(brick.CurrentHp(), hp);
    EXPECT_EQ(powerups(), 1);
    fire();
    EXPECT_EQ(powerups(), 1);
}

// A slot holds one brick: a second is refused and logged. A brick fired
// from its slot is no longer watched: its later destruction leaves the
// brick laid there since in place.
TEST_F(ClockFight, ASlotKeepsItsFirstBrickAndAFiredBricksEndNoLongerEmptiesIt) {
    app.RunFrames(12, kFrame);
    int slot = 0;
    while (!Ring()[slot]) ++slot;
    EntityBehaviourClockAttackBrick* first = Ring()[slot];
    auto fired = std::static_pointer_cast<Brick>(first->gameEntity().shared_from_this());
    const LevelBrickData record({0, -20, 0}, {}, Engine::Vector3::one(), BrickType::Node_ClockBoss_004, -1, 0, "", false);
    const auto other = EntitiesFactory().CreateEntity<Brick>(record);
    ASSERT_NE(other, nullptr);
    Ring().AddTo(slot, other);
    EXPECT_EQ(LogLinesWith("Trying to set to nonvacant place"), 1);
    EXPECT_EQ(Ring()[slot], first);

    boss->FireFromSlot(slot, 75.0f);
    Ring().AddTo(slot, other);
    ASSERT_TRUE(Ring().IsTaken(slot));
    fired->Destroy(true);
    app.RunFrames(1, kFrame);
    EXPECT_TRUE(Ring().IsTaken(slot));
    EXPECT_EQ(Ring()[slot], other->GetBehaviour<EntityBehaviourClockAttackBrick>().get());
    // The brick in the slot still empties it when it goes.
    other->Destroy(true);
    EXPECT_FALSE(Ring().IsTaken(slot));
}

// A brick broken in its slot frees it, and the next laying phase lays a
// new one there.
TEST_F(ClockFight, ABrickBrokenInItsSlotIsReplacedInTheNextLayingPhase) {
    ASSERT_TRUE(RunUntilState(State::Defensive1, 2.0f));
    ASSERT_EQ(TakenSlots(), kSlots);
    // A slot the minute hand will reach within the next few steps.
    const int slot = EntityBehaviourClockBoss::GetSlotInRange(boss->MinuteHand()->Slot - 2, kSlots);
    Brick& broken = static_cast<Brick&>(Ring()[slot]->gameEntity());
    broken.Destroy(true);
    EXPECT_FALSE(Ring().IsTaken(slot));
    ASSERT_TRUE(RunUntilWithin([&] { return Ring().IsTaken(slot); }, 2.0f));
    EXPECT_EQ(EntityBehaviourClockBoss::GetSlotInRange(boss->MinuteHand()->Slot, kSlots), slot);
}

}  // namespace
}  // namespace ClockTest
