// A deterministic mutation fuzz of the reader over the fixture documents:
// fixed seed, fixed number of inputs, so every run checks the same cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "JSONFuzzCheck.h"
#include "support/FuzzMutator.h"

namespace {

using FuzzSupport::Bytes;

std::filesystem::path FixtureFolder() {
    // The source tree from the test environment, else from this file's own
    // path (tests/core/json/ under the source tree).
    const char* source = std::getenv("VITREL_SOURCE_DIR");
    const std::filesystem::path root = source != nullptr
        ? std::filesystem::path(source)
        : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    return root / "tests/fixtures/json/fuzz";
}

std::vector<Bytes> LoadSeeds() {
    std::vector<Bytes> seeds;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FixtureFolder(), error)) {
        std::ifstream file(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Directory order is not fixed; the mutation sequence must be.
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

// Bytes that steer the reader into its interesting paths.
constexpr uint8_t kSpecial[] = {'{', '}', '[', ']', '"', '\\', 'u', ':', ',', '-', '.', 'e', 'E', '0', '9',
                                ' ', 't', 'n', 'f', 0x00, 0x7F, 0x80, 0xBF, 0xC3, 0xE2, 0xED, 0xF0, 0xF8, 0xFF};

TEST(JSONFuzz, MutatedFixturesNeverBreakTheReader) {
    const std::vector<Bytes> seeds = LoadSeeds();
    ASSERT_FALSE(seeds.empty()) << "no fuzz fixtures in " << FixtureFolder();
    for (const Bytes& seed : seeds) ASSERT_EQ(JSONFuzz::CheckReaderInput(seed), "");

    constexpr uint8_t kOpeners[] = {'[', '{'};
    FuzzSupport::Mutator mutator(20240611u, kSpecial, kOpeners);
    constexpr int kInputs = 30000;
    for (int i = 0; i < kInputs; ++i) {
        Bytes data = seeds[mutator.Below(seeds.size())];
        const size_t steps = mutator.Below(6) + 1;
        for (size_t s = 0; s < steps; ++s) mutator.Mutate(data, seeds);
        const std::string problem = JSONFuzz::CheckReaderInput(data);
        ASSERT_EQ(problem, "") << "input " << i << ": " << std::string(data.begin(), data.end());
    }
}

}  // namespace
