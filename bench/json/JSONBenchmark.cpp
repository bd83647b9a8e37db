// Reading and writing leaderboard-like documents of 1 KB, 140 KB and 5 MB
// with the codec, and with nlohmann-json and RapidJSON on the same bytes as
// the reference figures. Run with --benchmark_repetitions and
// --benchmark_enable_random_interleaving so the peers share the machine's
// state round by round, and compare medians.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <map>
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
    size_t bytes = 0;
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
        bytes += JSON::Serialise(rows.back()).size() + 1;
        // Whole pages of 8 rows, until the text reaches the size.
        if (rank % 8 == 0 && bytes >= targetBytes) {
            JSONObject page;
            page.Set("board", "World1");
            page.Set("version", 3);
            page.Set("updated", int64_t{1700000000123});
            page.Set("entries", JSONValue(std::move(rows)));
            return JSONValue(std::move(page));
        }
    }
}

// The document of about `kilobytes` KB, made once per size.
const std::string& DocumentText(int64_t kilobytes) {
    static std::map<int64_t, std::string> texts;
    auto it = texts.find(kilobytes);
    if (it == texts.end())
        it = texts.emplace(kilobytes, JSON::Serialise(Leaderboard(static_cast<size_t>(kilobytes) * 1024))).first;
    return it->second;
}

void BM_CodecRead(benchmark::State& state) {
    const std::string& text = DocumentText(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(JSON::Deserialise(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["doc_bytes"] = static_cast<double>(text.size());
}

void BM_CodecWrite(benchmark::State& state) {
    const JSONValue tree = JSON::Deserialise(DocumentText(state.range(0)));
    size_t size = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = JSON::SerialiseToUtf8(tree);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_CodecWriteFormatted(benchmark::State& state) {
    const JSONValue tree = JSON::Deserialise(DocumentText(state.range(0)));
    size_t size = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = JSON::SerialiseToUtf8(tree, true);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_NlohmannRead(benchmark::State& state) {
    const std::string& text = DocumentText(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_NlohmannWrite(benchmark::State& state) {
    const nlohmann::json tree = nlohmann::json::parse(DocumentText(state.range(0)));
    size_t size = 0;
    for (auto _ : state) {
        // ASCII output with escapes, as the codec writes by default.
        const std::string text = tree.dump(-1, ' ', true);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_RapidJsonRead(benchmark::State& state) {
    const std::string& text = DocumentText(state.range(0));
    for (auto _ : state) {
        // Full precision, as the codec reads doubles exactly.
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
        benchmark::DoNotOptimize(doc.IsObject());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_RapidJsonWrite(benchmark::State& state) {
    rapidjson::Document tree;
    const std::string& text = DocumentText(state.range(0));
    tree.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    size_t size = 0;
    for (auto _ : state) {
        // ASCII output with escapes, as the codec writes by default.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>> writer(buffer);
        tree.Accept(writer);
        size = buffer.GetSize();
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// Document sizes in KB.
void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1)->Arg(140)->Arg(5 * 1024); }

BENCHMARK(BM_CodecRead)->Apply(Sizes);
BENCHMARK(BM_NlohmannRead)->Apply(Sizes);
BENCHMARK(BM_RapidJsonRead)->Apply(Sizes);
BENCHMARK(BM_CodecWrite)->Apply(Sizes);
BENCHMARK(BM_CodecWriteFormatted)->Apply(Sizes);
BENCHMARK(BM_NlohmannWrite)->Apply(Sizes);
BENCHMARK(BM_RapidJsonWrite)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
