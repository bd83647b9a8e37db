// The frame hub's channel ticking a level's worth of subscribers, with
// plain targets and with targets that carry a lifetime (every behaviour
// does: the channel checks whether each one is still alive before calling
// it), and the subscribe/unsubscribe churn of entities coming and going.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Lifetime.h"
#include "shell/frame/CallbackChannel.h"

namespace {

struct Plain {
    int ticks = 0;
    void Tick() { ++ticks; }
};

struct Watched : Base::Lifetime {
    int ticks = 0;
    void Tick() { ++ticks; }
};

// `count` targets, each subscribed once.
template <typename T>
std::vector<std::unique_ptr<T>> Subscribed(Vitrel::CallbackChannel& channel, int64_t count) {
    std::vector<std::unique_ptr<T>> targets;
    for (int64_t i = 0; i < count; ++i) {
        targets.push_back(std::make_unique<T>());
        channel.Subscribe(Base::Action(targets.back().get(), &T::Tick));
    }
    return targets;
}

template <typename T>
void BM_Tick(benchmark::State& state) {
    Vitrel::CallbackChannel channel;
    const auto targets = Subscribed<T>(channel, state.range(0));
    for (auto _ : state) channel.Tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Tick<Plain>)->Arg(100)->Arg(1000);
BENCHMARK(BM_Tick<Watched>)->Arg(100)->Arg(1000);

// One entity's subscription made and withdrawn among `range` others.
template <typename T>
void BM_SubscribeUnsubscribe(benchmark::State& state) {
    Vitrel::CallbackChannel channel;
    const auto targets = Subscribed<T>(channel, state.range(0));
    T extra;
    for (auto _ : state) {
        channel.Subscribe(Base::Action(&extra, &T::Tick));
        channel.Unsubscribe(Base::Action(&extra, &T::Tick));
    }
}
BENCHMARK(BM_SubscribeUnsubscribe<Plain>)->Arg(1000);
BENCHMARK(BM_SubscribeUnsubscribe<Watched>)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
