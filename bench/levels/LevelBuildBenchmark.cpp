// Building a 200-brick level the way play builds it: fresh level
// controllers and factories, then every brick through the entities factory
// with its kind's first behaviours and the common tail, the wall, pit and
// bat too; the level is torn down outside the timing. Against it, the same
// 200 brick templates instantiated alone and destroyed: what a brick costs
// before it is an entity with behaviours. Figures are per brick. A level
// normally builds from the world's object pool; from an empty pool it pays
// for the templates too.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/content/ContentPaths.h"
#include "engine/content/Template.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/levels/LevelBuildWorld.h"

namespace {

using namespace LevelBuildTest;

constexpr int kColumns = 20;
constexpr int kRows = 10;
constexpr int kBricks = kColumns * kRows;
// The first world's kinds: plain bricks with a bomb, guster, vortexer,
// bubble spawner, rocket and planetoid among them.
const BrickType kKinds[] = {BrickType::Node_Brick_001, BrickType::Node_Brick_005, BrickType::Node_Brick_006,
                            BrickType::Node_Brick_010, BrickType::Node_Brick_001, BrickType::Node_Brick_020,
                            BrickType::Node_Brick_018, BrickType::Node_Brick_021, BrickType::Node_Brick_004,
                            BrickType::Node_Brick_019, BrickType::Node_Brick_003, BrickType::Node_Brick_005};

class BenchWorld final : public LevelBuildWorld {
public:
    void TestBody() override {}
    ~BenchWorld() override { Engine::ContentPaths::SetRootOverride({}); }

    static std::unique_ptr<BenchWorld> Make() {
        Engine::ContentPaths::SetRootOverride(VITREL_CONTENT_SOURCE);
        auto world = std::make_unique<BenchWorld>();
        if (!world->entities) return nullptr;
        world->level = SmallLevel();
        for (int i = 0; i < kBricks; ++i) {
            const float x = -85.0f + 9.0f * static_cast<float>(i % kColumns);
            const float y = 40.0f - 7.0f * static_cast<float>(i / kColumns);
            world->level->Bricks.push_back(
                BrickRecord(kKinds[i % (sizeof(kKinds) / sizeof(kKinds[0]))], i + 1, Vector3(x, y, 0)));
        }
        return world;
    }

    void Build() {
        UseLevel(GameMode::Classic, *level);
        creator->CreateLevelObjects(*level, buildLevel, Factory(), true);
    }
    // The level gone; `emptyPool` also lets the pooled objects go, as a
    // new world starts with none.
    void TearDown(bool emptyPool) {
        if (levelEntities) levelEntities->Destroy();
        levelEntities.reset();
        creator->Clear(nullptr);
        app.RunFrames(1, BrickTest::kStep);  // the destroyed objects go
        if (!emptyPool) return;
        pool->PopScope(GameEntity::kPoolScope);
        pool->PushScope(GameEntity::kPoolScope);
        app.RunFrames(1, BrickTest::kStep);
    }

    std::shared_ptr<LevelData> level;
};

void PerBrick(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBricks);
    // Seconds per brick (printed with an SI prefix: u is microseconds).
    state.counters["per_brick"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBricks,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BuildLevelWithBehaviours(benchmark::State& state) {
    auto world = BenchWorld::Make();
    if (!world) {
        state.SkipWithError("the game's content did not load");
        return;
    }
    int behaviours = 0;
    for (auto _ : state) {
        world->Build();
        state.PauseTiming();
        behaviours = 0;
        for (const auto& brick : world->Bricks()) behaviours += static_cast<int>(brick->Behaviours().size());
        if (world->Bricks().size() != static_cast<size_t>(kBricks)) state.SkipWithError("bricks were not built");
        world->TearDown(state.range(0) == 0);
        state.ResumeTiming();
    }
    PerBrick(state);
    state.counters["behaviours_per_brick"] = static_cast<double>(behaviours) / kBricks;
}
// 0: every build from an empty pool (a world's first level); 1: from the
// pool the last level filled (the levels after it).
BENCHMARK(BM_BuildLevelWithBehaviours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_InstantiateTheSameTemplates(benchmark::State& state) {
    auto world = BenchWorld::Make();
    if (!world) {
        state.SkipWithError("the game's content did not load");
        return;
    }
    std::vector<const Engine::Template*> templates;
    for (const auto& record : world->level->Bricks)
        templates.push_back(world->bricks->GetBrickResource(record->BrickType).GameEntityMono.get());
    std::vector<Engine::GameObject*> made;
    made.reserve(templates.size());
    for (auto _ : state) {
        for (size_t i = 0; i < templates.size(); ++i)
            made.push_back(templates[i]->Instantiate(world->level->Bricks[i]->Position(), {}, world->entitiesRoot));
        state.PauseTiming();
        for (Engine::GameObject* object : made) Engine::Object::Destroy(object);
        made.clear();
        world->app.RunFrames(1, BrickTest::kStep);
        state.ResumeTiming();
    }
    PerBrick(state);
}
BENCHMARK(BM_InstantiateTheSameTemplates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
