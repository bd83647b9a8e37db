// The gust's particle jobs (realigning the start data, then shaping every
// particle) over a full system: the bat's 96 particles and a large 2,000.
#include <benchmark/benchmark.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/effects/DerirazizaGustFX.h"

namespace {

using Vitrel::Gameplay::DerirazizaGustFX;

struct Gust {
    explicit Gust(int count) {
        auto* object = Engine::GameObject::Create("Gust");
        // Kept inactive while it is put together, so the gust component comes alive at
        // SetActive(true) with its particle system and velocity range already set.
        object->SetActive(false);
        particles = object->AddComponent<Engine::ParticleSystem>();
        particles->main().simulationSpace = Engine::ParticleSystemSimulationSpace::World;
        particles->main().maxParticles = count;
        // A lifetime of 1000 seconds against two steps of 0.02 means that no particle expires.
        // With emission off and the maximum equal to the emitted count, the system stays exactly
        // full.
        particles->main().startLifetime = 1000.0f;
        particles->emission().enabled = false;
        gust = object->AddComponent<DerirazizaGustFX>();
        gust->m_particleSystem = particles;
        gust->m_minRotationVelocity = 4;
        gust->m_maxRotationVelocity = 9;
        object->SetActive(true);
        particles->Emit(count);
        particles->Simulate(0.02f);  // every particle seen once
        particles->Simulate(0.02f);
    }
    Engine::Application app;
    Engine::ParticleSystem* particles = nullptr;
    DerirazizaGustFX* gust = nullptr;
};

void BM_GustJobs(benchmark::State& state) {
    Gust field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Calls the update hook directly, with no Simulate in the loop, so the system's own
        // stepping is not timed.
        field.gust->OnParticleUpdateJobScheduled();
        benchmark::DoNotOptimize(field.particles->positions().data());
    }
    // Counts particles, not passes, so the runs of 96 and 2,000 can be compared by cost per
    // particle.
    state.SetItemsProcessed(state.iterations() * field.particles->particleCount());
}
BENCHMARK(BM_GustJobs)->Arg(96)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
