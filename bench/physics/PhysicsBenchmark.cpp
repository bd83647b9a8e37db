// One physics step of a breakout-like scene (walls, 120 bricks, 8 balls,
// 1,000 fragments) through the engine's components, and the same scene
// built directly on Box2D at the same scale: the difference is the cost of
// the layer (transform sync, layer and material checks, contact reports).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionReceiver2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace {

using namespace Engine;

constexpr float kStep = 0.02f;
constexpr int kBricks = 120, kBalls = 8, kFragments = 1000;
// Both builds run the same 20 s of game time, so they average the same states.
constexpr int kSteps = 1000;

// The scene as plain numbers, shared by both builds.
struct Piece {
    Vector2 position, size, velocity;
};

struct SceneData {
    std::vector<Piece> walls, bricks, balls, fragments;
};

SceneData MakeScene() {
    SceneData s;
    s.walls = {{{-91, 0}, {2, 104}, {}}, {{91, 0}, {2, 104}, {}}, {{0, -51}, {184, 2}, {}}, {{0, 51}, {184, 2}, {}}};
    for (int i = 0; i < kBricks; ++i)
        s.bricks.push_back({{-66.0f + 12.0f * static_cast<float>(i % 12), 10.0f + 3.5f * static_cast<float>(i / 12)},
                            {6.0f, 1.0f},
                            {}});
    for (int i = 0; i < kBalls; ++i)
        s.balls.push_back({{-70.0f + 20.0f * static_cast<float>(i), -30.0f}, {1.0f, 1.0f},
                           {60.0f + 5.0f * static_cast<float>(i), 120.0f - 7.0f * static_cast<float>(i)}});
    uint32_t state = 7;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    for (int i = 0; i < kFragments; ++i) {
        Vector2 p(-85.0f + 170.0f * next(), -45.0f + 50.0f * next());
        s.fragments.push_back({p, {0.5f, 0.5f}, {next() * 40.0f - 20.0f, next() * 40.0f - 20.0f}});
    }
    return s;
}

// Step times in microseconds, summed up as the mean and the 99th percentile:
// a step that is fast on average but slow now and then still drops frames.
class StepTimes {
public:
    StepTimes() { m_micros.reserve(kSteps); }
    template <typename Step>
    void Time(Step step) {
        const auto start = std::chrono::steady_clock::now();
        step();
        m_micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    bool empty() const { return m_micros.empty(); }
    double Mean() const {
        double sum = 0;
        for (double t : m_micros) sum += t;
        return sum / static_cast<double>(m_micros.size());
    }
    double P99() const {
        std::vector<double> sorted = m_micros;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, (sorted.size() * 99 + 99) / 100 - 1)];
    }
    // Reported next to Google Benchmark's own figures.
    void Report(benchmark::State& state, const char* prefix = "") const {
        if (empty()) return;
        state.counters[std::string(prefix) + "mean_us"] = Mean();
        state.counters[std::string(prefix) + "p99_us"] = P99();
    }

private:
    std::vector<double> m_micros;
};

class Counter : public Behaviour, public ICollisionReceiver2D {
public:
    void OnCollisionEnter2D(const Collision2D&) override { ++contacts; }
    int contacts = 0;
};

// The scene through the engine's components. `allListen`: every fragment
// has a receiver too, so every resting fragment contact is reported each
// step; otherwise only balls and bricks listen.
class EngineScene {
public:
    explicit EngineScene(bool allListen) {
        Time::SetFixedDeltaTime(kStep);
        Physics2D::SetGravity({0.0f, -20.0f});
        SceneData s = MakeScene();
        auto bouncy = PhysicsMaterial2D::Create("ball", 0.0f, 1.0f);
        for (const Piece& w : s.walls) {
            GameObject* go = GameObject::Create("wall");
            go->transform()->SetPosition(Vector3(w.position));
            go->AddComponent<BoxCollider2D>()->SetSize(w.size);
        }
        for (const Piece& b : s.bricks) {
            GameObject* go = GameObject::Create("brick");
            go->transform()->SetPosition(Vector3(b.position));
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetBodyType(RigidbodyType2D::Kinematic);
            rb->SetMass(10000.0f);
            go->AddComponent<BoxCollider2D>()->SetSize(b.size);
            go->AddComponent<Counter>();
        }
        for (const Piece& b : s.balls) {
            GameObject* go = GameObject::Create("ball");
            go->transform()->SetPosition(Vector3(b.position));
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetGravityScale(0.0f);
            rb->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
            auto* c = go->AddComponent<CircleCollider2D>();
            c->SetRadius(b.size.x);
            c->SetSharedMaterial(bouncy);
            rb->SetVelocity(b.velocity);
            go->AddComponent<Counter>();
        }
        for (const Piece& f : s.fragments) {
            GameObject* go = GameObject::Create("fragment");
            go->transform()->SetPosition(Vector3(f.position));
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetMass(0.1f);
            rb->SetDrag(0.5f);
            go->AddComponent<BoxCollider2D>()->SetSize(f.size);
            rb->SetVelocity(f.velocity);
            if (allListen) go->AddComponent<Counter>();
        }
    }
    ~EngineScene() { Physics2D::ResetSettings(); }
    void Step() { m_app.RunFrames(1, kStep); }

private:
    Application m_app;
};

// The same scene built directly on Box2D.
class RawScene {
public:
    RawScene() : m_world(PhysicsUnits::ToMetres(Vector2(0.0f, -20.0f))) {
        SceneData s = MakeScene();
        for (const Piece& w : s.walls) Add(w, b2_staticBody, 0.0f, false, 0.4f, 0.0f, false);
        for (const Piece& b : s.bricks) Add(b, b2_kinematicBody, 10000.0f, false, 0.4f, 0.0f, false);
        for (const Piece& b : s.balls) Add(b, b2_dynamicBody, 1.0f, true, 0.0f, 1.0f, true)->SetGravityScale(0.0f);
        for (const Piece& f : s.fragments)
            Add(f, b2_dynamicBody, 0.1f, false, 0.4f, 0.0f, false)->SetLinearDamping(0.5f);
    }
    void Step() { m_world.Step(kStep, 8, 3); }

private:
    b2Body* Add(const Piece& p, b2BodyType type, float mass, bool bullet, float friction, float restitution,
                bool circle) {
        using PhysicsUnits::ToMetres;
        b2BodyDef def;
        def.type = type;
        def.position = ToMetres(p.position);
        def.linearVelocity = ToMetres(p.velocity);
        def.bullet = bullet;
        b2Body* body = m_world.CreateBody(&def);
        b2PolygonShape poly;
        b2CircleShape disc;
        if (circle) {
            disc.m_radius = ToMetres(p.size.x);
        } else {
            poly.SetAsBox(ToMetres(p.size.x * 0.5f), ToMetres(p.size.y * 0.5f));
        }
        b2FixtureDef fd;
        fd.shape = circle ? static_cast<b2Shape*>(&disc) : static_cast<b2Shape*>(&poly);
        fd.friction = friction;
        fd.restitution = restitution;
        fd.restitutionThreshold = ToMetres(1.0f);
        b2Fixture* f = body->CreateFixture(&fd);
        if (type == b2_dynamicBody) {
            b2MassData md;
            f->GetShape()->ComputeMass(&md, 1.0f);
            float scale = mass / md.mass;
            md.mass = mass;
            md.I *= scale;
            body->SetMassData(&md);
        }
        return body;
    }

    b2World m_world;
};

void BM_EngineStep(benchmark::State& state) {
    EngineScene scene(state.range(0) != 0);
    StepTimes times;
    for (auto _ : state) times.Time([&] { scene.Step(); });
    times.Report(state);
}
// Argument 1: every fragment listens; 0: only balls and bricks listen.
BENCHMARK(BM_EngineStep)->Arg(0)->Arg(1)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DStep(benchmark::State& state) {
    RawScene scene;
    StepTimes times;
    for (auto _ : state) times.Time([&] { scene.Step(); });
    times.Report(state);
}
BENCHMARK(BM_RawBox2DStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// Both builds side by side, taking turns in short runs of steps, so a busy
// machine slows both alike and the ratios hold within one run. Each
// iteration is one run of the engine and one of raw Box2D.
constexpr int kTurn = 25;
void BM_StepBesideRaw(benchmark::State& state) {
    EngineScene engine(state.range(0) != 0);
    RawScene raw;
    StepTimes engineTimes, rawTimes;
    for (auto _ : state) {
        for (int i = 0; i < kTurn; ++i) engineTimes.Time([&] { engine.Step(); });
        for (int i = 0; i < kTurn; ++i) rawTimes.Time([&] { raw.Step(); });
    }
    if (engineTimes.empty()) return;
    engineTimes.Report(state, "engine_");
    rawTimes.Report(state, "raw_");
    state.counters["mean_ratio"] = engineTimes.Mean() / rawTimes.Mean();
    state.counters["p99_ratio"] = engineTimes.P99() / rawTimes.P99();
}
BENCHMARK(BM_StepBesideRaw)->Arg(0)->Arg(1)->Iterations(kSteps / kTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
