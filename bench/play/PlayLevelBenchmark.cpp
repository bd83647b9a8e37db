// Game seconds simulated per CPU second: the fixture level played headless
// (no drawing) with eight balls and a cloud of fragments in flight. One
// iteration is one game second (50 physics steps with every entity's update,
// the collision rules, the effects they spawn and the frame hub). Between
// iterations, untimed, the field is topped up again: balls lost in the pit
// are replaced, fragments brought back to their count and broken bricks
// rebuilt, so every second plays a comparable field.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/content/ContentPaths.h"
#include "gameplay/entities/behaviours/PlayLevelWorld.h"

namespace {

using namespace Vitrel::Gameplay;
using Engine::Vector3;

constexpr int kBalls = 8;
constexpr int kFragments = 60;

// The play tests' world outside a test run.
class BenchLevel final : public BrickTest::PlayLevelWorld {
public:
    void TestBody() override {}

    void TopUp() {
        LevelEntitiesController& level = Level();
        for (int i = level.BallsController().SpawnedCount(); i < kBalls; ++i) {
            const float x = -60.0f + 15.0f * static_cast<float>(i);
            auto ball = factory->CreateEntity(LevelBallData(Vector3(x, -20, 0), Vector3(), Vector3(1, 1, 1),
                                                            BallType::Node_Ball_001, PitType::Node_Pit_001, 0));
            if (ball && ball->Rigidbody2D()) ball->Rigidbody2D()->SetVelocity({i % 2 ? 20.0f : -20.0f, 32.0f});
        }
        const int missing = kFragments - level.FragmentsController().SpawnedCount();
        if (missing > 0) level.FragmentsController().SpawnFragments(Vector3(0, 10, 0), missing);
        if (level.BricksController().SpawnedCount() < 6) {
            for (const auto& brick : fixture->Level(0)->Bricks) factory->CreateEntity(*brick);
        }
    }
};

void BM_FixtureLevelEightBalls(benchmark::State& state) {
    Engine::ContentPaths::SetRootOverride(VITREL_CONTENT_SOURCE);
    auto world = std::make_unique<BenchLevel>();
    if (!world->factory) {
        state.SkipWithError("the fixture level did not load");
        return;
    }
    world->BuildLevel();
    world->StartLevel();
    world->Seconds(3.0);  // bricks in, bat up
    world->TopUp();
    for (auto _ : state) {
        world->Seconds(1.0);
        state.PauseTiming();
        world->TopUp();
        state.ResumeTiming();
    }
    state.counters["game_s_per_cpu_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
    state.counters["bricks_broken"] = world->score.Count(GameStatistics::Counted::BRICKS_DESTROYED_TOTAL);
    state.counters["balls_lost"] = world->score.Count(GameStatistics::Counted::BALLS_LOST);
    world.reset();
    Engine::ContentPaths::SetRootOverride({});
}
BENCHMARK(BM_FixtureLevelEightBalls)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
