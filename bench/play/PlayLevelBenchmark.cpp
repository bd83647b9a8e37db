// Game seconds simulated per CPU second: the fixture level played headless
// (no drawing) with eight balls and a cloud of fragments in flight. One
// iteration is one game second (50 physics steps with every entity's update,
// the collision rules, the effects they spawn and the frame hub). Between
// iterations, untimed, the field is topped up again: balls lost in the pit
// are replaced, fragments brought back to their count and broken bricks
// rebuilt, so every second plays a comparable field.
#include <benchmark/benchmark.h>

#include "BenchLevel.h"

namespace {

using namespace BenchPlay;

constexpr int kBalls = 8;
constexpr int kFragments = 60;

void TopUp(BenchLevel& world) {
    LevelEntitiesController& level = world.Level();
    world.TopUpBalls(kBalls);
    const int missing = kFragments - level.FragmentsController().SpawnedCount();
    if (missing > 0) level.FragmentsController().SpawnFragments(Vector3(0, 10, 0), missing);
    if (level.BricksController().SpawnedCount() < 6) {
        for (const auto& brick : world.fixture->Level(0)->Bricks) world.factory->CreateEntity(*brick);
    }
}

void BM_FixtureLevelEightBalls(benchmark::State& state) {
    auto world = BenchLevel::Started();
    if (!world) {
        state.SkipWithError("the fixture level did not load");
        return;
    }
    TopUp(*world);
    for (auto _ : state) {
        world->Seconds(1.0);
        state.PauseTiming();
        TopUp(*world);
        state.ResumeTiming();
    }
    state.counters["game_s_per_cpu_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
    state.counters["bricks_broken"] = world->score.Count(GameStatistics::Counted::BRICKS_DESTROYED_TOTAL);
    state.counters["balls_lost"] = world->score.Count(GameStatistics::Counted::BALLS_LOST);
}
BENCHMARK(BM_FixtureLevelEightBalls)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
