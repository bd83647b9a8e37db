// One physics step of 200 balls resting on four floor slabs. As entities,
// every touching pair is a stay report turned into an entity CollisionStay
// and dispatched to a typed collision behaviour on the ball; as plain engine
// components (the way bench/physics builds its scene), the same bodies only
// count their stay reports. The difference is the cost of the entity layer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/pool/ObjectPoolManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionReceiver2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/GameEntityController.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"
#include "shell/frame/FrameEventsProvider.h"

namespace {

using namespace Engine;
using namespace Vitrel::Gameplay;

constexpr float kStep = 0.02f;
constexpr int kBalls = 200;
constexpr int kSlabs = 4;
constexpr float kRadius = 0.5f;

// Centres are 1.2 apart and the balls 1.0 wide, so neighbours start with a 0.2 gap and touch the
// floor but not each other. The row runs from x -120 to 118.8. At y 0.49 each ball starts sunk
// 0.01 into the floor, so contact does not wait for a fall.
Vector2 BallPosition(int i) { return {-120.0f + 1.2f * static_cast<float>(i), kRadius - 0.01f}; }
// Centres at -90, -30, 30 and 90 with a width of 60 make an unbroken floor from -120 to 120, its
// top at -1 + 1 = 0. Balls 50, 100 and 150 land on the seams, so each of them can touch two slabs.
Vector2 SlabCentre(int i) { return {-90.0f + 60.0f * static_cast<float>(i), -1.0f}; }
const Vector2 kSlabSize{60.0f, 2.0f};

// Adds nothing to GameEntity but a distinct type, as BenchWall does; the collision behaviour below
// is typed on the pair.
class BenchBall final : public GameEntity {
public:
    BenchBall(GameEntityMono* t, Vector3 p, Transform* parent) : GameEntity(t, p, parent, {}, Vector3(1, 1, 1)) {}
};

class BenchWall final : public GameEntity {
public:
    BenchWall(GameEntityMono* t, Vector3 p, Transform* parent) : GameEntity(t, p, parent, {}, Vector3(1, 1, 1)) {}
};

// Asks for Stay events alone, so the first touch of a pair is not counted. The benchmark reads the
// tally after the run.
class RestingRule final : public EntityBehaviourCollision<BenchBall, BenchWall> {
public:
    explicit RestingRule(std::shared_ptr<GameEntity> ball)
        : EntityBehaviourCollision(std::move(ball), {EntityBehaviourCollisionEventType::Stay}) {}
    int stays = 0;

protected:
    void OnCollision(const std::shared_ptr<BenchBall>&, const std::shared_ptr<BenchWall>&, Vector3, Vector3, bool) override {
        ++stays;
    }
};

// The plain scene's counterpart of RestingRule: it does the same increment, but straight from the
// engine's callback.
class Counter : public Behaviour, public ICollisionReceiver2D {
public:
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    int stays = 0;
};

void BM_EntityStays(benchmark::State& state) {
    Application app;
    // The fixed step equals the frame time given to RunFrames, which makes one frame exactly one
    // physics step. Changing one without the other would break the per-step figures.
    Time::SetFixedDeltaTime(kStep);
    Physics2D::SetGravity({0.0f, -20.0f});
    // The pool and its scope are in place before the first entity is created.
    auto* pool = GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
    pool->PushScope(GameEntity::kPoolScope);
    auto* hub = GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
    Transform* root = GameObject::Create("Entities")->transform();

    // Templates live in the scene, inactive, as a level's template root would.
    GameObject* ballTemplate = GameObject::Create("BallTemplate");
    // Switched off before it gets a body and collider, so the template itself does not join the
    // simulation beside its copies.
    ballTemplate->SetActive(false);
    auto* ballMono = ballTemplate->AddComponent<GameEntityMono>();
    ballMono->_rigidbody = ballTemplate->AddComponent<Rigidbody2D>();
    GameObject* ballPhysical = GameObject::Create("Physical", ballTemplate->transform());
    ballPhysical->AddComponent<CircleCollider2D>()->SetRadius(kRadius);
    ballMono->m_physical = ballPhysical;

    GameObject* slabTemplate = GameObject::Create("SlabTemplate");
    slabTemplate->SetActive(false);
    auto* slabMono = slabTemplate->AddComponent<GameEntityMono>();
    auto* slabBody = slabTemplate->AddComponent<Rigidbody2D>();
    // Kinematic slabs are not pulled down by gravity or pushed by the balls resting on them. The
    // balls keep the default body type.
    slabBody->SetBodyType(RigidbodyType2D::Kinematic);
    slabMono->_rigidbody = slabBody;
    GameObject* slabPhysical = GameObject::Create("Physical", slabTemplate->transform());
    slabPhysical->AddComponent<BoxCollider2D>()->SetSize(kSlabSize);
    slabMono->m_physical = slabPhysical;

    GameEntityController balls(hub, root), walls(hub, root);
    std::vector<std::shared_ptr<RestingRule>> rules;
    for (int i = 0; i < kSlabs; ++i)
        walls.SpawnFinish(GameEntity::Create<BenchWall>(slabMono, Vector3(SlabCentre(i)), root));
    for (int i = 0; i < kBalls; ++i) {
        auto ball = balls.SpawnFinish(GameEntity::Create<BenchBall>(ballMono, Vector3(BallPosition(i)), root));
        // The rule is held by this vector as well as handed to the ball, so its count can still be
        // read once the loop is over.
        rules.push_back(std::make_shared<RestingRule>(ball));
        ball->AddBehaviour(rules.back());
    }
    app.RunFrames(20, kStep);  // settle
    for (auto _ : state) app.RunFrames(1, kStep);
    int stays = 0;
    for (const auto& r : rules) stays += r->stays;
    // The counts include the 20 settling frames, but a pair's first step is an enter and not a
    // stay, which leaves 19. With 100 iterations, a ball touching one slab throughout has 119
    // stays over a divisor of 119, or 1 per step, so the total should come to about 200.
    state.counters["stays/step"] = static_cast<double>(stays) / static_cast<double>(state.iterations() + 19);
    // Entities are torn down while the application, pool and hub still exist; app is declared
    // first and so is destroyed last.
    balls.Destroy();
    walls.Destroy();
}
BENCHMARK(BM_EntityStays)->Unit(benchmark::kMicrosecond);

// Keeps the positions, shapes, gravity and step of BM_EntityStays. A change to either scene has to
// be made in both, or the gap between the timings stops being the entity layer alone.
void BM_PlainBodies(benchmark::State& state) {
    Application app;
    Time::SetFixedDeltaTime(kStep);
    Physics2D::SetGravity({0.0f, -20.0f});
    for (int i = 0; i < kSlabs; ++i) {
        GameObject* go = GameObject::Create("slab");
        go->transform()->SetPosition(Vector3(SlabCentre(i)));
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        go->AddComponent<BoxCollider2D>()->SetSize(kSlabSize);
    }
    std::vector<Counter*> counters;
    for (int i = 0; i < kBalls; ++i) {
        GameObject* go = GameObject::Create("ball");
        go->transform()->SetPosition(Vector3(BallPosition(i)));
        go->AddComponent<Rigidbody2D>();
        // The collider sits on a child of the body's object, matching the entity template's
        // layout, while the counter sits beside the body.
        GameObject* physical = GameObject::Create("Physical", go->transform());
        physical->AddComponent<CircleCollider2D>()->SetRadius(kRadius);
        counters.push_back(go->AddComponent<Counter>());
    }
    // The same settling as in the entity run, so the divisor below is the same and the two
    // stays/step counters can be checked against each other.
    app.RunFrames(20, kStep);
    for (auto _ : state) app.RunFrames(1, kStep);
    int stays = 0;
    for (const Counter* c : counters) stays += c->stays;
    state.counters["stays/step"] = static_cast<double>(stays) / static_cast<double>(state.iterations() + 19);
}
BENCHMARK(BM_PlainBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
