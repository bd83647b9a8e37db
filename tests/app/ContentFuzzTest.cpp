// A deterministic mutation loop over content files: the shipped ones and one
// per registered type, read as resources and as scenes. Fixed seed, fixed
// number of inputs, so every run checks the same cases.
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

TEST(ContentFuzz, MutatedContentFilesNeverBreakLoading) {
    ContentFuzz::Rig rig;
    std::vector<FuzzSupport::Bytes> seeds;
    for (const std::string& seed : ContentFuzz::Seeds()) seeds.emplace_back(seed.begin(), seed.end());
    ASSERT_GT(seeds.size(), 50u);
    for (const auto& seed : seeds) ASSERT_EQ(rig.Check(seed), "") << std::string(seed.begin(), seed.end());
    // The component seeds reach the scene build.
    EXPECT_GT(rig.ObjectsBuilt(), 20) << seeds.size() << " seeds";

    FuzzSupport::Mutator mutator(20261227u, kSpecial, kOpeners, 300);
    constexpr int kInputs = 1000;
    for (int i = 0; i < kInputs; ++i) {
        FuzzSupport::Bytes data = seeds[mutator.Below(seeds.size())];
        const size_t steps = mutator.Below(4) + 1;
        for (size_t s = 0; s < steps; ++s) mutator.Mutate(data, seeds);
        ASSERT_EQ(rig.Check(data), "") << "input " << i << ": " << std::string(data.begin(), data.end());
    }
}

}  // namespace
