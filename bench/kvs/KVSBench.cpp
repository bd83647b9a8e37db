// Save and load of progression-like chunks of 100 and 10,000 keys, next to
// the raw cost of LZ4 and MD5 over the same bytes. Run with
// --benchmark_repetitions and --benchmark_enable_random_interleaving and
// compare medians.
#include <benchmark/benchmark.h>
#include <lz4.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/kvs/KVSChunk.h"
#include "core/kvs/KVSSerializer.h"
#include "core/kvs/KeyValueSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"

namespace {

using namespace Corvane::Core::KVS;
using namespace Corvane::Core::KVS::Data;

// Levels x (stars, best score, completed, last played): keys / 4 levels.
template <typename Target>
void FillProgression(Target& target, int salt, int64_t keys = 100) {
    // Integer division drops a remainder, so a count that is not a multiple of four yields fewer
    // keys: 100 gives 25 levels and 10,000 gives 2,500. The benchmarks read back level_3_stars,
    // which needs at least 16 keys.
    for (int level = 0; level < keys / 4; ++level) {
        const std::string prefix = "level_" + std::to_string(level) + "_";
        // The salt shifts the stars, best score and date while the key names stay the same, so a
        // refill with another salt overwrites values instead of adding keys. Level 3 has 3 stars
        // with salt 0 and 0 with salt 1.
        target.SetInt(prefix + "stars", (level + salt) % 4);
        target.SetLong(prefix + "best", 1000LL * level + salt);
        target.SetBool(prefix + "done", level % 3 != 0);
        // Ticks are 100 ns units, hence ten million per second. Level 2 with salt 1 lands
        // 1,700,007,201 seconds after the Unix epoch.
        target.SetDateTime(prefix + "played", DateTime(DateTime::UnixEpochTicks + (1'700'000'000LL + level * 3600 + salt) * 10'000'000, DateTimeKind::Utc));
    }
}

std::filesystem::path BenchFolder() {
    // mkdtemp needs the six trailing X characters and overwrites them in place, so the pattern has
    // to be a writable string. The returned pointer refers to that same buffer and is copied into
    // the path before the string goes away.
    std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-kvs-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

void BM_ChunkSerialize(benchmark::State& state) {
    KVSChunk chunk;
    // Filled once ahead of the loop, so the timing covers serialising and hashing but not setting
    // the keys.
    FillProgression(chunk.Data(), 0, state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        const auto& payload = chunk.ToBytes(true);
        benchmark::DoNotOptimize(KeyValueSave::GenerateHash(payload));
        bytes = payload.size();
    }
    state.counters["payload_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ChunkSerialize)->Arg(100)->Arg(10000);

// Setting every key of a new dictionary, as a first save of a profile does.
void BM_FillNewKeys(benchmark::State& state) {
    for (auto _ : state) {
        // Built anew inside the loop so that every key is an insertion; its destruction is timed
        // as well.
        KVSDictionary dictionary;
        FillProgression(dictionary, 0, state.range(0));
        benchmark::DoNotOptimize(dictionary.ContainsKey("level_3_stars"));
    }
    // The flags multiply the key count by the iterations, divide by the time and invert the
    // result, giving seconds per key. An iteration of 5 us over 100 keys is 5e-8, which the
    // console prints as 50n.
    state.counters["per_key_ns"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_FillNewKeys)->Arg(100)->Arg(10000);

// Loading a record as the store does: one digest check, then the decode.
void BM_ChunkDeserialize(benchmark::State& state) {
    KVSChunk source;
    FillProgression(source.Data(), 0, state.range(0));
    const std::vector<uint8_t> payload = source.ToBytes(true);
    const auto digest = KeyValueSave::GenerateHash(payload);
    for (auto _ : state) {
        benchmark::DoNotOptimize(KeyValueSave::ValidateHash(digest, payload));
        // A new chunk for each iteration keeps entries decoded earlier out of the measurement, at
        // the price of timing its construction and destruction too.
        KVSChunk chunk;
        chunk.Load(payload);
        benchmark::DoNotOptimize(chunk.Data().GetInt("level_3_stars"));
    }
    state.counters["per_key_ns"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChunkDeserialize)->Arg(100)->Arg(10000);

void BM_RawLz4Md5Compress(benchmark::State& state) {
    KVSDictionary dictionary;
    FillProgression(dictionary, 0, state.range(0));
    const auto body = KVSSerializer::SerializeBody(dictionary);
    // Sized for LZ4's worst case, so compression cannot run out of room, and allocated once so the
    // loop times no allocation.
    std::vector<char> out(static_cast<size_t>(LZ4_compressBound(static_cast<int>(body.size()))));
    for (auto _ : state) {
        const int n = LZ4_compress_default(reinterpret_cast<const char*>(body.data()), out.data(),
                                           static_cast<int>(body.size()), static_cast<int>(out.size()));
        // Only the n bytes just written are hashed, not the whole worst-case buffer.
        benchmark::DoNotOptimize(
            HashUtils::MD5(std::span(reinterpret_cast<const uint8_t*>(out.data()), static_cast<size_t>(n))));
    }
    state.counters["body_bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_RawLz4Md5Compress)->Arg(100)->Arg(10000);

void BM_RawLz4Md5Decompress(benchmark::State& state) {
    KVSDictionary dictionary;
    FillProgression(dictionary, 0, state.range(0));
    const auto body = KVSSerializer::SerializeBody(dictionary);
    std::vector<char> compressed(static_cast<size_t>(LZ4_compressBound(static_cast<int>(body.size()))));
    const int n = LZ4_compress_default(reinterpret_cast<const char*>(body.data()), compressed.data(),
                                       static_cast<int>(body.size()), static_cast<int>(compressed.size()));
    // The decompressor gets this exact size as its output limit, so the buffer must hold the full
    // uncompressed body.
    std::vector<char> out(body.size());
    for (auto _ : state) {
        // The digest is taken over the compressed bytes before they are decoded, the same order as
        // in BM_ChunkDeserialize.
        benchmark::DoNotOptimize(
            HashUtils::MD5(std::span(reinterpret_cast<const uint8_t*>(compressed.data()), static_cast<size_t>(n))));
        benchmark::DoNotOptimize(LZ4_decompress_safe(compressed.data(), out.data(), n, static_cast<int>(out.size())));
    }
}
BENCHMARK(BM_RawLz4Md5Decompress)->Arg(100)->Arg(10000);

// A whole Save: serialise, digest, write, fsync and replace the file.
void BM_StoreSave(benchmark::State& state) {
    const auto folder = BenchFolder();
    KeyValueSave store(std::make_unique<KeyValueSaveFileStream>("Bench", folder));
    int salt = 0;
    for (auto _ : state) {
        // A new salt each time means no save gets the same values as the one before. Refilling the
        // 100 default keys is part of the measured time.
        FillProgression(store, ++salt);
        store.Save();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

// Opening a store: read the file, check digests, decode.
void BM_StoreLoad(benchmark::State& state) {
    const auto folder = BenchFolder();
    {
        // The inner scope destroys the writing store before timing starts, so the loop's stores
        // have only the folder in common with it.
        KeyValueSave store(std::make_unique<KeyValueSaveFileStream>("Bench", folder));
        FillProgression(store, 1);
        store.Save();
    }
    for (auto _ : state) {
        KeyValueSave store(std::make_unique<KeyValueSaveFileStream>("Bench", folder));
        benchmark::DoNotOptimize(store.GetInt("level_3_stars"));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

// Stays outside the unnamed namespace because it defines main, which must be a global function.
BENCHMARK_MAIN();
