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

namespace {

using Bytes = std::vector<uint8_t>;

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

class Mutator {
public:
    explicit Mutator(uint32_t seed) : m_random(seed) {}

    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(m_random() % n); }

    void Mutate(Bytes& data, const std::vector<Bytes>& seeds) {
        switch (Below(8)) {
        case 0:  // flip a bit
            if (!data.empty()) data[Below(data.size())] ^= static_cast<uint8_t>(1u << Below(8));
            break;
        case 1:  // replace a byte with a special one
            if (!data.empty()) data[Below(data.size())] = kSpecial[Below(sizeof kSpecial)];
            break;
        case 2:  // insert a special byte
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(Below(data.size() + 1)), kSpecial[Below(sizeof kSpecial)]);
            break;
        case 3: {  // erase a range
            const size_t at = Below(data.size());
            const size_t count = std::min(Below(8) + 1, data.size() - at);
            data.erase(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + count));
            break;
        }
        case 4: {  // duplicate a range
            if (data.empty()) break;
            const size_t at = Below(data.size());
            const size_t count = std::min(Below(16) + 1, data.size() - at);
            const Bytes piece(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + count));
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(Below(data.size() + 1)), piece.begin(), piece.end());
            break;
        }
        case 5:  // truncate
            data.resize(Below(data.size() + 1));
            break;
        case 6: {  // splice in part of another seed
            const Bytes& other = seeds[Below(seeds.size())];
            const size_t from = Below(other.size());
            const size_t count = Below(other.size() - from + 1);
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(Below(data.size() + 1)), other.begin() + static_cast<std::ptrdiff_t>(from),
                        other.begin() + static_cast<std::ptrdiff_t>(from + count));
            break;
        }
        default: {  // deep nesting
            const Bytes open(Below(1200), Below(2) == 0 ? '[' : '{');
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(Below(data.size() + 1)), open.begin(), open.end());
            break;
        }
        }
    }

private:
    std::mt19937 m_random;
};

TEST(JSONFuzz, MutatedFixturesNeverBreakTheReader) {
    const std::vector<Bytes> seeds = LoadSeeds();
    ASSERT_FALSE(seeds.empty()) << "no fuzz fixtures in " << FixtureFolder();
    for (const Bytes& seed : seeds) ASSERT_EQ(JSONFuzz::CheckReaderInput(seed), "");

    Mutator mutator(20240611u);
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
