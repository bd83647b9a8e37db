#pragma once
// Turns a chunk's dictionary into payload bytes and back. The payload is the
// MessagePack body compressed as LZ4 blocks in array framing:
//   [ ext 98 (uncompressed block lengths...), bin 32 block, ... ]
// The reader also takes a plain body and the single-block ext 99 form.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/kvs/KVSDictionary.h"

namespace Corvane::Core::KVS {

class KVSSerializer {
public:
    // Bodies are compressed in blocks of at most this many bytes.
    static constexpr size_t BlockSize = 1u << 20;
    // A decoded body may not be larger than this.
    static constexpr size_t MaxBodySize = 256u << 20;

    static KVSSerializer& Instance();

    std::vector<uint8_t> Serialize(const Data::KVSDictionary& dictionary) const;
    // Raises KVSFormatException for anything that does not decode.
    std::shared_ptr<Data::KVSDictionary> Deserialize(std::span<const uint8_t> payload) const;

    // The uncompressed MessagePack body alone.
    static std::vector<uint8_t> SerializeBody(const Data::KVSDictionary& dictionary);
    // Compresses a body into the block-array framing.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> body);
};

}  // namespace Corvane::Core::KVS
