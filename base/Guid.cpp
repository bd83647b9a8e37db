/*
 * Draws sixteen random bytes from one process-wide engine, stamps the version and variant bits,
 * and writes them as hex.
 */
#include "base/Guid.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <random>

namespace Base {

std::string Guid::NewGuidText() {
    static std::mutex mutex;
    static std::mt19937_64 engine{std::random_device{}()};
    std::array<uint8_t, 16> bytes{};
    {
        // The engine is shared by all callers and mt19937_64 is not thread-safe, so both draws
        // happen under the lock.
        std::lock_guard lock(mutex);
        for (size_t i = 0; i < bytes.size(); i += 8) {
            const uint64_t word = engine();
            for (size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
        }
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits: 0xFF becomes 0xBF.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace Base
