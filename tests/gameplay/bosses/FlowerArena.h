#pragma once
// The flower on its level of the game's content (world 5's boss), with the
// head's state machine at hand and the ways a test moves the fight on: the
// entrance waited out, a ring broken, the head hit by a ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/bosses/EntityBehaviourFlowerBoss.h"
#include "gameplay/bosses/EntityBehaviourFlowerGuillotinePetal.h"
#include "gameplay/bosses/EntityBehaviourFlowerPetal.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatBallLaunch.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace FlowerTest {

using namespace BossArenaTest;
using namespace Vitrel::Gameplay::Behaviours;
using Vitrel::Audio::AudioEventId;
using State = EntityBehaviourFlowerBoss::State;
using T = EntityBehaviourType;
using Engine::Vector3;

inline float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class FlowerFight : public BossArena {
protected:
    static constexpr int kWorld = 5;

    void SetUp() override { ASSERT_TRUE(BuildFlower()); }
    // The flower's story level, played and past its entrance.
    bool BuildFlower() {
        if (!BuildStoryBoss(kWorld)) return false;
        return FindHead() && Begin();
    }
    // The bat launches no ball of its own (the start of play lets it): the
    // balls of a test are the test's.
    void HoldBatsBall() {
        if (const auto bat = PlayerBat(0))
            if (const auto launch = bat->GetBehaviour<EntityBehaviourBatBallLaunch>()) launch->SetIsAutoLaunchPaused(true);
    }
    bool FindHead() {
        head = BrickOfType(BrickType::Node_Flower_001);
        boss = head ? head->GetBehaviour<EntityBehaviourFlowerBoss>() : nullptr;
        return boss != nullptr;
    }
    // Starts play and runs until the entrance is over and the state
    // machine has taken its first step.
    bool Begin() {
        StartFight();
        HoldBatsBall();
        const bool begun =
            RunUntilWithin([&] { return boss->Started() && boss->CurrentState() != State::None; }, 6.0f);
        ClearBalls();
        return begun;
    }
    // The balls in play taken away (the bat's first one is launched before
    // the entrance is over).
    void ClearBalls() {
        // Balls taken or fired by the test would otherwise spend the
        // player's lives and fail the level.
        if (LivesController* lives = world->LivesController()) lives->ChangeCurrentLives(20);
        for (const auto& ball : Entities().BallsController().SpawnedReadonly()) ball->Destroy(false);
        app.RunFrames(1, kFrame);
    }

    State Now() const { return boss->CurrentState(); }
    bool RunUntilState(State state, float seconds) {
        return RunUntilWithin([&] { return Now() == state; }, seconds);
    }
    int Heard(AudioEventId id) const { return static_cast<int>(std::count(sound.events.begin(), sound.events.end(), id)); }
    std::vector<std::shared_ptr<EntityBehaviourFlowerPetal>> LivePetals() const {
        std::vector<std::shared_ptr<EntityBehaviourFlowerPetal>> live;
        for (const auto& petal : boss->Petals())
            if (petal && !petal->EntityDestroyed()) live.push_back(petal);
        return live;
    }
    // Every petal of the ring taken away (as the level's clean-up takes
    // bricks: without the shards a hit would drop, which would fly into
    // the next ring).
    void BreakRing() {
        for (const auto& petal : LivePetals()) petal->PetalBrick().Destroy(false);
        app.RunFrames(1, kFrame);
    }
    // The ring broken and the head hit: the offensive state of the ring
    // after its one second's wait.
    bool OpenOffensive(State offensive) {
        BreakRing();
        if (!HitBy(*head, 0)) return false;
        return RunUntilState(offensive, 2.0f);
    }
    void SetHealth(float fraction) { head->SetCurrentHp(boss->MaxHealth() * fraction); }

    std::shared_ptr<Brick> head;
    std::shared_ptr<EntityBehaviourFlowerBoss> boss;
};

}  // namespace FlowerTest
