#pragma once
// Electric Avenue's arena: the boss arena on world 4's boss level, started,
// with the rig's bricks by name. A plug is knocked out by a ball of player
// one's fired at it; the dealers a ball cannot stand for (shards, storm
// parts) deliver their contact to the brick directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/bosses/EntityBehaviourBeamWeapon.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenue.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenueFireBeam.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenuePlugHit.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenueVonerable.h"
#include "gameplay/bosses/EntityBehaviourFollowPlayerElectricAvenue.h"
#include "gameplay/bosses/EntityBehaviourLookAtPlayer.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerupsController.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/EntityBehavioursFactory.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace ElectricAvenueTest {

using namespace Vitrel::Gameplay;
using namespace Vitrel::Gameplay::Behaviours;
using T = EntityBehaviourType;

constexpr int kWorld = 4;

class ElectricAvenueFight : public BossArenaTest::BossArena {
public:
    void SetUp() override {
        ASSERT_TRUE(resources);
        ASSERT_TRUE(BuildStoryBoss(kWorld));
        StartFight();
        ASSERT_NE(Body(), nullptr);
    }

    BricksController& Bricks() const { return Level()->LevelEntitiesController()->BricksController(); }
    // The live brick of that name (a replaced plug stays listed until the
    // end of the frame it went in).
    std::shared_ptr<Brick> Named(const std::string& name) const {
        for (const auto& entity : Bricks().SpawnedReadonly())
            if (auto brick = std::dynamic_pointer_cast<Brick>(entity);
                brick && !brick->IsDestroying() && brick->LevelBrickData().Name == name)
                return brick;
        return nullptr;
    }
    std::shared_ptr<Brick> Body() const { return Named("body"); }
    std::shared_ptr<EntityBehaviourElectricAvenue> Counter() const {
        return Body()->GetBehaviour<EntityBehaviourElectricAvenue>();
    }
    // A shard or a storm part, made far below the rig.
    std::shared_ptr<GameEntity> MakeShard(bool storm) {
        return EntitiesFactory().CreateEntity(LevelShardData({-70, -30, 0}, {}, 1, storm));
    }
    // The contact of `dealer` with `brick`, as the brick hears it.
    static void Touch(const std::shared_ptr<GameEntity>& brick, const std::shared_ptr<GameEntity>& dealer) {
        brick->Collided.Invoke(CollisionInfo(brick, dealer, brick->WorldPosition(), {0, -1, 0}, true));
    }
    void KnockOut(int number) {
        const auto plug = Named("plug" + std::to_string(number));
        ASSERT_NE(plug, nullptr) << number;
        ASSERT_TRUE(HitBy(*plug, 0)) << "plug " << number;
        RefundShot();
    }
    // Each ball the arena fires takes a life from the reserve, as a launch
    // does; the shots of a long fight are given back so the level does not
    // fail under them.
    void RefundShot() {
        if (LivesController* lives = world->LivesController()) lives->ChangeCurrentLives(1);
    }
    void KnockOutAll() {
        for (int i = 1; i <= 4; ++i) KnockOut(i);
    }

    static bool InState(const Brick& brick, int layer, const char* state) {
        Engine::Animator* animator = brick.AnimatorRef();
        return animator && animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
    int LogLines(const std::string& line) const {
        int count = 0;
        const std::string& text = log.Text();
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
            const size_t end = at + line.size();
            if (end == text.size() || text[end] == '\n') ++count;
        }
        return count;
    }
    // Power-ups lying within 2 units of `at` (a plug's own death may drop
    // one where the plug was).
    int PowerupsAt(Engine::Vector3 at) const {
        int count = 0;
        for (const auto& p : Level()->LevelEntitiesController()->PowerupsController().SpawnedReadonly()) {
            const Engine::Vector3 d = p->WorldPosition() - at;
            if (d.x * d.x + d.y * d.y < 4.0f) ++count;
        }
        return count;
    }
};

}  // namespace ElectricAvenueTest
