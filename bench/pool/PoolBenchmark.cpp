// 1,000 spawn-and-return cycles through the object pool against 1,000
// copies of the same template made with Template::Instantiate and destroyed
// with Object::Destroy (the frame that carries out the destroys included).
// The template is a brick-sized tree: a root with three children and a
// component that names one of them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/pool/ObjectPoolManager.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentType.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Application.h"

namespace {

// Gives the template a plain value and an internal reference to carry, so each copy has more to
// set up than bare transforms.
class BrickHits : public Engine::Cloneable<BrickHits> {
public:
    int m_hits = 3;
    Engine::Ref<Engine::GameObject> m_glow;
};

constexpr int kCycles = 1000;

// The "$local": 2 in the component points at the child whose "$id" is 2, Glow. The "$type" and
// field names must match those registered in World, and m_hits becomes 5 in place of the default
// 3.
const char* kTemplate = R"({
  "$type": "Template",
  "root": {
    "name": "Brick",
    "components": [{"$type": "Bench.BrickHits", "m_hits": 5, "m_glow": {"$local": 2}}],
    "children": [
      {"name": "Glow", "$id": 2},
      {"name": "Crack"},
      {"name": "Shadow", "transform": {"localPosition": {"x": 0.1, "y": -0.1, "z": 0}}}
    ]
  }
})";

struct World {
    std::filesystem::path root;
    std::unique_ptr<Engine::Application> app;
    std::shared_ptr<Engine::Template> brick;
    Corvane::Core::ObjectPoolManager* pool = nullptr;

    World() {
        // Registered before the load below, because the JSON refers to the component by this name.
        Engine::ContentType<BrickHits>("Bench.BrickHits")
            .Field("m_hits", &BrickHits::m_hits)
            .Field("m_glow", &BrickHits::m_glow);
        root = std::filesystem::temp_directory_path() / "vitrel-pool-bench";
        std::filesystem::create_directories(root / "Resources");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load reads the file.
        std::ofstream(root / "Resources" / "Brick.json") << kTemplate;
        Engine::ContentPaths::SetRootOverride(root);
        app = std::make_unique<Engine::Application>();
        brick = Engine::Resources::Load<Engine::Template>("Brick");
        pool = Engine::GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
    }
    ~World() {
        // The order is explicit because implicit member destruction would release brick before
        // app, and both only after this body had already removed the directory.
        app.reset();
        brick.reset();
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
        std::filesystem::remove_all(root);
    }
};

void BM_PoolSpawnAndReturn(benchmark::State& state) {
    World world;
    if (!world.brick) {
        state.SkipWithError("the template did not load");
        return;
    }
    Engine::GameObject* source = world.brick->root();
    for (auto _ : state) {
        // Each brick goes back before the next is taken, so this loop never has more than one out
        // at a time.
        for (int i = 0; i < kCycles; ++i) {
            Engine::GameObject* brick = world.pool->SpawnGeneric(source, nullptr);
            world.pool->DespawnGeneric(brick);
        }
        // Timed here as well, so both benchmarks carry the cost of one frame per 1,000 cycles.
        world.app->RunFrames(1, 1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}
BENCHMARK(BM_PoolSpawnAndReturn)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    World world;
    if (!world.brick) {
        state.SkipWithError("the template did not load");
        return;
    }
    for (auto _ : state) {
        // The destroys are carried out by the frame below, so up to 1,000 copies build up within
        // an iteration but none carry over to the next.
        for (int i = 0; i < kCycles; ++i) Engine::Object::Destroy(world.brick->Instantiate());
        world.app->RunFrames(1, 1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
