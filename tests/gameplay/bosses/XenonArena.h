#pragma once
// The mothership's arena: the boss arena on world 3's boss level, started,
// with the ship's parts at hand. A cannon is knocked out by the contact of
// a ball of player one's, delivered to the cannon directly; the face is hit
// by a real ball fired at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/bosses/EntityBehaviourXenonCannonController.h"
#include "gameplay/bosses/EntityBehaviourXenonFaceController.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace XenonTest {

using namespace Vitrel::Gameplay;
using namespace Vitrel::Gameplay::Behaviours;
using Vitrel::Audio::AudioEventId;
using T = EntityBehaviourType;

constexpr int kWorld = 3;
// From the level's build to the first cycle start (the entrance's gust).
constexpr float kEntrance = 2.0f;

class XenonFight : public BossArenaTest::BossArena {
public:
    void SetUp() override {
        ASSERT_TRUE(resources);
        ASSERT_TRUE(BuildStoryBoss(kWorld));
        StartFight();
        ASSERT_NE(Face(), nullptr);
    }

    std::shared_ptr<Brick> Face() const { return BrickOfType(BrickType::Node_XenonMother_002); }
    std::shared_ptr<Brick> Hull() const { return BrickOfType(BrickType::Node_XenonMother_001); }
    std::vector<std::shared_ptr<Brick>> Cannons() const { return BricksOfType(BrickType::Node_XenonMother_007); }
    std::vector<std::shared_ptr<Brick>> Levers() const {
        return Entities().BricksController().GetBricksOfTypes({BrickType::Node_XenonMother_003, BrickType::Node_XenonMother_004,
                                                               BrickType::Node_XenonMother_005, BrickType::Node_XenonMother_006});
    }
    std::shared_ptr<EntityBehaviourXenonFaceController> FaceController() const {
        return Face()->GetBehaviour<EntityBehaviourXenonFaceController>();
    }
    static std::shared_ptr<EntityBehaviourXenonCannonController> ControllerOf(const std::shared_ptr<Brick>& cannon) {
        return cannon->GetBehaviour<EntityBehaviourXenonCannonController>();
    }
    static Engine::HingeJoint2D* HingeOf(const Brick& brick) {
        return brick.Rigidbody2D()->gameObject()->GetComponent<Engine::HingeJoint2D>();
    }
    int Heard(AudioEventId id) const { return static_cast<int>(std::count(sound.events.begin(), sound.events.end(), id)); }

    // Runs on to the first cycle start and the frame it takes.
    void ReachFirstCycle() { RunSeconds(kEntrance + 0.1f); }

    // A ball of player one's, far from the ship, or another dealer.
    std::shared_ptr<GameEntity> MakeBall() { return BallOf(0, {60, -30, 0}, {0, 0}); }
    std::shared_ptr<GameEntity> MakeShard(bool storm) {
        return EntitiesFactory().CreateEntity(LevelShardData({60, -30, 0}, {}, 1, storm));
    }
    // The contact of `dealer` with `brick`, as the brick hears it.
    static void Touch(const std::shared_ptr<GameEntity>& brick, const std::shared_ptr<GameEntity>& dealer) {
        brick->Collided.Invoke(CollisionInfo(brick, dealer, brick->WorldPosition(), {0, -1, 0}, true));
    }
    // A ball's contact with each cannon.
    void KnockOutCannons() {
        const auto ball = MakeBall();
        ASSERT_NE(ball, nullptr);
        for (const auto& cannon : Cannons()) Touch(cannon, ball);
        ball->Destroy(false);
    }
    // Each ball the arena fires takes a life, as a launch does: given back.
    void RefundShot() {
        if (LivesController* lives = world->LivesController()) lives->ChangeCurrentLives(1);
    }
    static bool InState(const Brick& brick, const char* state) {
        Engine::Animator* animator = brick.AnimatorRef();
        return animator && animator->GetCurrentAnimatorStateInfo(1).IsName(state);
    }
    // The hull's patrol by the types its mover hands over to (an arrival in
    // the frame it was set moves on at once).
    bool MovingOn(std::initializer_list<T> nexts) const {
        const auto mover = Hull()->GetBehaviour<Behaviours::EntityBehaviourSnakeMove>();
        const auto next = mover ? mover->NextBehaviourType() : std::nullopt;
        return next && std::find(nexts.begin(), nexts.end(), *next) != nexts.end();
    }
    bool OnBackPatrol() const { return MovingOn({T::XenonMoveState2, T::XenonMoveState3}); }
    bool OnForwardPatrol() const { return MovingOn({T::XenonMoveState5, T::XenonMoveState6}); }
    // The planetoids the cannons have fired so far.
    int Planetoids() const { return static_cast<int>(BricksOfType(BrickType::Node_Brick_025).size()); }
};

}  // namespace XenonTest
