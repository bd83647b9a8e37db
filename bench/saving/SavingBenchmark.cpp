// The gameplay document through the saved-document serializer, beside the
// core JSON codec writing and reading the same tree (the serializer's own
// text parsed once). The serializer reads through that codec, so its read
// figure is the codec's plus the walk of the field tables. Run with
// --benchmark_repetitions and --benchmark_enable_random_interleaving and
// compare medians.
#include <benchmark/benchmark.h>

#include <string>

#include "core/json/JSON.h"
#include "gameplay/levels/GameplayProgressionData.h"
#include "platform/saving/SavingTypes.h"
#include "platform/saving/SerializerJson.h"

namespace {

using Corvane::Core::JSON;
using Vitrel::Gameplay::GameMode;
using Vitrel::Gameplay::GameplayProgressionData;
using Vitrel::Gameplay::ScoresSection;
using Vitrel::Gameplay::VitrelHintId;

// A player well into the game: every board scored, some not uploaded,
// every mode's hint and both in-game hints shown.
GameplayProgressionData PlayedDocument() {
    GameplayProgressionData data;
    data.UnlockAll();
    for (int board = 0; board < GameplayProgressionData::kScoresSectionCount; ++board)
        data.TrySetPlayerScore(static_cast<ScoresSection>(board), 1234567 + board * 7919, board % 3 == 0);
    for (int mode = 0; mode <= static_cast<int>(GameMode::BossRush); ++mode)
        data.AddToShownGameModeHints(static_cast<GameMode>(mode));
    data.addToShownHintsList(VitrelHintId::Continue);
    data.addToShownHintsList(VitrelHintId::ScoreToggle);
    data.SetNextRateGameWorld(4);
    return data;
}

struct Fixture {
    Fixture() {
        Vitrel::Saving::RegisterSavingTypes();
        GameplayProgressionData::RegisterSavedType();
        document = PlayedDocument();
        text = serializer.Serialize(document);
        tree = JSON::Deserialise(text);
    }
    Vitrel::Gameplay::SerializerJson serializer;
    GameplayProgressionData document;
    std::string text;
    Corvane::Core::JSONValue tree;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_SerializerJsonWrite(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(f.serializer.Serialize(f.document));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_SerializerJsonWrite);

void BM_CoreJsonWrite(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(JSON::Serialise(f.tree));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_CoreJsonWrite);

void BM_SerializerJsonRead(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(f.serializer.Deserialize<GameplayProgressionData>(f.text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_SerializerJsonRead);

void BM_CoreJsonRead(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(JSON::Deserialise(f.text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_CoreJsonRead);

void BM_SerializerJsonWriteIndented(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(f.serializer.SerializeIndented(f.document));
}
BENCHMARK(BM_SerializerJsonWriteIndented);

}  // namespace

BENCHMARK_MAIN();
