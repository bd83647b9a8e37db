#pragma once
// The clock's arena: the boss arena on world 8's boss level, with the face,
// its state machine, the hands and the ring of attack bricks at hand. The
// face's set-up routine runs a frame after the level is built, so the cycle
// is running once the arena is set up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/EntityBehaviourClockAttackBrick.h"
#include "gameplay/bosses/EntityBehaviourClockBoss.h"
#include "gameplay/bosses/EntityBehaviourClockBossDestroy.h"
#include "gameplay/bosses/EntityBehaviourClockBossHand.h"
#include "gameplay/bosses/EntityBehaviourClockShakable.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace ClockTest {

using namespace Vitrel::Gameplay;
using namespace Vitrel::Gameplay::Behaviours;
using State = EntityBehaviourClockBoss::State;
using T = EntityBehaviourType;
using Vitrel::Audio::AudioEventId;
using Vitrel::Audio::AudioId;

constexpr int kWorld = 8;
constexpr int kSlots = 20;

inline const char* Name(State s) {
    static const char* names[] = {"None",       "PreDefensive", "Defensive1",  "Defensive2", "Defensive3",
                                  "PostDefensive", "PreOffensive", "Offensive1", "Offensive2", "Offensive3",
                                  "PostOffensive", "Shake",       "Wait",        "Count"};
    return names[static_cast<int>(s)];
}

class ClockFight : public BossArenaTest::BossArena {
public:
    void SetUp() override {
        ASSERT_TRUE(resources);
        ASSERT_TRUE(BuildStoryBoss(kWorld));
        face = BrickOfType(BrickType::Node_ClockBoss_001);
        ASSERT_NE(face, nullptr);
        boss = face->GetBehaviour<EntityBehaviourClockBoss>();
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(RunUntil([&] { return boss->CurrentState() != State::None; }, 5));
        ASSERT_NE(boss->MinuteHand(), nullptr);
        ASSERT_NE(boss->HourHand(), nullptr);
    }

    // Runs frames of `frame` seconds until the face is in `state`; false
    // after `seconds`.
    bool RunUntilState(State state, float seconds, double frame = kFrame) {
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i) {
            if (boss->CurrentState() == state) return true;
            app.RunFrames(1, frame);
        }
        return boss->CurrentState() == state;
    }

    int Heard(AudioEventId id) const { return static_cast<int>(std::count(sound.events.begin(), sound.events.end(), id)); }
    int Stopped(AudioEventId id) const {
        return static_cast<int>(std::count(sound.stoppedEvents.begin(), sound.stoppedEvents.end(), id));
    }
    static bool Playing(const GameEntity& entity, int layer, const char* state) {
        return entity.AnimatorRef() && entity.AnimatorRef()->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }

    EntityBehaviourClockBoss::AttackBricksCollection& Ring() const { return *boss->AttackBricks(); }
    int TakenSlots() const {
        int n = 0;
        for (int i = 0; i < kSlots; ++i) n += Ring().IsTaken(i) ? 1 : 0;
        return n;
    }
    // The live attack bricks of the level, in the ring or flying.
    std::vector<std::shared_ptr<Brick>> AttackBricks() const {
        std::vector<std::shared_ptr<Brick>> live;
        for (const auto& brick : BricksOfType(BrickType::Node_ClockBoss_004))
            if (!brick->IsDestroying()) live.push_back(brick);
        return live;
    }
    Engine::Vector2 FaceCentre() const {
        const Engine::Vector3 at = face->WorldPosition();
        return {at.x, at.y};
    }

    std::shared_ptr<Brick> face;
    std::shared_ptr<EntityBehaviourClockBoss> boss;
};

}  // namespace ClockTest
