// The Steam fight on its level of the game's content: the Freeze machine
// with its own answer to a hit in the third phase (the face flies off the
// top, the boiler fires its warning volley, then the slam), and its own
// parts' tuning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gameplay/bosses/EntityBehaviourFreezeBossFaceController.h"
#include "gameplay/bosses/EntityBehaviourSteamBossFSM.h"
#include "tests/gameplay/bosses/FreezeArena.h"

namespace BossArenaTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
using Vitrel::Audio::AudioEventId;
using Engine::Vector3;

class SteamFight : public FreezeArena {
protected:
    void SetUp() override {
        ASSERT_TRUE(BuildMachine(kSteamWorld));
        StartRecording();
        ParkBalls();
        ASSERT_TRUE(RunUntilState(S::FirstPhase, 2.0f));
        app.RunFrames(1, kFrame);
    }
    int Heard(AudioEventId id) const { return static_cast<int>(std::count(sound.events.begin(), sound.events.end(), id)); }
};

TEST_F(SteamFight, TheMachineIsTheSteamOneWithItsOwnSoundsAndVortexShield) {
    EXPECT_NE(dynamic_cast<EntityBehaviourSteamBossFSM*>(Machine()), nullptr);
    EXPECT_TRUE(Machine()->IsSteam());
    EXPECT_EQ(Heard(AudioEventId::BossesSteamInitial), 1);
    EXPECT_EQ(Heard(AudioEventId::BossesFreezeInitial), 0);
    EXPECT_FLOAT_EQ(weight->VortexModifier(), 15.0f);
    EXPECT_FLOAT_EQ(weight->GustModifier(), 0.0f);
}

TEST_F(SteamFight, TheAttackVolleyFiresFiveBricks) {
    int fired = 0;
    const Base::Delegate<void(const std::shared_ptr<GameEntity>&)> watch([&](const std::shared_ptr<GameEntity>& e) {
        if (auto* made = dynamic_cast<Brick*>(e.get()); made && made->Type() == BrickType::Node_Brick_026) ++fired;
    });
    Entities().BricksController().EntitySpawned.Add(watch);
    HitBoiler();
    ASSERT_TRUE(RunUntilState(S::FirstAttack, 1.5f));
    // Five bricks at most 1.5 s apart, each followed by its interval.
    RunSeconds(7.6f);
    Entities().BricksController().EntitySpawned.Remove(watch);
    EXPECT_EQ(fired, 5);
}

// A hit in the third phase: 1.25 s, the flight off the top, 1.5 s, the
// warning volley, 1 s, the slam, and the third phase again; the countdown
// of the shield locked open before the hit is cancelled by it.
TEST_F(SteamFight, AHitInTheThirdPhaseFliesOffFiresTheWarningThenSlams) {
    Machine()->ChangeState(S::ThirdPhase);
    RunSeconds(0.5f);
    ASSERT_TRUE(OpenShieldUntilLocked());
    const double locked = Engine::Time::time();
    ASSERT_TRUE(Machine()->IsFreakOutCountdownRunning());
    struct Shot {
        Vector3 offset;
        double at;
        std::weak_ptr<GameEntity> brick;
        Engine::Vector2 velocity;
    };
    std::vector<Shot> shots;
    const Base::Delegate<void(const std::shared_ptr<GameEntity>&)> watch([&](const std::shared_ptr<GameEntity>& e) {
        auto* made = dynamic_cast<Brick*>(e.get());
        if (made && made->Type() == BrickType::Node_Brick_026 && Machine() &&
            Machine()->CurrentState() == S::WarningShot)
            shots.push_back({e->WorldPosition() - boiler->WorldPosition(), Engine::Time::time(), e, {}});
    });
    Entities().BricksController().EntitySpawned.Add(watch);
    HitBoiler();
    EXPECT_EQ(Machine()->CurrentState(), S::PreFlyOffScreen);
    EXPECT_FALSE(Machine()->IsFreakOutCountdownRunning());
    const double hit = Engine::Time::time();
    float highest = -100.0f;
    ASSERT_TRUE(RunUntilWithin([&] {
        highest = std::max(highest, face->WorldPosition().y);
        for (Shot& shot : shots)
            if (auto brick = shot.brick.lock(); brick && shot.velocity.y == 0) shot.velocity = brick->Rigidbody2D()->velocity();
        return EnteredAt(S::ThirdPhase, 1) >= 0.0;
    }, 20.0f)) << log.Text();
    Entities().BricksController().EntitySpawned.Remove(watch);
    EXPECT_NEAR(EnteredAt(S::FlyOffScreen) - hit, 1.25, 2 * kFrame);
    // Up against the playfield's top, the flight ends where the wall stops
    // it, and the wait follows.
    EXPECT_GT(highest, 25.0f) << "the face went up";
    const double warning = EnteredAt(S::WarningShot);
    ASSERT_GT(warning, 0.0);
    EXPECT_GE(warning - EnteredAt(S::FlyOffScreen), 1.5 + 1.0);
    ASSERT_EQ(shots.size(), 3u);
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shots[i].offset.x, 0.0f, 0.01f);
        EXPECT_NEAR(shots[i].offset.y, -30.0f, 0.01f);
        EXPECT_NEAR(shots[i].velocity.x, 0.0f, 0.01f);
        EXPECT_NEAR(shots[i].velocity.y, -150.0f, 2.0f);
        EXPECT_NEAR(shots[i].at - warning, 0.2 * static_cast<double>(i), 2 * kFrame);
    }
    // The last brick is followed by its interval, then the report.
    EXPECT_NEAR(EnteredAt(S::PreMoveAbovePlayer) - warning, 0.6, 2 * kFrame);
    EXPECT_EQ(Heard(AudioEventId::BossesSteamPrepAttack), 1);
    EXPECT_NEAR(EnteredAt(S::MoveAbovePlayer) - EnteredAt(S::PreMoveAbovePlayer), 1.0, 2 * kFrame);
    EXPECT_NEAR(EnteredAt(S::ThirdPhase, 1) - EnteredAt(S::MoveAbovePlayer), 2.9, 3 * kFrame);
    // Past the time the cancelled countdown would have run out.
    RunUntilWithin([&] { return Engine::Time::time() > locked + 10.5; }, 10.0f);
    EXPECT_LT(EnteredAt(S::PreMoveAbovePlayer, 1), 0.0);
}

}  // namespace
}  // namespace BossArenaTest
