#pragma once
// The byte mutator of the deterministic fuzz loops: a fixed seed gives the
// same inputs on every run. Each step flips a bit, writes or inserts one of
// the caller's special bytes, erases, duplicates or truncates a range,
// splices in part of another seed, or inserts a run of one opening byte
// (deep nesting) of up to maxRun bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace FuzzSupport {

using Bytes = std::vector<uint8_t>;

class Mutator {
public:
    // special: bytes that steer the code under test into its interesting
    // paths; openers: the bytes a nesting run is made of.
    Mutator(uint32_t seed, std::span<const uint8_t> special, std::span<const uint8_t> openers, size_t maxRun = 1200)
        : m_random(seed), m_special(special), m_openers(openers), m_maxRun(maxRun) {}

    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(m_random() % n); }

    void Mutate(Bytes& data, const std::vector<Bytes>& seeds) {
        switch (Below(8)) {
        case 0:  // flip a bit
            if (!data.empty()) data[Below(data.size())] ^= static_cast<uint8_t>(1u << Below(8));
            break;
        case 1:  // replace a byte with a special one
            if (!data.empty()) data[Below(data.size())] = Special();
            break;
        case 2:  // insert a special byte
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(Below(data.size() + 1)), Special());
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
            const Bytes open(Below(m_maxRun), m_openers[Below(m_openers.size())]);
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(Below(data.size() + 1)), open.begin(), open.end());
            break;
        }
        }
    }

private:
    uint8_t Special() { return m_special[Below(m_special.size())]; }

    std::mt19937 m_random;
    std::span<const uint8_t> m_special;
    std::span<const uint8_t> m_openers;
    size_t m_maxRun;
};

}  // namespace FuzzSupport
