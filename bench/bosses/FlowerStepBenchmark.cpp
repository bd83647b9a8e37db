// One physics step of the flower fight on its level: the head in its first
// offensive with its ring of ten attack petals spinning on their motors
// (each step the head sets every motor, moves every stem and pulls itself
// home), and one of them sent out and drawn back as a guillotine (its
// hinge's connected anchor moved every step, which rebuilds the solver's
// joint). Against it, the same level, bricks and hinges with every
// behaviour of the fight taken off. One iteration is one frame of one
// physics step: the frame hub, every entity's update, the fight and the
// physics. Each run builds the world afresh and stays within the spin (the
// petals fly at five seconds).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/content/ContentPaths.h"
#include "engine/runtime/Time.h"
#include "tests/gameplay/bosses/FlowerArena.h"

namespace {

using namespace FlowerTest;

constexpr double kStep = 0.02;
constexpr int kSteps = 150;  // three seconds of the spin
constexpr float kGuillotineSpeed = 120.0f;
constexpr float kBatDistance = 60.0f;

class BenchFlower final : public FlowerFight {
public:
    void TestBody() override {}

    // The fight in its offensive with a guillotine going, or null when the
    // content did not load or the fight did not get there.
    static std::unique_ptr<BenchFlower> Spinning() {
        Engine::ContentPaths::SetRootOverride(VITREL_CONTENT_SOURCE);
        auto world = std::make_unique<BenchFlower>();
        if (!world->resources || !world->BuildFlower() || !world->OpenOffensive(State::Offensive1)) return nullptr;
        const auto petals = world->LivePetals();
        if (petals.size() != 10) return nullptr;
        world->petal = petals.back();
        world->guillotine = world->petal->SetAsGuillotine(kGuillotineSpeed, kBatDistance);
        return world->guillotine ? std::move(world) : nullptr;
    }
    ~BenchFlower() override { Engine::ContentPaths::SetRootOverride({}); }

    // Everything the fight does per step taken off its bricks; they and
    // their hinges stay.
    void Unplug() {
        for (const auto& petal : LivePetals()) petal->PetalBrick().RemoveAllBehaviours();
        head->RemoveAllBehaviours();
        guillotine.reset();
    }
    size_t Petals() const { return LivePetals().size(); }
    // Out to the bat and back, over and over, as the guillotine states
    // slide it.
    void Step() {
        if (guillotine && guillotine->Update(static_cast<float>(kStep))) {
            if (guillotine->Speed() < 0.0f) guillotine->Retract();
            else guillotine->Init(kGuillotineSpeed, kBatDistance, petal->Joint());
        }
        app.RunFrames(1, kStep);
    }

    std::shared_ptr<EntityBehaviourFlowerPetal> petal;
    std::shared_ptr<EntityBehaviourFlowerGuillotinePetal> guillotine;
};

void StepFlower(benchmark::State& state, bool fight) {
    Engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
    auto world = BenchFlower::Spinning();
    if (!world) {
        state.SkipWithError("the flower's level did not reach its offensive");
        return;
    }
    if (!fight) world->Unplug();
    for (auto _ : state) world->Step();
    state.counters["petals"] = static_cast<double>(world->Petals());
}

void BM_FlowerOffensiveTenPetalsAndAGuillotine(benchmark::State& state) { StepFlower(state, true); }
void BM_FlowerLevelWithoutBossBehaviours(benchmark::State& state) { StepFlower(state, false); }
BENCHMARK(BM_FlowerOffensiveTenPetalsAndAGuillotine)->Unit(benchmark::kMicrosecond)->Iterations(kSteps)->Repetitions(5);
BENCHMARK(BM_FlowerLevelWithoutBossBehaviours)->Unit(benchmark::kMicrosecond)->Iterations(kSteps)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
