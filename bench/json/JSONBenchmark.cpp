// Reading and writing a leaderboard-like document of about 140 KB with the
// codec, and with nlohmann-json on the same bytes as the reference figure.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "core/json/JSON.h"

namespace {

using Corvane::Core::JSON;
using Corvane::Core::JSONArray;
using Corvane::Core::JSONObject;
using Corvane::Core::JSONValue;

// Board pages of the shape the backend answers: ranked rows with ids,
// names (some non-ASCII), scores, times and a few flags.
JSONValue Leaderboard(size_t targetBytes) {
    static const char* const kNames[] = {"Zoë", "Ångström", "player_one", "李小龙", "brick😀breaker", "Jo"};
    JSONArray rows;
    uint64_t state = 12345;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 33;
    };
    JSONValue doc;
    for (int rank = 1;; ++rank) {
        JSONObject row;
        row.Set("rank", rank);
        row.Set("userId", static_cast<int64_t>(next() * 1000003));
        row.Set("name", std::string(kNames[next() % 6]) + std::to_string(rank));
        row.Set("score", static_cast<int64_t>(5000000 - rank * 37));
        row.Set("time", static_cast<double>(next() % 100000) / 100.0);
        row.Set("ratio", 1.0 / static_cast<double>(rank + 3));
        row.Set("country", "GB");
        row.Set("verified", next() % 2 == 0);
        row.Set("avatar", JSONValue());
        row.Set("modes", JSONValue(JSONArray{0, 3, 5}));
        rows.push_back(JSONValue(std::move(row)));
        if (rank % 8 == 0) {
            JSONObject page;
            page.Set("board", "World1");
            page.Set("version", 3);
            page.Set("updated", int64_t{1700000000123});
            page.Set("entries", JSONValue(rows));
            doc = JSONValue(std::move(page));
            if (JSON::SerialiseToUtf8(doc).size() >= targetBytes) return doc;
        }
    }
}

const std::string& DocumentText() {
    static const std::string text = JSON::Serialise(Leaderboard(140 * 1024));
    return text;
}

void BM_CodecRead(benchmark::State& state) {
    const std::string& text = DocumentText();
    for (auto _ : state) benchmark::DoNotOptimize(JSON::Deserialise(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["doc_bytes"] = static_cast<double>(text.size());
}

void BM_CodecWrite(benchmark::State& state) {
    const JSONValue tree = JSON::Deserialise(DocumentText());
    size_t size = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = JSON::SerialiseToUtf8(tree);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_CodecWriteFormatted(benchmark::State& state) {
    const JSONValue tree = JSON::Deserialise(DocumentText());
    size_t size = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = JSON::SerialiseToUtf8(tree, true);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_NlohmannRead(benchmark::State& state) {
    const std::string& text = DocumentText();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_NlohmannWrite(benchmark::State& state) {
    const nlohmann::json tree = nlohmann::json::parse(DocumentText());
    size_t size = 0;
    for (auto _ : state) {
        // ASCII output with escapes, as the codec writes by default.
        const std::string text = tree.dump(-1, ' ', true);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

BENCHMARK(BM_CodecRead);
BENCHMARK(BM_CodecWrite);
BENCHMARK(BM_CodecWriteFormatted);
BENCHMARK(BM_NlohmannRead);
BENCHMARK(BM_NlohmannWrite);

}  // namespace

BENCHMARK_MAIN();
