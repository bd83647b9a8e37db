// The Freeze fight on its level of the game's content, with real physics:
// the machine's start, its phases by the boiler's health, the slam after
// the shield has stood open, and the death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "gameplay/data/EntityTypeNames.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossBoilerController.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossFaceController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "tests/gameplay/bosses/FreezeArena.h"

namespace BossArenaTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
using Vitrel::Audio::AudioEventId;
using T = EntityBehaviourType;

class FreezeFight : public FreezeArena {
protected:
    void SetUp() override { ASSERT_TRUE(BuildMachine(kFreezeWorld)); }
    int Heard(AudioEventId id) const { return static_cast<int>(std::count(sound.events.begin(), sound.events.end(), id)); }
    bool Playing(const Brick& brick, const char* state, int layer = 0) const {
        return brick.AnimatorRef() && brick.AnimatorRef()->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
    // Play from the first phase on, the entrance over, the balls parked.
    void StartInFirstPhase() {
        StartRecording();
        ParkBalls();
        ASSERT_TRUE(RunUntilState(S::FirstPhase, 2.0f)) << log.Text();
    }
};

TEST_F(FreezeFight, EveryTypeOfTheMachineIsBuiltAndItsLevelWithoutAMissingOne) {
    for (T type = T::FreezeBossFSM; type <= T::SteamBossEntranceMovement; type = static_cast<T>(static_cast<int>(type) + 1))
        EXPECT_TRUE(BehavioursFactory().Builds(type)) << ToString(type);
    const int leftOut = LogLinesWith("cannot be built yet") - LogLinesWith("CollisionBatBadBall cannot be built yet");
    EXPECT_EQ(leftOut, 0) << log.Text();
}

// Built with the level, the face makes its entrance before play starts.
TEST_F(FreezeFight, TheFaceComesInBeforePlayAndTheMachineStartsWithThePlayer) {
    EXPECT_TRUE(face->ContainsBehaviour<EntityBehaviourSnakeMove>());
    const float startX = face->WorldPosition().x;
    RunSeconds(1.0f);
    EXPECT_LT(face->WorldPosition().x, startX - 1.0f) << "the entrance pulls the face toward (30, 20)";
    EXPECT_EQ(LogLinesWith(" -> "), 0);
    const double started = Engine::Time::time();
    StartRecording();
    // The first change keeps the initial state; the face answers at once
    // with the greeting, a second's shake and then the first phase.
    const std::string text = log.Text();
    ASSERT_NE(text.find("Entrance -> Entrance"), std::string::npos) << text;
    EXPECT_EQ(text.find(" -> "), text.find("Entrance -> Entrance") + 8);
    EXPECT_EQ(Heard(AudioEventId::BossesFreezeInitial), 1);
    EXPECT_TRUE(boiler->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
    EXPECT_FALSE(face->ContainsBehaviour<EntityBehaviourSnakeMove>());
    EXPECT_EQ(Engine::Physics2D::maxAngularCorrection(), 8.0f);
    ASSERT_TRUE(RunUntilState(S::FirstPhase, 1.5f));
    EXPECT_NEAR(EnteredAt(S::FirstPhase) - started, 1.0, 2 * kFrame);
    EXPECT_FALSE(boiler->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
    EXPECT_EQ(LogLinesWith("Entrance -> FirstPhase"), 1);
    // The boiler is open to hits in the phase, behind its shield.
    EXPECT_FALSE(boiler->IsIndestructible());
}

TEST_F(FreezeFight, AMissingPartLeavesTheMachineInItsEntranceWithAnError) {
    weight->Destroy(false);
    StartRecording();
    RunSeconds(3.0f);
    EXPECT_EQ(LogLinesWith("Not all Boss controllers loaded"), 1) << log.Text();
    EXPECT_EQ(LogLinesWith("Entrance -> Entrance"), 1);
    EXPECT_EQ(LogLinesWith(" -> "), 1);
    EXPECT_EQ(Machine()->CurrentState(), S::Entrance);
    EXPECT_EQ(Heard(AudioEventId::BossesFreezeInitial), 0);
}

// A hit in a phase: a second's warning, the attack, and the next phase by
// the boiler's health once the face's freak-out is over.
TEST_F(FreezeFight, AfterAnAttackTheBoilersHealthChoosesThePhase) {
    struct Case {
        float hpBeforeHit;  // of 100; a ball takes 10
        S after;
    };
    const Case cases[] = {{95, S::FirstPhase}, {91, S::SecondPhase}, {51, S::ThirdPhase}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hpBeforeHit);
        if (!first) {
            EndWorld();
            changes.clear();
            ASSERT_TRUE(BuildMachine(kFreezeWorld));
        }
        first = false;
        StartInFirstPhase();
        boiler->SetCurrentHp(c.hpBeforeHit);
        HitBoiler();
        ASSERT_FLOAT_EQ(boiler->CurrentHp(), c.hpBeforeHit - 10.0f);
        EXPECT_EQ(Machine()->CurrentState(), S::FirstPreAttack);
        EXPECT_TRUE(boiler->IsIndestructible());
        ASSERT_TRUE(RunUntilState(S::FirstAttack, 1.5f));
        EXPECT_NEAR(EnteredAt(S::FirstAttack) - EnteredAt(S::FirstPreAttack), 1.0, 2 * kFrame);
        ASSERT_TRUE(RunUntilWithin([&] { return Machine()->CurrentState() != S::FirstAttack; }, 20.0f))
            << "the freak-out never ended";
        EXPECT_EQ(Machine()->CurrentState(), c.after);
        EXPECT_EQ(Machine()->OldState(), S::FirstAttack);
    }
}

// In the third phase, a shield locked open and left alone for 10 s brings
// the slam: the warning, the face down to -28 and back up to 20.
TEST_F(FreezeFight, TheShieldStandingOpenForTenSecondsInTheThirdPhaseBringsTheSlam) {
    StartInFirstPhase();
    Machine()->ChangeState(S::ThirdPhase);
    RunSeconds(0.5f);
    ASSERT_TRUE(OpenShieldUntilLocked());
    const double locked = Engine::Time::time();
    EXPECT_TRUE(Machine()->IsFreakOutCountdownRunning());
    float lowest = 100.0f;
    double lowestAt = 0;
    ASSERT_TRUE(RunUntilWithin([&] {
        if (Machine()->CurrentState() == S::MoveAbovePlayer && face->WorldPosition().y < lowest) {
            lowest = face->WorldPosition().y;
            lowestAt = Engine::Time::time();
        }
        return EnteredAt(S::ThirdPhase, 1) >= 0.0;
    }, 16.0f)) << log.Text();
    EXPECT_NEAR(EnteredAt(S::PreMoveAbovePlayer) - locked, 10.0, 3 * kFrame);
    EXPECT_EQ(Heard(AudioEventId::BossesFreezePrepAttack), 1);
    const double slam = EnteredAt(S::MoveAbovePlayer);
    EXPECT_NEAR(slam - EnteredAt(S::PreMoveAbovePlayer), 1.0, 2 * kFrame);
    EXPECT_EQ(Heard(AudioEventId::BossesFreezeAttack), 1);
    EXPECT_NEAR(lowest, -28.0f, 0.5f);
    EXPECT_NEAR(lowestAt - slam, 1.4, 3 * kFrame);
    EXPECT_NEAR(EnteredAt(S::ThirdPhase, 1) - slam, 2.9, 3 * kFrame);
    EXPECT_NEAR(face->WorldPosition().y, 20.0f, 0.5f);
    EXPECT_FALSE(face->Rigidbody2D()->isKinematic());
}

// The countdown is not stopped by the fatal hit itself: the death must
// stop it, or it pulls the dying boss into the slam. Killed 9 s after the
// lock, the countdown would run out during the death's 2 s wait.
TEST_F(FreezeFight, AKillAfterTheLockStaysInTheDeathUntilTheBlowUp) {
    for (const float killedAfter : {2.0f, 9.0f}) {
        SCOPED_TRACE(killedAfter);
        if (!boiler) {
            changes.clear();
            sound.events.clear();
            ASSERT_TRUE(BuildMachine(kFreezeWorld));
        }
        StartInFirstPhase();
        Machine()->ChangeState(S::ThirdPhase);
        RunSeconds(0.5f);
        ASSERT_TRUE(OpenShieldUntilLocked());
        RunSeconds(killedAfter);
        ASSERT_EQ(Machine()->CurrentState(), S::ThirdPhase);
        boiler->SetCurrentHp(10.0f);
        HitBoiler();
        // A killed brick goes at the end of its frame.
        app.RunFrames(1, kFrame);
        ASSERT_EQ(Machine()->CurrentState(), S::DeathAnimation);
        EXPECT_FALSE(Machine()->IsFreakOutCountdownRunning());
        ASSERT_TRUE(RunUntilWithin([&] { return boiler->ContainsBehaviour<EntityBehaviourBlowUpInSlowmotion>(); }, 4.0f));
        RunSeconds(10.0f);
        EXPECT_FALSE(Entered(S::PreMoveAbovePlayer));
        EXPECT_EQ(changes.back().first, S::DeathAnimation);
        EXPECT_EQ(Heard(AudioEventId::BossesFreezePrepAttack), 0);
        face = shield = weight = boiler = nullptr;
        EndWorld();
    }
}

TEST_F(FreezeFight, TheBoilersDeathShowsThenClearsThenBlowsUpTheThreePartsButNotTheWeight) {
    StartInFirstPhase();
    const std::vector<std::shared_ptr<Brick>> parts = {face, shield, boiler};
    boiler->Destroy(true);
    ASSERT_EQ(Machine()->CurrentState(), S::DeathAnimation);
    for (const auto& part : parts) {
        EXPECT_FALSE(part->IsDestroying());
        EXPECT_TRUE(part->IsIndestructible());
        EXPECT_TRUE(Playing(*part, "Death")) << Vitrel::Gameplay::ToString(part->Type());
    }
    EXPECT_EQ(Heard(AudioEventId::BossesFreezeDeath), 1);
    EXPECT_TRUE(boiler->ContainsBehaviour<EntityBehaviourContinuousCameraShake>());
    RunSeconds(1.9f);
    EXPECT_TRUE(Playing(*face, "Death"));
    EXPECT_FALSE(boiler->ContainsBehaviour<EntityBehaviourBlowUpInSlowmotion>());
    RunSeconds(0.2f);
    for (const auto& part : parts) EXPECT_TRUE(Playing(*part, "Explode")) << Vitrel::Gameplay::ToString(part->Type());
    EXPECT_TRUE(boiler->ContainsBehaviour<EntityBehaviourBlowUpInSlowmotion>());
    EXPECT_FALSE(boiler->ContainsBehaviour<EntityBehaviourFreezeBossFSM>());
    EXPECT_EQ(Engine::Physics2D::maxAngularCorrection(), 0.01f);
    ASSERT_TRUE(RunUntilWithin([&] { return boiler->IsDestroying(); }, 5.0f));
    for (const auto& part : parts) EXPECT_TRUE(part->IsDestroying()) << Vitrel::Gameplay::ToString(part->Type());
    EXPECT_FALSE(weight->IsDestroying());
    EXPECT_TRUE(RunUntilWithin(
        [&] { return std::find(journal.begin(), journal.end(), "LevelGoalsReached 7") != journal.end(); }, 2.0f));
    EXPECT_EQ(Engine::Physics2D::maxAngularCorrection(), 0.01f);
}

TEST_F(FreezeFight, ALevelTornDownDuringTheDeathLeavesNothingRunning) {
    for (const float after : {0.5f, 2.2f}) {
        SCOPED_TRACE(after);
        if (!boiler) {
            ASSERT_TRUE(BuildMachine(kFreezeWorld));
        }
        StartInFirstPhase();
        boiler->Destroy(true);
        RunSeconds(after);
        const std::weak_ptr<Brick> gone = boiler;
        face = shield = weight = boiler = nullptr;
        EndWorld();
        app.RunFrames(300, kFrame);
        EXPECT_TRUE(gone.expired());
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    }
}

}  // namespace
}  // namespace BossArenaTest
