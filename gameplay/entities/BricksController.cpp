/*
 * Adds bricks to the base controller's entity list and takes them out again. The type queries, the
 * single kill and the timed sweep read that list back through one snapshot helper. The sweep is a
 * coroutine whose handle doubles as its running flag: it blocks a second start, is cleared when
 * the sweep ends, and is stopped and cleared on teardown. Deaths in play draw their explosion in
 * the destroy callback, while the sweep draws its own.
 */
#include "gameplay/entities/BricksController.h"

#include <limits>

#include "base/Random.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/IEntityEffects.h"

namespace Vitrel::Gameplay {

// Only the resources are co-owned; the other collaborators are plain pointers that have to outlive
// their use here. particlesController may be null, as both places that draw effects test it first.
BricksController::BricksController(IScoreController* scoreController, Mirel::Common::IUpdateProvider* updateProvider,
                                   std::shared_ptr<BricksResources> resources, Engine::Transform* gameEntitiesObject,
                                   BatsController* batsController, IEntityEffects* particlesController,
                                   LevelController* levelController, IRumbleController* rumbleController)
    : GameEntityController(updateProvider, gameEntitiesObject),
      _levelController(levelController),
      _scoreController(scoreController),
      _batsController(batsController),
      _resources(std::move(resources)),
      _particlesController(particlesController),
      _rumbleController(rumbleController) {}

std::shared_ptr<Brick> BricksController::SpawnBrick(const LevelBrickData& data) {
    auto brick = GameEntity::Create<Brick>(data, *_resources, GameEntitiesObject(), _scoreController, UpdateProvider(),
                                           _levelController, _rumbleController, this);
    // Nothing here lowers this count when a brick dies, so it tells how many objectives were
    // spawned, not how many are left.
    if (brick->IsLevelObjective()) ++m_bricksAmountInitial;
    return SpawnFinish(std::move(brick));
}

// Copies shared pointers into a new vector, so a caller can destroy bricks, which changes the
// underlying list, without disturbing its own loop.
std::vector<std::shared_ptr<Brick>> BricksController::LiveBricks() const {
    std::vector<std::shared_ptr<Brick>> bricks;
    for (const auto& entity : SpawnedReadonly())
        if (auto brick = std::dynamic_pointer_cast<Brick>(entity)) bricks.push_back(std::move(brick));
    return bricks;
}

std::shared_ptr<Brick> BricksController::GetBrickOfType(BrickType type) const {
    for (auto& brick : LiveBricks())
        if (brick->Type() == type) return brick;
    return nullptr;
}

std::vector<std::shared_ptr<Brick>> BricksController::GetBricksOfTypes(const std::vector<BrickType>& types) const {
    std::vector<std::shared_ptr<Brick>> found;
    found.reserve(5);
    for (const auto& brick : LiveBricks())
        for (BrickType type : types)
            if (brick->Type() == type) found.push_back(brick);
    return found;
}

bool BricksController::TryDestroyRemainingBricks(float time) {
    if (_destroyRemainingBricksRoutine) return false;
    Engine::Debug::Log("Destroying remaining bricks");
    _destroyRemainingBricksRoutine = UpdateProvider()->StartCoroutine(DestroyRemainingBricks(time));
    return true;
}

Base::Routine BricksController::DestroyRemainingBricks(float time) {
    // With no live bricks the step is infinite and the sweep runs out its time.
    const int count = SpawnedCount();
    const float step = count > 0 ? time / static_cast<float>(count) : std::numeric_limits<float>::infinity();
    float timer = time;
    float stepTimer = step;
    size_t index = 0;
    while (timer > 0.0f) {
        co_yield Base::NextFrame{};
        const float dt = Engine::Time::deltaTime();
        timer -= dt;
        stepTimer -= dt;
        // Catches up when a frame is longer than a step. With time 0.01 and 4 removable bricks the
        // step is 0.0025; a frame of 0.016 leaves stepTimer at -0.0135, so all four go in that
        // frame and the index check then ends the sweep.
        while (stepTimer <= 0.0f) {
            // Taken anew on each pass because the last Destroy may have shortened the list. The
            // snapshot also keeps the brick alive through its own Destroy.
            const auto bricks = LiveBricks();
            if (index >= bricks.size()) {
                timer = 0.0f;
                break;
            }
            const auto& brick = bricks[index];
            if (brick->IsMonoAutoDestroy()) {
                // Destroy(false) draws no explosion in OnEntityDestroyed, so the effect is spawned
                // here, while the brick still has its position.
                SpawnRandomDestroyEffect(*brick);
                // The destroyed brick leaves the list, so index names the next one.
                if (!brick->IsDestroying()) brick->Destroy(false);
                stepTimer += step;
            } else {
                ++index;  // such bricks are skipped and stay
            }
        }
    }
    _destroyRemainingBricksRoutine = {};
}

void BricksController::SpawnRandomDestroyEffect(Brick& brick) {
    if (!_particlesController) return;
    ParticlesType type = brick.BrickData().ParticlesType;
    const Engine::Vector3 position = brick.WorldPosition();
    Engine::Transform* transform = brick.TransformRef();
    const Engine::Vector3 forward = transform ? transform->forward() : Engine::Vector3::forward();
    // A roll of 0.8 swaps the brick's own effect for the bomb blast, 0.6 adds a bomb explosion to
    // it, and 0.3 leaves it alone.
    const float r = Base::Random::Value();
    if (r > 0.75f)
        type = ParticlesType::Node_BombBlast_Impact_001;
    else if (r > 0.5f)
        _particlesController->SpawnBombExplosion(position, forward);
    _particlesController->SpawnBrickExplosion(type, position, forward);
}

void BricksController::DestroyRandomBrick() {
    const auto bricks = LiveBricks();
    if (!bricks.empty()) bricks.front()->Destroy(true);
}

void BricksController::OnEntityDestroyed(IDestroyable* entity, bool isIngame) {
    if (auto* brick = dynamic_cast<Brick*>(entity); brick && isIngame && brick->SpawnParticlesAtDeath &&
                                                    _particlesController) {
        Engine::Transform* transform = brick->TransformRef();
        const Engine::Vector3 forward = transform ? transform->forward() : Engine::Vector3::forward();
        _particlesController->SpawnBrickExplosion(brick->BrickData().ParticlesType, brick->WorldPosition(), forward);
    }
    // Reached for every entity, with or without an effect, so the base class can do its own
    // handling.
    GameEntityController::OnEntityDestroyed(entity, isIngame);
}

void BricksController::ShowLevelComplete() {
    // Such a short time is usually over within one frame. A sweep already running keeps its own
    // pace, as this call then changes nothing.
    TryDestroyRemainingBricks(0.01f);
    GameEntityController::ShowLevelComplete();
}

void BricksController::Destroy() {
    // The routine works on this object's members, so it is stopped before the base class tears
    // down.
    if (_destroyRemainingBricksRoutine) UpdateProvider()->StopCoroutineObj(_destroyRemainingBricksRoutine);
    _destroyRemainingBricksRoutine = {};
    GameEntityController::Destroy();
}

}  // namespace Vitrel::Gameplay
