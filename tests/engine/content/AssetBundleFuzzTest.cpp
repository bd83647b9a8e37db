// A deterministic mutation loop over packed bundles, feeding the reader
// damaged tables, lengths and entry bytes. It runs as a normal test under
// the sanitizers; fuzz/AssetBundleReaderFuzzer.cpp is the libFuzzer form.
#include <gtest/gtest.h>

#include <random>

#include "AssetBundleReaderFuzz.h"
#include "BundleTestSupport.h"
#include "engine/runtime/Debug.h"

namespace ContentTest {
namespace {

using Bytes = std::vector<uint8_t>;

// Applies one to four random edits to its own copy, so the caller's seed stays intact. The result
// depends only on the input and the state of `random`, which makes a run repeatable with the same
// standard library.
Bytes Mutate(Bytes bytes, std::mt19937& random) {
    // Gives an index from 0 to n - 1. Zero is handled apart because n - 1 would wrap round to the
    // largest size_t; callers that then index or erase must still check for an empty buffer
    // themselves.
    const auto pick = [&](size_t n) { return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    static constexpr uint8_t Interesting[] = {0x00, 0x01, 0x02, 0x03, 0x7f, 0x80, 0xff, '{', '"', '$', '.'};
    const int count = 1 + static_cast<int>(pick(4));
    for (int i = 0; i < count; ++i) {
        switch (pick(7)) {
            case 0: if (!bytes.empty()) bytes[pick(bytes.size())] ^= static_cast<uint8_t>(1u << pick(8)); break;
            case 1: if (!bytes.empty()) bytes[pick(bytes.size())] = static_cast<uint8_t>(random()); break;
            case 2: if (!bytes.empty()) bytes[pick(bytes.size())] = Interesting[pick(sizeof Interesting)]; break;
            // The new size lies between 0 and the current one, so this only ever cuts the tail
            // off, possibly all of it.
            case 3: bytes.resize(pick(bytes.size() + 1)); break;
            // The + 1 lets the position equal the size, which appends; it also makes insertion
            // work on a buffer that an earlier edit emptied.
            case 4: bytes.insert(bytes.begin() + static_cast<long>(pick(bytes.size() + 1)), static_cast<uint8_t>(random())); break;
            case 5: if (!bytes.empty()) bytes.erase(bytes.begin() + static_cast<long>(pick(bytes.size()))); break;
            case 6: {  // a run of 0xff: huge lengths, counts and offsets
                const size_t at = pick(bytes.size() + 1);
                bytes.insert(bytes.begin() + static_cast<long>(at), 1 + pick(8), 0xff);
                break;
            }
        }
    }
    return bytes;
}

class BundleReaderFuzz : public BundleContent {};

TEST_F(BundleReaderFuzz, MutatedBundlesOpenOrAreRefused) {
    // Lies outside both bundles; Data/Tuning in the first one refers to it, so references that
    // leave a bundle are exercised too.
    Write("Data/Outside.json", R"({"$type": "TestOtherAsset", "m_value": 5})");
    // Two seeds with different contents: the first holds JSON assets that refer to each other and
    // a scene, the second binary files and a sprite sheet that points at one of them.
    std::vector<Bytes> seeds;
    {
        Engine::AssetBundleWriter writer("seed.one");
        writer.AddContent("Data/Value", R"({"$type": "TestOtherAsset", "m_value": 3})");
        writer.AddContent("Data/Tuning", R"({"$type": "TestTuning", "m_other": {"$ref": "Data/Tuning2"},
                                             "m_any": {"$ref": "Data/Outside"}, "m_list": [1, 2]})");
        writer.AddContent("Data/Tuning2", R"({"$type": "TestTuning", "m_int": 1})");
        writer.AddScene("Room", R"({"$type": "Scene", "objects": [{"name": "Box"}]})");
        seeds.push_back(writer.Pack().bytes);
    }
    {
        Engine::AssetBundleWriter writer("seed-two");
        writer.AddFile("Art/sheet", ".png", SheetPng());
        writer.AddContent("Art/Sheet", R"({"$type": "SpriteSheet", "texture": {"$ref": "Art/sheet"},
                                           "sprites": [{"name": "A", "rect": {"x": 0, "y": 0, "width": 2, "height": 2}}]})");
        // Lives only to the end of this block, which is enough because the WAV bytes are read into
        // the writer before the folder is removed.
        AudioTest::TempDir dir;
        AudioTest::WriteWav16(dir.path / "tick.wav", AudioTest::Tone(880, 8000, 0.01f), 8000);
        writer.AddFile("Sounds/Tick", ".wav", ReadBytes(dir.path / "tick.wav"));
        seeds.push_back(writer.Pack().bytes);
    }
    // Damaged input can log on every round, so messages are dropped during the loop. SetSink hands
    // back the previous sink, which is put back afterwards.
    const auto quiet = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
    // The fixed seed makes each run produce the same inputs, so a failing round can be reached
    // again.
    std::mt19937 random(20261227);
    int opened = 0;
    for (int i = 0; i < 15'000; ++i) {
        // The seeds alternate, 7500 rounds each, and every round starts from the undamaged bytes,
        // so edits do not pile up from one round to the next.
        const Bytes input = Mutate(seeds[static_cast<size_t>(i) % seeds.size()], random);
        FuzzBundle(input);
        // Counts rounds that leave a bundle loaded, not rounds in which one opened.
        opened += Engine::AssetBundle::GetAllLoadedAssetBundles().empty() ? 0 : 1;
    }
    Engine::Debug::SetSink(quiet);
    EXPECT_EQ(opened, 0);  // every bundle that opened was unloaded again
    // The undamaged bundles go through the same path last, with normal logging back in place.
    for (const auto& seed : seeds) FuzzBundle(seed);
}

}  // namespace
}  // namespace ContentTest
