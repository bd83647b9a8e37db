// A deterministic mutation loop over content files: the shipped ones and one
// per registered type, read as resources and as scenes. Fixed seed, fixed
// number of inputs, so every run checks the same cases.
//
// The loop is split into shards that run as separate tests (in parallel under
// CTest): every shard replays the whole mutation sequence, which is cheap, and
// checks only its own share of the seeds and inputs, so the cases checked are
// the same whatever the number of shards, and the time of one test stays well
// under its limit as the shipped content grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFuzz.h"
#include "support/FuzzMutator.h"

namespace {

// Bytes that steer the content reader: structure, references and numbers.
constexpr uint8_t kSpecial[] = {'{', '}', '[', ']', '"', ':', ',', '$', '-', '.', 'e', '0', '1', '9',
                                't', 'n', 0x00, 0x80, 0xC3, 0xFF};
constexpr uint8_t kOpeners[] = {'[', '{'};
constexpr int kShards = 4;
constexpr int kInputs = 1000;

class ContentFuzzShard : public ::testing::TestWithParam<int> {};

TEST_P(ContentFuzzShard, MutatedContentFilesNeverBreakLoading) {
    const int shard = GetParam();
    ContentFuzz::Rig rig;
    std::vector<FuzzSupport::Bytes> seeds;
    for (const std::string& seed : ContentFuzz::Seeds()) seeds.emplace_back(seed.begin(), seed.end());
    ASSERT_GT(seeds.size(), 50u);
    for (size_t i = shard; i < seeds.size(); i += kShards)
        ASSERT_EQ(rig.Check(seeds[i]), "") << std::string(seeds[i].begin(), seeds[i].end());
    // The component seeds reach the scene build.
    EXPECT_GT(rig.ObjectsBuilt(), 20 / kShards) << seeds.size() << " seeds";

    FuzzSupport::Mutator mutator(20261227u, kSpecial, kOpeners, 300);
    for (int i = 0; i < kInputs; ++i) {
        FuzzSupport::Bytes data = seeds[mutator.Below(seeds.size())];
        const size_t steps = mutator.Below(4) + 1;
        for (size_t s = 0; s < steps; ++s) mutator.Mutate(data, seeds);
        if (i % kShards != shard) continue;
        ASSERT_EQ(rig.Check(data), "") << "input " << i << ": " << std::string(data.begin(), data.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ContentFuzzShard, ::testing::Range(0, kShards));

}  // namespace
