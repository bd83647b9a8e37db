// Opening the shipped audio bundle and loading all its clips, from its file
// and from memory, beside the folder clip source reading the same WAV files
// and a raw read of the bundle's bytes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <thread>

#include "base/MainThreadDispatcher.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioContentTypes.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/ContentPaths.h"
#include "shell/audio/FolderAudioClipSource.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(VITREL_BENCH_SOURCE_DIR) / "content";
// Built from kContent, so the two constants must keep this order: namespace-scope objects in one
// file are initialised from top to bottom.
const std::filesystem::path kBundle = kContent / "StreamingAssets" / "AssetBundles" / "audiobundle";

// Sizes the buffer from the file's length, then fills it with one binary read. This overload of
// file_size throws when the file is missing, so an absent bundle ends the run here instead of
// giving an empty vector.
std::vector<uint8_t> ReadAll(const std::filesystem::path& file) {
    std::vector<uint8_t> bytes(std::filesystem::file_size(file));
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Takes an open request that is already under way and finishes it. The first wait must come before
// assetBundle() is read, and the second before allAssets(), because both calls are asynchronous.
// Returns 0 when the bundle did not open.
size_t LoadAllClips(const std::shared_ptr<Engine::AssetBundleCreateRequest>& open) {
    Engine::AssetBundleRequest::WaitForAll();
    const auto& bundle = open->assetBundle();
    if (!bundle) return 0;
    auto load = bundle->LoadAllAssetsAsync<Engine::AudioClip>();
    Engine::AssetBundleRequest::WaitForAll();
    size_t count = load->allAssets().size();
    // Unloading is part of the timed work, so each iteration opens the bundle again instead of
    // meeting one still open from the last.
    bundle->Unload(false);
    return count;
}

void BM_BundleFromFile_AllClips(benchmark::State& state) {
    Engine::RegisterAudioContentTypes();
    for (auto _ : state) benchmark::DoNotOptimize(LoadAllClips(Engine::AssetBundle::LoadFromFileAsync(kBundle)));
    // Fixed text, not measured: it has to be edited by hand when the shipped bundle changes.
    state.SetLabel("11 clips, 92 KB bundle");
}

void BM_BundleFromMemory_AllClips(benchmark::State& state) {
    Engine::RegisterAudioContentTypes();
    // Read once outside the loop, so disk time stays out of the figure. The buffer outlives each
    // request, since LoadAllClips waits for the load and unloads before it returns.
    std::vector<uint8_t> bytes = ReadAll(kBundle);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadAllClips(Engine::AssetBundle::LoadFromMemoryAsync(bytes.data(), bytes.size())));
}

void BM_BundleFromFileWithCrc_AllClips(benchmark::State& state) {
    Engine::RegisterAudioContentTypes();
    std::vector<uint8_t> bytes = ReadAll(kBundle);
    uint32_t crc = 0;
    // The checksum is worked out once, untimed, from the same file that the loop then opens with
    // it as the expected value.
    Engine::AssetBundleFormat::BundleCrc(bytes, crc);
    for (auto _ : state) benchmark::DoNotOptimize(LoadAllClips(Engine::AssetBundle::LoadFromFileAsync(kBundle, crc)));
}

void BM_FolderAudioClipSource_AllClips(benchmark::State& state) {
    // Names this thread as the main one before the loop below pumps the dispatcher from it.
    Base::MainThreadDispatcher::SetMainThread(std::this_thread::get_id());
    Vitrel::Audio::FolderAudioClipSource source(kContent / "Bundles");
    for (auto _ : state) {
        size_t count = 0;
        bool done = false;
        // The callback writes to locals of this iteration by reference. The pumping loop below
        // keeps them in scope until done is set.
        source.LoadClips("audiobundle", [&](bool, Vitrel::Audio::IAudioClipSource::Clips clips) {
            count = clips.size();
            done = true;
        });
        while (!done) Base::MainThreadDispatcher::Pump();
        benchmark::DoNotOptimize(count);
    }
}

void BM_RawReadOfBundleBytes(benchmark::State& state) {
    // Each pass sizes, allocates, opens and reads afresh, giving a floor with no bundle parsing or
    // clip building in it.
    for (auto _ : state) benchmark::DoNotOptimize(ReadAll(kBundle).size());
}

}  // namespace

BENCHMARK(BM_BundleFromFile_AllClips)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BundleFromMemory_AllClips)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BundleFromFileWithCrc_AllClips)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FolderAudioClipSource_AllClips)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawReadOfBundleBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
