#pragma once
// CRC-32 as zlib and PNG compute it (reflected polynomial 0xEDB88320,
// initial value and final xor 0xFFFFFFFF). Asset bundles carry it so a copy
// can be checked before any of its bytes are trusted.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {

uint32_t Crc32(std::span<const uint8_t> bytes);
// Continues a CRC over more bytes: Crc32Update(Crc32(a), b) == Crc32(a + b).
uint32_t Crc32Update(uint32_t crc, std::span<const uint8_t> bytes);

}  // namespace Engine
