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

// Times each step, and reports the mean and the 99th percentile next to
// Google Benchmark's own figures: a step that is fast on average but slow
// now and then still drops frames.
class StepTimes {
public:
    explicit StepTimes(benchmark::State& state) : m_state(state) { m_micros.reserve(kSteps); }
    ~StepTimes() {
        if (m_micros.empty()) return;
        double sum = 0;
        for (double t : m_micros) sum += t;
        std::sort(m_micros.begin(), m_micros.end());
        const size_t p99 = std::min(m_micros.size() - 1, (m_micros.size() * 99 + 99) / 100 - 1);
        m_state.counters["mean_us"] = sum / static_cast<double>(m_micros.size());
        m_state.counters["p99_us"] = m_micros[p99];
    }
    template <typename Step>
    void Time(Step step) {
        const auto start = std::chrono::steady_clock::now();
        step();
        m_micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }

private:
    benchmark::State& m_state;
    std::vector<double> m_micros;
};

class Counter : public Behaviour, public ICollisionReceiver2D {
public:
    void OnCollisionEnter2D(const Collision2D&) override { ++contacts; }
    int contacts = 0;
};

void BM_EngineStep(benchmark::State& state) {
    Application app;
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
        if (state.range(0)) go->AddComponent<Counter>();
    }
    {
        StepTimes times(state);
        for (auto _ : state) times.Time([&] { app.RunFrames(1, kStep); });
    }
    Physics2D::ResetSettings();
}
// Argument 1: every fragment has a receiver too, so every resting fragment
// contact is reported each step; 0: only balls and bricks listen.
BENCHMARK(BM_EngineStep)->Arg(0)->Arg(1)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DStep(benchmark::State& state) {
    using PhysicsUnits::ToMetres;
    b2World world(ToMetres(Vector2(0.0f, -20.0f)));
    SceneData s = MakeScene();
    auto box = [&](const Piece& p, b2BodyType type, float mass, bool bullet, float friction, float restitution,
                   bool circle) {
        b2BodyDef def;
        def.type = type;
        def.position = ToMetres(p.position);
        def.linearVelocity = ToMetres(p.velocity);
        def.bullet = bullet;
        b2Body* body = world.CreateBody(&def);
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
    };
    for (const Piece& w : s.walls) box(w, b2_staticBody, 0.0f, false, 0.4f, 0.0f, false);
    for (const Piece& b : s.bricks) box(b, b2_kinematicBody, 10000.0f, false, 0.4f, 0.0f, false);
    for (const Piece& b : s.balls) box(b, b2_dynamicBody, 1.0f, true, 0.0f, 1.0f, true)->SetGravityScale(0.0f);
    for (const Piece& f : s.fragments) box(f, b2_dynamicBody, 0.1f, false, 0.4f, 0.0f, false)->SetLinearDamping(0.5f);
    StepTimes times(state);
    for (auto _ : state) times.Time([&] { world.Step(kStep, 8, 3); });
}
BENCHMARK(BM_RawBox2DStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
