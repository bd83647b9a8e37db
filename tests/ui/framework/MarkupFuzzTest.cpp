// A deterministic mutation loop over rich texts with markup: fixed seed,
// fixed number of inputs, so every run checks the same cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MarkupFuzzCheck.h"
#include "support/FuzzMutator.h"

namespace {

using FuzzSupport::Bytes;

std::vector<Bytes> LoadSeeds() {
    const std::filesystem::path folder = std::filesystem::path(std::getenv("VITREL_SOURCE_DIR")) / "tests/fixtures/markup";
    std::vector<Bytes> seeds;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::ifstream file(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::sort(seeds.begin(), seeds.end());  // directory order is not fixed
    return seeds;
}

// Bytes of the markup: tag brackets, names, values and white space.
constexpr uint8_t kSpecial[] = {'<', '>', '/', '=', ' ', '\t', '\n', 'b', 'i', 's', 'c', 'B', 'I', 'm', 'g',
                                'l', 't', 'z', 'w', 'p', 'n', '#', '0', '.', 0x00, 0x80, 0xFF};
constexpr uint8_t kOpeners[] = {'<'};

TEST(MarkupFuzz, MutatedTextsGiveTagsInPlace) {
    const std::vector<Bytes> seeds = LoadSeeds();
    ASSERT_GE(seeds.size(), 5u);
    for (const Bytes& seed : seeds) ASSERT_EQ(MarkupFuzz::CheckMarkup(MarkupFuzz::AsText(seed)), "");

    // Texts of the game are short; long runs of '<' without '>' cost the
    // parser quadratic time and add nothing.
    FuzzSupport::Mutator mutator(20261227u, kSpecial, kOpeners, 64);
    constexpr int kInputs = 30000;
    constexpr size_t kMaxLength = 2048;
    for (int i = 0; i < kInputs; ++i) {
        Bytes data = seeds[mutator.Below(seeds.size())];
        const size_t steps = mutator.Below(6) + 1;
        for (size_t s = 0; s < steps; ++s) mutator.Mutate(data, seeds);
        if (data.size() > kMaxLength) data.resize(kMaxLength);
        ASSERT_EQ(MarkupFuzz::CheckMarkup(MarkupFuzz::AsText(data)), "") << "input " << i << ": " << std::string(data.begin(), data.end());
    }
}

}  // namespace
