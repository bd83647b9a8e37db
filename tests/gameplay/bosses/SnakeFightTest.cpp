// The snake fight on its level of the game's content, with real physics:
// the swim, the attack timer, the lunge and what interrupts it, the chain
// that keeps its length, and the head's death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/EntityBehaviourSnakeDeathAnim.h"
#include "gameplay/bosses/EntityBehaviourSnakeLungeCollision.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace BossArenaTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
using Vitrel::Audio::AudioEventId;
using Vitrel::Audio::AudioId;
using T = EntityBehaviourType;
using Engine::Vector3;

float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Tells when the head has another mover than at the last look. The last one
// is held weakly: an optimised build's allocator puts the next mover where
// the freed one was, so comparing addresses alone missed the handover.
class MoverWatch {
public:
    bool Changed(const std::shared_ptr<EntityBehaviourSnakeMove>& now) {
        const bool changed = now ? (m_last.expired() || now != m_last.lock()) : m_hadOne;
        m_last = now;
        m_hadOne = now != nullptr;
        return changed;
    }

private:
    std::weak_ptr<EntityBehaviourSnakeMove> m_last;
    bool m_hadOne = false;
};

class SnakeFight : public BossArena {
protected:
    void SetUp() override {
        ASSERT_TRUE(BuildStoryBoss(1));
        head = BrickOfType(BrickType::Node_Brick_009);
        ASSERT_NE(head, nullptr);
    }
    std::shared_ptr<EntityBehaviourSnakeMove> Mover() const { return head->GetBehaviour<EntityBehaviourSnakeMove>(); }
    // The move the head is making, by the type its mover hands over to.
    bool Moving(T next) const {
        const auto mover = Mover();
        return mover && mover->NextBehaviourType() == next;
    }
    bool Lunging() const { return Moving(T::MoveState1) && head->ContainsBehaviour<EntityBehaviourSnakeLungeCollision>(); }
    int Heard(AudioEventId id) const { return static_cast<int>(std::count(sound.events.begin(), sound.events.end(), id)); }
    std::vector<std::shared_ptr<Brick>> Segments() const { return BricksOfType(BrickType::Node_Brick_008); }
    bool Playing(const char* state) const {
        return head->AnimatorRef() && head->AnimatorRef()->GetCurrentAnimatorStateInfo(1).IsName(state);
    }

    std::shared_ptr<Brick> head;
};

TEST_F(SnakeFight, EveryTypeOfTheFightIsBuiltAndItsLevelWithoutAMissingOne) {
    for (T type : {T::MoveState1, T::MoveState2, T::SnakeAttack, T::SnakePrepareAttack, T::SnakeWaitBetweenAttack,
                   T::SnakeBodyConnector, T::SnakeBodyRespawner, T::SnakeCollision, T::SnakeHeadAnim,
                   T::SnakeFixAnchor, T::SnakeDeathCameraShake})
        EXPECT_TRUE(BehavioursFactory().Builds(type)) << ToString(type);
    // Every bat asks for the first bad bat's rule, which its own fight
    // brings; nothing else of the level is left out.
    auto leftOut = [&] {
        return LogLinesWith("cannot be built yet") - LogLinesWith("CollisionBatBadBall cannot be built yet");
    };
    EXPECT_EQ(leftOut(), 0) << log.Text();
    EndWorld();
    ASSERT_TRUE(BuildBossRushLevel(1));
    EXPECT_NE(BrickOfType(BrickType::Node_Brick_009), nullptr);
    EXPECT_EQ(leftOut(), 0) << log.Text();
}

// Once the level is built the head's hinge draws its first segment in, and
// the head greets the player.
TEST_F(SnakeFight, TheHeadsHingeHalvesItsConnectedAnchorOnceTheLevelIsBuilt) {
    auto* hinge = head->Rigidbody2D()->gameObject()->GetComponent<Engine::HingeJoint2D>();
    ASSERT_NE(hinge, nullptr);
    // The first segment was authored 8 units beyond the head's edge.
    EXPECT_NEAR(hinge->connectedAnchor().x, 4.0f, 0.01f);
    EXPECT_NEAR(hinge->connectedAnchor().y, 0.0f, 0.01f);
    EXPECT_EQ(Heard(AudioEventId::BossesSnakeInitial), 1);
}

TEST_F(SnakeFight, TheHeadSwimsBetweenTheTopAndTheBottomAndHandsOverWithinFiveUnits) {
    StartFight();
    // Each handover: where the head was, against the target of the move it ended.
    std::vector<std::pair<T, Vector3>> handovers;
    MoverWatch watch;
    watch.Changed(Mover());
    T lastNext = Mover()->NextBehaviourType().value();
    RunUntilWithin([&] {
        const auto now = Mover();
        if (watch.Changed(now) && now) {
            handovers.emplace_back(lastNext, head->WorldPosition());
            lastNext = now->NextBehaviourType().value();
        }
        return handovers.size() >= 3;
    }, 9.0f);
    ASSERT_GE(handovers.size(), 3u) << "the head stopped swimming";
    for (const auto& [ended, at] : handovers) {
        ASSERT_TRUE(ended == T::MoveState2 || ended == T::MoveState1) << ToString(ended);
        const Vector3 target = ended == T::MoveState2 ? Vector3(0, 30, 0) : Vector3(0, -30, 0);
        EXPECT_LE(Distance(at, target), 5.5f) << ToString(ended) << " at " << at.x << ", " << at.y;
    }
    EXPECT_NE(handovers[0].first, handovers[1].first);
    EXPECT_NE(handovers[1].first, handovers[2].first);
}

// Every 9.3 s the head winds up at (-60, 17), then lunges at the bat.
TEST_F(SnakeFight, TheHeadWindsUpEveryNinePointThreeSecondsAndThenLunges) {
    StartFight();
    std::vector<double> windUps;
    Vector3 arrival;
    bool lunged = false;
    MoverWatch watch;
    watch.Changed(Mover());
    int pains = 0;
    double t = 0;
    RunUntilWithin([&] {
        t += kFrame;
        const bool changed = watch.Changed(Mover());
        // A lunge knocked back by the ball resting on the bat winds up too,
        // with a cry of pain; the timer's wind-ups come without one.
        const int painsNow = Heard(AudioEventId::BossesSnakePain);
        if (changed && Moving(T::SnakeAttack) && painsNow == pains) windUps.push_back(t);
        pains = painsNow;
        if (changed && Lunging() && !lunged) {
            lunged = true;
            arrival = head->WorldPosition();
        }
        return windUps.size() >= 2;
    }, 20.0f);
    ASSERT_EQ(windUps.size(), 2u);
    // The timer runs from the level's creation, a frame before play.
    EXPECT_NEAR(windUps[0], 9.3, 2 * kFrame);
    EXPECT_NEAR(windUps[1] - windUps[0], 9.3, 2 * kFrame);
    EXPECT_EQ(sound.Played(AudioId::BossesSnakePrepareAttack), 2);
    ASSERT_TRUE(lunged);
    EXPECT_LE(Distance(arrival, Vector3(-60, 17, 0)), 5.5f) << arrival.x << ", " << arrival.y;
    EXPECT_GE(Heard(AudioEventId::BossesSnakeAttack), 1);
}

// A lunge is knocked back into a new wind-up by player one's things only.
TEST_F(SnakeFight, PlayerOnesBallInterruptsALungeAndPlayerTwosDoesNot) {
    struct Case {
        int player;
        bool interrupts;
    };
    EndWorld();
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.player);
        ASSERT_TRUE(BuildStoryBossCoop(1));
        head = BrickOfType(BrickType::Node_Brick_009);
        StartFight();
        ASSERT_NE(PlayerBat(c.player), nullptr);
        // The lunge as the wind-up's arrival starts it.
        head->RemoveBehaviour<EntityBehaviourSnakeMove>();
        BehavioursFactory().AddBehaviour(head, T::SnakeAttack, {});
        ASSERT_TRUE(Lunging());
        sound.events.clear();
        sound.stoppedEvents.clear();
        ASSERT_TRUE(HitBy(*head, c.player, 5.5f));
        app.RunFrames(1, kFrame);
        EXPECT_EQ(Moving(T::SnakeAttack), c.interrupts);
        EXPECT_EQ(Heard(AudioEventId::BossesSnakePain), c.interrupts ? 1 : 0);
        EXPECT_EQ(std::count(sound.stoppedEvents.begin(), sound.stoppedEvents.end(), AudioEventId::BossesSnakeAttack),
                  c.interrupts ? 1 : 0);
        EXPECT_EQ(head->ContainsBehaviour<EntityBehaviourSnakeLungeCollision>(), !c.interrupts);
        EndWorld();
    }
}

TEST_F(SnakeFight, ABrokenSegmentIsBridgedAndReplacedOnlyInsideTheChainAndInGame) {
    struct Case {
        const char* what;
        size_t index;  // of the segment broken, from the head
        bool isIngame;
        size_t segmentsAfter;
    };
    const Case cases[] = {
        {"inner, in game", 2, true, 6}, {"tail, in game", 5, true, 5}, {"inner, clean-up", 2, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!head) {
            ASSERT_TRUE(BuildStoryBoss(1));
            head = BrickOfType(BrickType::Node_Brick_009);
        }
        StartFight();
        RunSeconds(1.0f);
        const auto before = Segments();
        ASSERT_EQ(before.size(), 6u);
        const std::shared_ptr<Brick> tail = before.back();
        Engine::Transform* tailAt = tail->TransformRef();
        const Vector3 grownAt = tailAt->TransformPoint({-15, 0, 0});
        const Vector3 tailWas = tail->WorldPosition();
        sound.events.clear();
        before[c.index]->Destroy(c.isIngame);
        const auto after = Segments();
        EXPECT_EQ(after.size(), c.segmentsAfter);
        const bool replaced = c.segmentsAfter == 6;
        EXPECT_EQ(Heard(AudioEventId::BossesSnakeBodySmash), replaced ? 1 : 0);
        if (replaced) {
            // Its neighbours are joined straight through.
            const auto& towardHead = before[c.index - 1];
            const auto& towardTail = before[c.index + 1];
            ASSERT_FALSE(towardHead->JointsTo().empty());
            EXPECT_EQ(towardHead->JointsTo().front(), towardTail);
            EXPECT_EQ(towardTail->JointsFrom().front(), towardHead);
            auto* joint = towardHead->Rigidbody2D()->gameObject()->GetComponent<Engine::Joint2D>();
            ASSERT_NE(joint, nullptr);
            EXPECT_EQ(joint->connectedBody(), towardTail->Rigidbody2D());
            // The new tail: 15 units along the old tail's -x, hinged at the midpoint.
            const std::shared_ptr<Brick> grown = after.back();
            ASSERT_NE(grown, tail);
            EXPECT_LT(Distance(grown->WorldPosition(), grownAt), 0.01f);
            ASSERT_EQ(tail->JointsTo().size(), 1u);
            EXPECT_EQ(tail->JointsTo().front(), grown);
            auto* hinge = tail->Rigidbody2D()->gameObject()->GetComponent<Engine::HingeJoint2D>();
            ASSERT_NE(hinge, nullptr);
            const Vector3 anchor = tailAt->TransformPoint({hinge->anchor().x, hinge->anchor().y, 0});
            EXPECT_LT(Distance(anchor, tailWas + (grownAt - tailWas) * 0.5f), 0.01f);
            EXPECT_FALSE(hinge->useLimits());
            EXPECT_FALSE(hinge->useMotor());
        } else {
            EXPECT_EQ(tail->JointsTo().size(), 0u);
        }
        EndWorld();
        head = nullptr;
    }
}

// A tail that hangs at an angle grows its segment turned 15 degrees back
// toward straight; within 15 degrees of straight it grows straight on.
TEST_F(SnakeFight, ATurnedTailGrowsItsSegmentTurnedBackFifteenDegrees) {
    struct Case {
        float tailZ;
        float grownZ;
    };
    const Case cases[] = {{90, 75}, {270, 285}, {10, 10}, {350, 350}};
    StartFight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tailZ);
        const auto before = Segments();
        ASSERT_GE(before.size(), 3u);
        const std::shared_ptr<Brick> tail = before.back();
        Engine::Transform* tailAt = tail->TransformRef();
        tailAt->SetLocalEulerAngles({0, 0, c.tailZ});
        tail->Rigidbody2D()->SetRotation(c.tailZ);
        const Vector3 straight = tailAt->TransformPoint({-15, 0, 0});
        before[1]->Destroy(true);
        const auto after = Segments();
        ASSERT_EQ(after.size(), before.size());
        const std::shared_ptr<Brick> grown = after.back();
        EXPECT_NEAR(grown->TransformRef()->localEulerAngles().z, c.grownZ, 0.05f);
        // 15 units out either way; turned 15 degrees off the tail's -x when turned at all.
        const Vector3 out = grown->WorldPosition() - tail->WorldPosition();
        EXPECT_NEAR(std::hypot(out.x, out.y), 15.0f, 0.01f);
        const Vector3 along = straight - tail->WorldPosition();
        const float cosine = (out.x * along.x + out.y * along.y) / (15.0f * 15.0f);
        EXPECT_NEAR(cosine, c.tailZ == c.grownZ ? 1.0f : std::cos(15.0f * 3.14159265f / 180.0f), 0.001f);
        app.RunFrames(1, kFrame);
    }
}

// The head's death, step by step, and the level's end through its goal.
TEST_F(SnakeFight, TheHeadsDeathShakesAndClearsThenDiesExplodesAndBlowsUp) {
    const float correction = Engine::Physics2D::maxAngularCorrection();
    StartFight();
    RunSeconds(1.0f);
    head->Destroy(true);
    // At once: the head survives with its death and the shake only.
    EXPECT_FALSE(head->IsDestroying());
    EXPECT_TRUE(head->IsIndestructible());
    EXPECT_EQ(head->Behaviours().size(), 2u);
    EXPECT_TRUE(head->ContainsBehaviour<EntityBehaviourSnakeDeathAnim>());
    EXPECT_TRUE(head->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
    EXPECT_EQ(Heard(AudioEventId::BossesSnakeDeath), 1);
    // A second request starts nothing more.
    head->Destroy(true);
    EXPECT_EQ(Heard(AudioEventId::BossesSnakeDeath), 1);
    RunSeconds(2.3f);
    EXPECT_TRUE(head->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
    EXPECT_LT(Segments().size(), 6u) << "the clearing has begun";
    RunSeconds(0.3f);
    EXPECT_TRUE(Segments().empty());
    EXPECT_FALSE(head->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
    EXPECT_TRUE(Playing("Death"));
    EXPECT_FALSE(head->IsDestroying());
    RunSeconds(1.1f);
    EXPECT_FALSE(head->ContainsBehaviour<EntityBehaviourBlowUpInSlowmotion>());
    RunSeconds(0.1f);
    EXPECT_TRUE(Playing("Explode"));
    EXPECT_TRUE(head->ContainsBehaviour<EntityBehaviourBlowUpInSlowmotion>());
    EXPECT_FALSE(head->ContainsBehaviour<EntityBehaviourSnakeDeathAnim>());
    // The slow motion runs in game time, slowed: a few real seconds at most.
    ASSERT_TRUE(RunUntilWithin([&] { return head->IsDestroying(); }, 5.0f));
    EXPECT_TRUE(RunUntilWithin(
        [&] { return std::find(journal.begin(), journal.end(), "LevelGoalsReached 7") != journal.end(); }, 1.0f));
    EXPECT_EQ(Engine::Physics2D::maxAngularCorrection(), correction);
}

// The level torn down at each step of the head's death: nothing of the
// death runs on afterwards, and the game is back at full speed.
TEST_F(SnakeFight, ALevelTornDownDuringTheHeadsDeathLeavesNothingRunning) {
    for (const float after : {0.5f, 3.0f, 3.9f}) {
        SCOPED_TRACE(after);
        if (!head) {
            ASSERT_TRUE(BuildStoryBoss(1));
            head = BrickOfType(BrickType::Node_Brick_009);
        }
        StartFight();
        head->Destroy(true);
        RunSeconds(after);
        const std::weak_ptr<Brick> gone = head;
        head = nullptr;
        EndWorld();
        app.RunFrames(300, kFrame);
        EXPECT_TRUE(gone.expired());
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    }
}

}  // namespace
}  // namespace BossArenaTest
