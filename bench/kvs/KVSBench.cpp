// Save and load of a 100-key progression-like chunk, next to the raw cost
// of LZ4 and MD5 over the same bytes.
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

// 25 levels x (stars, best score, completed, last played) = 100 keys.
template <typename Target>
void FillProgression(Target& target, int salt) {
    for (int level = 0; level < 25; ++level) {
        const std::string prefix = "level_" + std::to_string(level) + "_";
        target.SetInt(prefix + "stars", (level + salt) % 4);
        target.SetLong(prefix + "best", 1000LL * level + salt);
        target.SetBool(prefix + "done", level % 3 != 0);
        target.SetDateTime(prefix + "played", DateTime(DateTime::UnixEpochTicks + (1'700'000'000LL + level * 3600 + salt) * 10'000'000, DateTimeKind::Utc));
    }
}

std::filesystem::path BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-kvs-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

void BM_ChunkSerialize(benchmark::State& state) {
    KVSChunk chunk;
    FillProgression(chunk.Data(), 0);
    size_t bytes = 0;
    for (auto _ : state) {
        const auto& payload = chunk.ToBytes(true);
        benchmark::DoNotOptimize(KeyValueSave::GenerateHash(payload));
        bytes = payload.size();
    }
    state.counters["payload_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ChunkSerialize);

void BM_ChunkDeserialize(benchmark::State& state) {
    KVSChunk source;
    FillProgression(source.Data(), 0);
    const std::vector<uint8_t> payload = source.ToBytes(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(KeyValueSave::ValidateHash(KeyValueSave::GenerateHash(payload), payload));
        KVSChunk chunk;
        chunk.Load(payload);
        benchmark::DoNotOptimize(chunk.Data().GetInt("level_3_stars"));
    }
}
BENCHMARK(BM_ChunkDeserialize);

void BM_RawLz4Md5Compress(benchmark::State& state) {
    KVSDictionary dictionary;
    FillProgression(dictionary, 0);
    const auto body = KVSSerializer::SerializeBody(dictionary);
    std::vector<char> out(static_cast<size_t>(LZ4_compressBound(static_cast<int>(body.size()))));
    for (auto _ : state) {
        const int n = LZ4_compress_default(reinterpret_cast<const char*>(body.data()), out.data(),
                                           static_cast<int>(body.size()), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(
            HashUtils::MD5(std::span(reinterpret_cast<const uint8_t*>(out.data()), static_cast<size_t>(n))));
    }
    state.counters["body_bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_RawLz4Md5Compress);

void BM_RawLz4Md5Decompress(benchmark::State& state) {
    KVSDictionary dictionary;
    FillProgression(dictionary, 0);
    const auto body = KVSSerializer::SerializeBody(dictionary);
    std::vector<char> compressed(static_cast<size_t>(LZ4_compressBound(static_cast<int>(body.size()))));
    const int n = LZ4_compress_default(reinterpret_cast<const char*>(body.data()), compressed.data(),
                                       static_cast<int>(body.size()), static_cast<int>(compressed.size()));
    std::vector<char> out(body.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            HashUtils::MD5(std::span(reinterpret_cast<const uint8_t*>(compressed.data()), static_cast<size_t>(n))));
        benchmark::DoNotOptimize(LZ4_decompress_safe(compressed.data(), out.data(), n, static_cast<int>(out.size())));
    }
}
BENCHMARK(BM_RawLz4Md5Decompress);

// A whole Save: serialise, digest, write, fsync and replace the file.
void BM_StoreSave(benchmark::State& state) {
    const auto folder = BenchFolder();
    KeyValueSave store(std::make_unique<KeyValueSaveFileStream>("Bench", folder));
    int salt = 0;
    for (auto _ : state) {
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

BENCHMARK_MAIN();
