// One physics step of the fixture level, headless, with eight balls and a
// thousand fragments in play: with the player holding the vortex (the bat
// pulls every ball and fragment each step) and, for comparison, with no
// power in use. One iteration is one frame of one physics step: the frame
// hub, every entity's update, the vortex, the physics and the collision
// rules. The budget for it is 2 ms. Between iterations, untimed, the field
// is topped up: balls lost in the pit and fragments collected or swallowed
// are replaced. Each step is timed on its own: the median and the 99th
// percentile say whether steady play fits the budget and how far the worst
// frames stray from it.
// Fragments pass through one another; when they met, the pulled field
// piled onto the bat and a step took seconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchLevel.h"

namespace {

using namespace BenchPlay;

constexpr int kBalls = 8;
constexpr int kFragments = 1000;
constexpr int kSteps = 300;  // six seconds of play at 50 steps a second

// A grid over the open field below the bricks, spawned one by one: past
// the cap a brick's burst keeps to.
void TopUp(BenchLevel& world) {
    world.TopUpBalls(kBalls);
    FragmentsController& fragments = world.Level().FragmentsController();
    for (int i = fragments.SpawnedCount(); i < kFragments; ++i) {
        const float x = -80.0f + static_cast<float>(i % 50) * 3.2f;
        const float y = -25.0f + static_cast<float>((i / 50) % 20) * 2.5f;
        fragments.SpawnFragment(Vector3(x, y, 0));
    }
}

void StepWithPower(benchmark::State& state, bool vortex) {
    auto world = BenchLevel::Started();
    if (!world) {
        state.SkipWithError("the fixture level did not load");
        return;
    }
    TopUp(*world);
    if (vortex) world->players.p1.vortex.SetValue(1.0f);
    world->Steps(1);
    double fragments = 0, balls = 0;
    std::vector<double> millis;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world->Steps(1);
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        fragments += world->Level().FragmentsController().SpawnedCount();
        balls += world->Level().BallsController().SpawnedCount();
        TopUp(*world);
        state.ResumeTiming();
    }
    // What each step had in play, on average.
    const double n = static_cast<double>(state.iterations());
    state.counters["fragments"] = fragments / n;
    state.counters["balls"] = balls / n;
    std::sort(millis.begin(), millis.end());
    const auto at = [&](size_t percent) { return millis[std::min(millis.size() - 1, millis.size() * percent / 100)]; };
    state.counters["p50_ms"] = at(50);
    state.counters["p99_ms"] = at(99);
}

void BM_StepVortexOverEightBallsAndAThousandFragments(benchmark::State& state) { StepWithPower(state, true); }
BENCHMARK(BM_StepVortexOverEightBallsAndAThousandFragments)->Unit(benchmark::kMillisecond)->Iterations(kSteps);

void BM_StepNoPowerOverEightBallsAndAThousandFragments(benchmark::State& state) { StepWithPower(state, false); }
BENCHMARK(BM_StepNoPowerOverEightBallsAndAThousandFragments)->Unit(benchmark::kMillisecond)->Iterations(kSteps);

}  // namespace
