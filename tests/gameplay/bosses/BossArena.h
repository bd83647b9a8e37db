#pragma once
// The boss fights' headless arena: a boss level of the game's content built
// as the play session builds it (the world flow fixture: real physics, the
// frame hub, a simulated clock), with the fight's bricks at hand and balls
// that a chosen player's bat owns, fired at a brick to hit it.
//
//   ASSERT_TRUE(BuildStoryBoss(1));
//   StartFight();
//   RunSeconds(2);
//   ASSERT_TRUE(HitBy(*BrickOfType(BrickType::Node_Brick_009), 0));
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "gameplay/bosses/BossConstructions.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/EntityBehavioursFactory.h"
#include "gameplay/levels/LevelCreator.h"
#include "tests/gameplay/levels/WorldFlowFixture.h"

namespace BossArenaTest {

using namespace Vitrel::Gameplay;

class BossArena : public WorldFlowTest::WorldFlow {
public:
    // The fights' constructions join every level's behaviour factory, as
    // the game's start-up adds them.
    BossArena() { Vitrel::Gameplay::Bosses::InstallBossConstructions(); }

    // The story world's boss level (level 7, 8 in the last world), built and
    // created; false when it did not come.
    bool BuildStoryBoss(int worldIndex) {
        Build(World(worldIndex), {.levelIndex = worldIndex == 9 ? 8 : 7});
        return WaitLevelCreated();
    }
    // The same level played by two players (a co-op mode's level flow), so
    // player two has a bat whose things can touch the boss.
    bool BuildStoryBossCoop(int worldIndex) {
        Build(World(worldIndex), {.levelIndex = worldIndex == 9 ? 8 : 7}, GameMode::TimeAttackCoop);
        return WaitLevelCreated();
    }
    // The boss-rush level of that index (world index's fight).
    bool BuildBossRushLevel(int index) {
        Build(resources->Worlds->BossRush(), {.levelIndex = index});
        return WaitLevelCreated();
    }
    // The player starts the built level, as the HUD's label does.
    void StartFight() {
        Progress().StartGameplay();
        app.RunFrames(1, kFrame);
    }
    void RunSeconds(float seconds) { app.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    // Runs frames until `done`, at most `seconds` of game time.
    bool RunUntilWithin(const std::function<bool()>& done, float seconds) {
        return RunUntil(done, static_cast<int>(seconds / kFrame + 0.5));
    }

    LevelEntitiesController& Entities() const { return *Level()->LevelEntitiesController(); }
    Levels::EntitiesFactory& EntitiesFactory() const { return *world->LevelCreator()->EntitiesFactory(); }
    Levels::EntityBehavioursFactory& BehavioursFactory() const {
        return *world->LevelCreator()->EntityBehavioursFactory();
    }
    std::vector<std::shared_ptr<Brick>> BricksOfType(BrickType type) const {
        return Entities().BricksController().GetBricksOfTypes({type});
    }
    std::shared_ptr<Brick> BrickOfType(BrickType type) const { return Entities().BricksController().GetBrickOfType(type); }

    // The player's bat; player two has one only on a level built for two.
    std::shared_ptr<Bat> PlayerBat(int player) const { return Entities().BatsController().PlayerBat(player); }
    // A ball of the player's (its bat owns it, as a launched ball is owned)
    // at `at`, flying with `velocity`.
    std::shared_ptr<Ball> BallOf(int player, Engine::Vector3 at, Engine::Vector2 velocity) {
        const std::shared_ptr<Bat> bat = PlayerBat(player);
        if (!bat) return nullptr;
        const LevelBallData record(at, {}, Engine::Vector3::one(), BallType::Node_Ball_001, PitType::Node_Pit_001,
                                   player);
        auto ball = EntitiesFactory().CreateEntity<Ball>(record);
        if (!ball) return nullptr;
        ball->SetOwner(bat);
        if (Engine::Rigidbody2D* body = ball->Rigidbody2D()) body->SetVelocity(velocity);
        return ball;
    }
    // A ball of the player's fired at `target` from `distance` units below
    // it; true once the ball's contact with the target has been raised (the
    // target's Collided), within a second.
    bool HitBy(GameEntity& target, int player, float distance = 8.0f) {
        const Engine::Vector3 at = target.WorldPosition() - Engine::Vector3(0, distance, 0);
        bool touched = false;
        const std::shared_ptr<Ball> ball = BallOf(player, at, {0, 80});
        if (!ball) return false;
        const Base::Delegate<void(const CollisionInfo&)> watch([&touched, raw = ball.get()](const CollisionInfo& c) {
            if (c.Right.get() == raw) touched = true;
        });
        target.Collided.Add(watch);
        const bool hit = RunUntilWithin([&] { return touched; }, 1.0f);
        target.Collided.Remove(watch);
        if (!ball->IsDestroying()) ball->Destroy(false);
        return hit;
    }

    // Where `entity`'s body stands after `seconds`, read on the frame
    // channel after the entity's own frame handlers (a physics step may
    // carry it on before the next frame's handlers run).
    Engine::Vector3 HeldAfter(const GameEntity& entity, float seconds) {
        Engine::Vector2 at;
        const Base::Action read([&] {
            if (const Engine::Rigidbody2D* body = entity.Rigidbody2D()) at = body->position();
        });
        hub->SubscribeUpdate(read);
        RunSeconds(seconds);
        hub->UnsubscribeUpdate(read);
        return {at.x, at.y, 0.0f};
    }

    // The log lines of play so far that contain `text`.
    int LogLinesWith(const std::string& text) const {
        int count = 0;
        std::string all = log.Text();
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
        return count;
    }
};

}  // namespace BossArenaTest
