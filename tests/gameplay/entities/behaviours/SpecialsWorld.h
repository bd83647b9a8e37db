#pragma once
// The play level world with single entities made through the play
// factories, so each gets its kind's behaviours: bricks, balls, shards and
// storm parts where the test puts them, inside the level's wall. Contacts
// come from real physics, or are raised on an entity's own event as the
// physics step raises them (Touch).
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/behaviours/PlayLevelWorld.h"

namespace BrickTest {

class SpecialsWorld : public PlayLevelWorld {
public:
    SpecialsWorld() {
        if (factory) factory->CreateEntity(LevelWallData(WallType::Node_Wall_001, Vector3(), Vector3(), Vector3(1, 1, 1)));
    }

    // A brick whose spawn animation is over within a frame, in the level's
    // bricks controller with its kind's behaviours.
    std::shared_ptr<Brick> SpawnBrick(BrickType type, Vector3 position, float angle = 0) {
        auto made = factory->CreateEntity(
            LevelBrickData(position, Vector3(0, 0, angle), Vector3(1, 1, 1), type, 0, 0.0f, "", false));
        return std::static_pointer_cast<Brick>(made);
    }
    std::shared_ptr<Ball> SpawnBall(Vector3 position, Engine::Vector2 velocity,
                                    BallType type = BallType::Node_Ball_001) {
        auto ball = std::static_pointer_cast<Ball>(factory->CreateEntity(
            LevelBallData(position, Vector3(), Vector3(1, 1, 1), type, PitType::Node_Pit_001, 0)));
        ball->Speed = velocity.magnitude();
        ball->Rigidbody2D()->SetVelocity(velocity);
        return ball;
    }
    std::shared_ptr<GameEntity> SpawnShard(Vector3 position, bool storm = false, int damage = 10) {
        return factory->CreateEntity(LevelShardData(position, Vector3(), damage, storm));
    }

    // One contact as `owner` hears it.
    static void Touch(const std::shared_ptr<GameEntity>& owner, const std::shared_ptr<GameEntity>& other,
                      Vector3 position = {}, Vector3 normal = {0, 1, 0}) {
        owner->Collided.Invoke(CollisionInfo(owner, other, position, normal, true));
    }
    // Steps until `done` holds or `seconds` have passed; true when it held.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    int LiveBricksOf(BrickType type) {
        int n = 0;
        for (const auto& e : Level().BricksController().SpawnedReadonly())
            n += std::static_pointer_cast<Brick>(e)->Type() == type && !e->IsDestroying();
        return n;
    }
    // The active children of `parent`.
    static std::set<Engine::GameObject*> ActiveChildren(Engine::Transform* parent) {
        std::set<Engine::GameObject*> active;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->activeSelf()) active.insert(parent->GetChild(i)->gameObject());
        return active;
    }
    // How many active children of `parent` are not in `before` (what was
    // spawned there, or woken from the pool, since).
    static int NewlyActive(Engine::Transform* parent, const std::set<Engine::GameObject*>& before) {
        int n = 0;
        for (Engine::GameObject* child : ActiveChildren(parent)) n += before.count(child) == 0;
        return n;
    }
    // Moves an entity's body and transform at once.
    static void Place(GameEntity& entity, Vector3 position) {
        entity.Physical()->SetPosition(position);
        entity.Rigidbody2D()->SetPosition({position.x, position.y});
    }
};

}  // namespace BrickTest
