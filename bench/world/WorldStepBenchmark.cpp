// One fixed physics step of a level built the way play builds it: the
// fixture world's first level made by the level creator through the level's
// entities factory into the real entity controllers, with 8 balls in flight
// and about 1,000 fragments, stepped through the engine with the frame hub
// and every entity's per-step update. bench_physics' raw Box2D step of a
// scene of the same counts is the figure to hold it against.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/content/ContentPaths.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/levels/LevelBuildWorld.h"

namespace {

using namespace LevelBuildTest;

constexpr int kBalls = 8;
constexpr int kFragments = 1000;

class BenchWorld final : public LevelBuildWorld {
public:
    void TestBody() override {}

    // The built level, or null when the content did not load.
    static std::unique_ptr<BenchWorld> Built() {
        Engine::ContentPaths::SetRootOverride(VITREL_CONTENT_SOURCE);
        auto world = std::make_unique<BenchWorld>();
        if (!world->entities) return nullptr;
        std::shared_ptr<LevelData> level = world->FixtureLevel(0);
        if (!level || level->Bricks.empty()) return nullptr;
        // The level's own bricks, with the balls along a line below them.
        auto data = std::make_shared<LevelData>(*level);
        for (int i = 0; i < kBalls; ++i)
            data->Balls.push_back(std::make_shared<LevelBallData>(
                Vector3(-60.0f + 15.0f * static_cast<float>(i), -20, 0), Vector3(), Vector3(1, 1, 1),
                BallType::Node_Ball_001, PitType::Node_Pit_001, 0));
        world->UseLevel(GameMode::Classic, *data);
        world->creator->CreateLevelObjects(*data, world->buildLevel, world->Factory(), true);
        world->Steps(100);  // the bricks have zoomed in
        int i = 0;
        for (const auto& ball : world->Level().BallsController().SpawnedReadonly())
            if (Engine::Rigidbody2D* body = ball->Rigidbody2D())
                body->SetVelocity({i++ % 2 ? 20.0f : -20.0f, 32.0f});
        // Past the game's own cap on fragments in flight: the cloud a long
        // combo would leave if nothing collected it.
        // Each flies off as a brick's fragments do, 10 to 30 units a second.
        FragmentsController& fragments = world->Level().FragmentsController();
        for (int n = 0; n < kFragments; ++n) {
            auto fragment = fragments.SpawnFragment(Vector3(-80.0f + 160.0f * static_cast<float>(n % 40) / 40.0f,
                                                            -40.0f + 2.0f * static_cast<float>(n / 40), 0));
            const float angle = 0.7f * static_cast<float>(n);
            const float speed = 10.0f + 20.0f * static_cast<float>(n % 7) / 6.0f;
            if (Engine::Rigidbody2D* body = fragment ? fragment->Rigidbody2D() : nullptr)
                body->SetVelocity({speed * std::cos(angle), speed * std::sin(angle)});
        }
        return world;
    }
    ~BenchWorld() override { Engine::ContentPaths::SetRootOverride({}); }
};

void BM_WorldFixedStep(benchmark::State& state) {
    auto world = BenchWorld::Built();
    if (!world) {
        state.SkipWithError("the fixture world did not load");
        return;
    }
    for (auto _ : state) world->Steps(1);
    LevelEntitiesController& level = world->Level();
    state.counters["balls"] = level.BallsController().SpawnedCount();
    state.counters["fragments"] = level.FragmentsController().SpawnedCount();
    state.counters["bricks"] = level.BricksController().SpawnedCount();
    int awake = 0;
    for (const auto& fragment : level.FragmentsController().SpawnedReadonly())
        awake += fragment->Rigidbody2D() && fragment->Rigidbody2D()->IsAwake();
    state.counters["fragments_awake_at_end"] = awake;
}
// 20 s of game time: fragments settle and balls break bricks as they would.
BENCHMARK(BM_WorldFixedStep)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
