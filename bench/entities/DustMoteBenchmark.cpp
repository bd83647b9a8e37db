// The dust field's particle job over two cells of grid 20 (16,000 motes):
// one batch per cell on the particle workers against a single batch.
#include <benchmark/benchmark.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/DustMoteParticleSystem.h"

namespace {

using Vitrel::Gameplay::DustMoteParticleSystem;

struct Field {
    // The application is a member, so it is already constructed when this body creates its first
    // object.
    Field() {
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        // A half-height of 5 at aspect 1 gives a 10 by 10 view. Centred on (20, 10) it spans x 15
        // to 25 and y 5 to 15, which straddles one cell boundary and so takes in two cells. Moving
        // or resizing the camera changes the mote count.
        camera->SetOrthographicSize(5.0f);
        camera->SetAspect(1.0f);
        camera->SetNearClipPlane(0.5f);
        camera->transform()->SetPosition(Engine::Vector3(20, 10, 1));
        auto* object = Engine::GameObject::Create("Dust");
        particles = object->AddComponent<Engine::ParticleSystem>();
        particles->emission().enabled = false;
        dust = object->AddComponent<DustMoteParticleSystem>();
        dust->m_particleSystem = particles;
        dust->m_camera = camera;
        // Called by hand after the fields are set, as no frame is run here; the benchmark reads
        // the cell count and job settings it leaves behind.
        dust->Update();
    }
    Engine::Application app;
    Engine::ParticleSystem* particles = nullptr;
    DustMoteParticleSystem* dust = nullptr;
};

void BM_DustJob(benchmark::State& state) {
    Field field;
    const int perCell = field.dust->Job().ParticlesPerCell;
    // With 16,000 motes in two cells, argument 0 gives batches of 8,000, one per cell, and
    // argument 1 gives a single batch of 8,000 * 2 = 16,000.
    const int batch = state.range(0) == 0 ? perCell : perCell * field.dust->CellCount();
    for (auto _ : state) {
        field.dust->ScheduleJob(batch);
        benchmark::DoNotOptimize(field.particles->positions().data());
    }
    state.SetItemsProcessed(state.iterations() * field.particles->particleCount());
    state.SetLabel(state.range(0) == 0 ? "a batch per cell" : "one batch");
}
BENCHMARK(BM_DustJob)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
