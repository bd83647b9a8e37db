// Lookups of the plug-in locale layer's tables: a plain text, one with a
// bracketed substitution, and one formatted with arguments. Each refresh of
// a reactive string runs one of these.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "localisation/LocalesStorage.h"

namespace {

using Mirel::Localization::LocalesStorage;

LocalesStorage& Storage() {
    static LocalesStorage storage(std::make_shared<LocalesStorage::Table>(LocalesStorage::Table{
        {"GAME_TITLE", "Vitrel"},
        {"MENU_PLAY", "Play"},
        {"WELCOME", "Welcome to [GAME_TITLE]!"},
        {"LEVEL_OF", "Level {0} of {1}"},
    }));
    return storage;
}

void BM_PlainText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Storage().TryGet("MENU_PLAY"));
}
BENCHMARK(BM_PlainText);

void BM_Substituted(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Storage().TryGet("WELCOME"));
}
BENCHMARK(BM_Substituted);

void BM_Formatted(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Storage().TryGet("LEVEL_OF", {3, 9}));
}
BENCHMARK(BM_Formatted);

}  // namespace

BENCHMARK_MAIN();
