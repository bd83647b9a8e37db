// The clock fight on its level of the game's content, with real physics:
// its types and entrance, the state cycle with its times and health rules,
// the face's protection after a ball hit, and the death.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/physics/Physics2D.h"
#include "engine/runtime/Time.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"
#include "tests/gameplay/bosses/ClockArena.h"

namespace ClockTest {
namespace {

// A frame time the game's float timers add up exactly, so "after 10 s" and
// "at 10 s" fall on known frames.
constexpr double kExactFrame = 1.0 / 64.0;

TEST_F(ClockFight, EveryTypeOfTheFightIsBuiltOnItsLevelsAndTheClockGreetsThePlayer) {
    auto everyTypeBuilt = [&] {
        for (T type : {T::ClockBossFace, T::ClockBossHand, T::ClockAttackBrick, T::ClockDestroy}) {
            EXPECT_TRUE(BehavioursFactory().Builds(type)) << ToString(type);
            EXPECT_EQ(LogLinesWith(std::string(ToString(type)) + " cannot be built yet"), 0) << log.Text();
        }
    };
    everyTypeBuilt();
    EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourClockShakable>());
    EXPECT_EQ(face->Behaviours()[0], boss) << "the face behaviour first, its shakable second";
    EXPECT_EQ(Heard(AudioEventId::BossesClockInitial), 1);
    EXPECT_EQ(Engine::Physics2D::maxAngularCorrection(), 100.0f);
    EXPECT_EQ(LogLinesWith("Can't find"), 0) << log.Text();
    EndWorld();
    face = nullptr;
    boss = nullptr;
    ASSERT_TRUE(BuildBossRushLevel(kWorld));
    EXPECT_NE(BrickOfType(BrickType::Node_ClockBoss_001), nullptr);
    EXPECT_EQ(BricksOfType(BrickType::Node_ClockBoss_002).size(), 1u);
    EXPECT_EQ(BricksOfType(BrickType::Node_ClockBoss_003).size(), 1u);
    everyTypeBuilt();
    EXPECT_EQ(LogLinesWith("Can't find"), 0) << log.Text();
}

// One whole cycle at 64 frames a second, from the first defensive state to
// the next: each state's frames (a state is seen from the frame it is
// entered to the frame that asks for the next one), what the ring holds at
// the ends of the laying and firing phases, and that the offensive fires
// only where the hands meet. The bricks fired fly off and break on the
// walls long after they left the ring.
TEST_F(ClockFight, AWholeCycleRunsItsStatesForTheirTimesAndLaysShieldsAndFiresTheRing) {
    ASSERT_TRUE(RunUntilState(State::Defensive1, 2.0f));
    std::vector<std::pair<State, int>> seen = {{State::Defensive1, 1}};
    int firedWhereHandsMeet = 0, firedElsewhere = 0;
    int ringAfterPostDefensive = -1, shieldedAfterPreOffensive = -1, shieldedAfterShake = -1;
    std::vector<bool> taken(kSlots);
    auto snapshot = [&] {
        for (int i = 0; i < kSlots; ++i) taken[i] = Ring().IsTaken(i);
    };
    auto shielded = [&] {
        int n = 0;
        for (int i = 0; i < kSlots; ++i) n += Ring()[i] && Ring()[i]->gameEntity().IsIndestructible() ? 1 : 0;
        return n;
    };
    snapshot();
    // The shake moves the face about its start and puts it back on leaving.
    const Engine::Vector2 start = face->Rigidbody2D()->position();
    auto off = [&] {
        const Engine::Vector2 at = face->Rigidbody2D()->position();
        return std::hypot(at.x - start.x, at.y - start.y);
    };
    float furthest = 0.0f, offAfterShake = 0.0f;
    for (int frame = 0; frame < 2000 && !(seen.size() > 10 && seen.back().first == State::Defensive1); ++frame) {
        const State before = boss->CurrentState();
        const int takenBefore = TakenSlots();
        app.RunFrames(1, kExactFrame);
        const State now = boss->CurrentState();
        if (now == State::Shake) furthest = std::max(furthest, off());
        if (before == State::Shake && now == State::Wait) offAfterShake = std::max(offAfterShake, off());
        if (before == State::Offensive1 && now == State::Offensive1 && TakenSlots() < takenBefore) {
            const int minute = EntityBehaviourClockBoss::GetSlotInRange(boss->MinuteHand()->Slot, kSlots);
            const int hour = EntityBehaviourClockBoss::GetSlotInRange(boss->HourHand()->Slot, kSlots);
            (minute == hour && taken[minute] && !Ring().IsTaken(minute) ? firedWhereHandsMeet : firedElsewhere) += 1;
        }
        if (now != before) {
            if (before == State::PostDefensive) ringAfterPostDefensive = takenBefore;
            if (before == State::PreOffensive) shieldedAfterPreOffensive = shielded();
            if (before == State::Shake && seen.size() > 5) shieldedAfterShake = shielded();
            seen.emplace_back(now, 1);
        } else {
            ++seen.back().second;
        }
        snapshot();
    }
    const std::vector<std::pair<State, int>> expected = {
        {State::Defensive1, 642}, {State::Shake, 65},  {State::Wait, 65},          {State::PostDefensive, 49},
        {State::PreOffensive, 49}, {State::Offensive1, 641}, {State::Shake, 65}, {State::Wait, 65},
        {State::PostOffensive, 49}, {State::PreDefensive, 49}, {State::Defensive1, 1}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].first) << i << ": " << Name(seen[i].first);
        EXPECT_EQ(seen[i].second, expected[i].second) << i << ": " << Name(seen[i].first);
    }
    // The state after a switch has been fired empty, laid full and shielded.
    EXPECT_EQ(ringAfterPostDefensive, 0);
    EXPECT_EQ(shieldedAfterPreOffensive, kSlots);
    EXPECT_GE(firedWhereHandsMeet, 8);
    EXPECT_EQ(firedElsewhere, 0);
    // Leaving the shake drops every shield before the last bricks are fired.
    EXPECT_EQ(shieldedAfterShake, 0);
    EXPECT_EQ(Heard(AudioEventId::BossesClockAttack), 2);
    EXPECT_GT(furthest, 0.05f);
    EXPECT_LE(furthest, 1.0f + 1e-3f);
    EXPECT_LT(offAfterShake, 1e-3f);
    EXPECT_GE(Heard(AudioEventId::BossesClockWinding), 4);
    EXPECT_EQ(TakenSlots(), kSlots) << "the next defensive has laid its ring";
    EXPECT_FLOAT_EQ(boss->HourHand()->Speed, 8.0f);
    EXPECT_FLOAT_EQ(boss->MinuteHand()->Speed, 0.4f);
}

// The loss that ends a state is counted from the health the state began
// with: a fifth of the full health in a defensive state, a twentieth in an
// offensive one; exactly that much ends nothing. Damage between the states
// lowers the ratio that picks the offensive variant but not its loss.
TEST_F(ClockFight, AStateEndsOnALossAboveItsShareCountedFromItsStart) {
    const float full = face->CurrentHp();
    ASSERT_TRUE(RunUntilState(State::Defensive1, 2.0f));
    face->SetCurrentHp(full * 0.8f);
    app.RunFrames(2, kFrame);
    EXPECT_EQ(boss->CurrentState(), State::Defensive1) << "a loss of exactly 0.2";
    face->SetCurrentHp(full * 0.8f - 1.0f);
    app.RunFrames(2, kFrame);
    EXPECT_EQ(boss->CurrentState(), State::Shake);

    ASSERT_TRUE(RunUntilState(State::PreOffensive, 4.0f));
    const float atStart = full * 0.6f;
    face->SetCurrentHp(atStart);
    ASSERT_TRUE(RunUntilState(State::Offensive2, 1.0f)) << Name(boss->CurrentState());
    face->SetCurrentHp(atStart - full * 0.05f);
    app.RunFrames(2, kFrame);
    EXPECT_EQ(boss->CurrentState(), State::Offensive2) << "a loss of exactly 0.05";
    face->SetCurrentHp(atStart - full * 0.05f - 1.0f);
    app.RunFrames(2, kFrame);
    EXPECT_EQ(boss->CurrentState(), State::Shake);
}

TEST_F(ClockFight, TheThirdOfHealthPicksTheVariantAndTheDefensiveHandSpeed) {
    struct Case {
        float ratio;
        State defensive;
        State offensive;
    };
    const float full = face->CurrentHp();
    const Case cases[] = {{1.0f, State::Defensive1, State::Offensive1}, {0.67f, State::Defensive1, State::Offensive1},
                          {0.66f, State::Defensive2, State::Offensive2}, {0.34f, State::Defensive2, State::Offensive2},
                          {0.33f, State::Defensive3, State::Offensive3}};
    for (const Case& c : cases) {
        face->SetCurrentHp(full * c.ratio);
        EXPECT_EQ(boss->SelectDefensiveState(), c.defensive) << c.ratio;
        EXPECT_EQ(boss->SelectOffensiveState(), c.offensive) << c.ratio;
    }
    // Through the cycle: a face at 0.34 of its health starts Defensive2 with
    // the hour hand at 6 s a step and the minute hand at a twentieth of it.
    face->SetCurrentHp(full * 0.34f);
    ASSERT_EQ(boss->CurrentState(), State::PreDefensive);
    ASSERT_TRUE(RunUntilState(State::Defensive2, 1.0f)) << Name(boss->CurrentState());
    EXPECT_FLOAT_EQ(boss->HourHand()->Speed, 6.0f);
    EXPECT_FLOAT_EQ(boss->MinuteHand()->Speed, 0.3f);
}

// A ball fired at the face from `direction` (a unit vector pointing from
// the face to where the ball starts); true once the face has felt it.
class FaceHits : public ClockFight {
protected:
    bool Hit(Engine::Vector2 direction) {
        const Engine::Vector2 centre = FaceCentre();
        const Engine::Vector3 at(centre.x + direction.x * 13.0f, centre.y + direction.y * 13.0f, 0.0f);
        const auto ball = BallOf(0, at, direction * -60.0f);
        if (!ball) return false;
        bool touched = false;
        const Base::Delegate<void(const CollisionInfo&)> seen([&](const CollisionInfo& c) { touched |= c.Right == ball; });
        face->Collided.Add(seen);
        const bool hit = RunUntilWithin([&] { return touched; }, 0.5f);
        face->Collided.Remove(seen);
        if (!ball->IsDestroying()) ball->Destroy(false);
        return hit;
    }
    // A side of the face no hand points at (the hands held still).
    Engine::Vector2 FreeSide() const {
        for (float side : {0.0f, 90.0f, 180.0f, 270.0f}) {
            bool free = true;
            for (EntityBehaviourClockBossHand* hand : {boss->MinuteHand(), boss->HourHand()}) {
                const float at = EntityBehaviourClockBoss::GetSlotInRange(hand->Slot, kSlots) * 18.0f;
                const float d = std::fmod(std::fabs(at - side), 360.0f);
                free &= std::min(d, 360.0f - d) > 50.0f;
            }
            if (free) return {std::sin(side * Engine::Mathf::Deg2Rad), std::cos(side * Engine::Mathf::Deg2Rad)};
        }
        return {0, -1};
    }
};

// The ball's own hit counts; from the next frame on, for a quarter of a
// second, balls do no damage to the face (their shockwave still does), and
// every contact cries out.
TEST_F(FaceHits, ASecondBallHitWithinAQuarterSecondDoesNoBallDamageAndEveryContactHurts) {
    ASSERT_TRUE(RunUntilState(State::Defensive1, 2.0f));
    boss->MinuteHand()->Step = 0;
    boss->HourHand()->Step = 0;
    app.RunFrames(3, kFrame);
    const Engine::Vector2 side = FreeSide();
    float ballDamage = 0.0f;
    const Base::Delegate<void(IDamageable*, IDamageDealer*, float)> watch(
        [&](IDamageable*, IDamageDealer* dealer, float amount) {
            if (dynamic_cast<Ball*>(dealer)) ballDamage += amount;
        });
    face->Damaged.Add(watch);
    sound.events.clear();
    ASSERT_TRUE(Hit(side));
    EXPECT_GT(ballDamage, 0.0f);
    EXPECT_TRUE(Playing(*face, 1, "Damaged"));
    app.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(face->DamageModifierBall(), 0.0f);
    ballDamage = 0.0f;
    ASSERT_TRUE(Hit(side));
    EXPECT_FLOAT_EQ(ballDamage, 0.0f) << "within a quarter second of the first";
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(face->DamageModifierBall(), 1.0f);
    ASSERT_TRUE(Hit(side));
    EXPECT_GT(ballDamage, 0.0f);
    EXPECT_EQ(Heard(AudioEventId::BossesClockPain), 3);
    face->Damaged.Remove(watch);
}

// The face dies while its bricks lie and fly: it survives the request, the
// other bricks are cleared within a second, the hands play their death for
// 2.1 s and go, the face blows up in slow motion and goes, and the level
// ends through its goal with the correction left at 0.01.
TEST_F(ClockFight, TheFacesDeathClearsTheBricksEndsTheHandsAndBlowsTheFaceUp) {
    StartFight();
    ASSERT_TRUE(RunUntilState(State::PostDefensive, 15.0f));
    app.RunFrames(10, kFrame);
    ASSERT_GT(TakenSlots(), 0);
    std::vector<std::shared_ptr<Brick>> hands = {BrickOfType(BrickType::Node_ClockBoss_003),
                                                 BrickOfType(BrickType::Node_ClockBoss_002)};
    sound.events.clear();
    face->Destroy(true);
    EXPECT_FALSE(face->IsDestroying());
    EXPECT_TRUE(face->IsIndestructible());
    EXPECT_EQ(Heard(AudioEventId::BossesClockDeath), 1);
    EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourClockBossDestroy>());
    for (const auto& hand : hands) {
        EXPECT_TRUE(hand->ContainsBehaviour<EntityBehaviourClockBossDestroy>());
        EXPECT_FALSE(hand->IsMonoAutoDestroy());
    }
    // A second request starts nothing more.
    face->Destroy(true);
    EXPECT_EQ(Heard(AudioEventId::BossesClockDeath), 1);
    const State frozen = boss->CurrentState();
    app.RunFrames(2, kFrame);
    EXPECT_EQ(boss->CurrentState(), frozen) << "the state machine stopped";
    for (const auto& part : {face, hands[0], hands[1]}) {
        EXPECT_TRUE(Playing(*part, 0, "Death"));
        EXPECT_TRUE(part->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
    }
    RunSeconds(1.05f);
    EXPECT_TRUE(AttackBricks().empty());
    EXPECT_FALSE(hands[0]->IsDestroying());
    RunSeconds(1.05f);
    for (const auto& hand : hands) EXPECT_TRUE(hand->IsDestroying());
    EXPECT_TRUE(Playing(*face, 0, "Explode"));
    EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourBlowUpInSlowmotion>());
    EXPECT_FALSE(face->ContainsBehaviour<EntityBehaviourClockBoss>());
    EXPECT_EQ(Engine::Physics2D::maxAngularCorrection(), 0.01f);
    ASSERT_TRUE(RunUntilWithin([&] { return face->IsDestroying(); }, 5.0f));
    EXPECT_TRUE(RunUntilWithin(
        [&] { return std::find(journal.begin(), journal.end(), "LevelGoalsReached 7") != journal.end(); }, 1.0f));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

// Torn down with its level (not in game), the face starts no death and
// still leaves the correction at 0.01.
TEST_F(ClockFight, AFaceGoneWithItsLevelStartsNoDeathAndLeavesTheCorrection) {
    app.RunFrames(30, kFrame);
    sound.events.clear();
    const std::weak_ptr<Brick> gone = face;
    face = nullptr;
    boss = nullptr;
    EndWorld();
    app.RunFrames(200, kFrame);
    EXPECT_EQ(Heard(AudioEventId::BossesClockDeath), 0);
    EXPECT_EQ(Engine::Physics2D::maxAngularCorrection(), 0.01f);
    EXPECT_TRUE(gone.expired());
}

}  // namespace
}  // namespace ClockTest
