/*
 * Encodes a dictionary as MessagePack, cuts the body into blocks and compresses each with LZ4.
 * Decoding goes the other way: the first bytes of the payload decide between the block array, the
 * single block and a plain body. Both compressed forms check a listed length before making room
 * for it, then decompress into a buffer that the thread reuses. The dictionary is decoded while
 * that buffer is still held and must keep no pointers into it, because the next load overwrites
 * it.
 */
#include "core/kvs/KVSSerializer.h"

#include <lz4.h>

#include "core/kvs/KVSFormatException.h"
#include "core/kvs/KVSFormatter.h"
#include "core/kvs/MessagePackReader.h"
#include "core/kvs/MessagePackWriter.h"

namespace Corvane::Core::KVS {
namespace {

constexpr int8_t BlockArrayExtension = 98;
constexpr int8_t SingleBlockExtension = 99;

// LZ4 expands at most about 255 times; a listed length beyond that cannot
// come from the block it claims to describe.
constexpr uint64_t MaxExpansion = 255;

// Runs before the body grows, so a false length cannot force a huge allocation: a 10-byte block
// may claim at most 10 * 255 + 16 = 2566 bytes. Earlier lengths passed the same check, so
// totalSoFar stays within MaxBodySize and the subtraction cannot wrap. The limit also keeps the
// length within the int that LZ4 takes.
size_t CheckedBlockLength(uint64_t length, size_t compressedSize, size_t totalSoFar) {
    if (length > KVSSerializer::MaxBodySize - totalSoFar || length > compressedSize * MaxExpansion + 16) {
        throw KVSFormatException("LZ4: block length out of bounds");
    }
    return static_cast<size_t>(length);
}

// Appends one block's output to the body. The block must give exactly the listed length; a shorter
// result is as much an error as a negative return.
void DecompressInto(std::span<const uint8_t> block, std::vector<uint8_t>& body, size_t length) {
    const size_t offset = body.size();
    body.resize(offset + length);
    if (length == 0 && block.empty()) return;
    const int written = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                            reinterpret_cast<char*>(body.data() + offset),
                                            static_cast<int>(block.size()), static_cast<int>(length));
    if (written < 0 || static_cast<size_t>(written) != length) throw KVSFormatException("LZ4: bad block");
}

// The decompressed body of the load at hand. Kept from one load to the next
// on the thread (up to a size), so loading again writes into memory already
// in use instead of memory the allocator gave back to the system and must
// fault in again. A load started while another is decoding on the same
// thread gets a buffer of its own.
class BodyBuffer {
public:
    BodyBuffer() : m_shared(!t_inUse), m_body(m_shared ? t_body : m_own) {
        if (m_shared) t_inUse = true;
        // Clearing keeps the capacity, which is the memory the next load reuses.
        m_body.clear();
    }
    ~BodyBuffer() {
        if (!m_shared) return;
        // Swapping with an empty vector gives the memory back, which clear would not do; one load
        // above 8 MiB thus does not pin its buffer to the thread.
        if (t_body.capacity() > kKeptCapacity) std::vector<uint8_t>().swap(t_body);
        t_inUse = false;
    }
    BodyBuffer(const BodyBuffer&) = delete;
    BodyBuffer& operator=(const BodyBuffer&) = delete;

    std::vector<uint8_t>& bytes() { return m_body; }

private:
    static constexpr size_t kKeptCapacity = 8u << 20;
    static thread_local inline std::vector<uint8_t> t_body;
    static thread_local inline bool t_inUse = false;

    // Members are initialised in this order: m_body is bound according to m_shared and may refer
    // to m_own, so it has to stay last.
    bool m_shared;
    std::vector<uint8_t> m_own;
    std::vector<uint8_t>& m_body;
};

std::shared_ptr<Data::KVSDictionary> DecodeBody(std::span<const uint8_t> body) {
    MessagePackReader reader(body);
    return KVSFormatter::ReadChunkBody(reader);
}

// [ext 98 (lengths), bin...]; `reader` is past the array header of `count`.
void ReadBlockArray(MessagePackReader& reader, uint32_t count, std::vector<uint8_t>& body) {
    int8_t type = 0;
    MessagePackReader lengths(reader.ReadBytes(reader.ReadExtHeader(type)));
    std::vector<uint64_t> listed;
    while (!lengths.AtEnd()) listed.push_back(lengths.ReadUInt64());
    // The count includes the ext element itself, so an array of 4 must list 3 lengths.
    if (listed.size() + 1 != count) throw KVSFormatException("LZ4: block count does not match its lengths");
    for (const uint64_t length : listed) {
        const auto block = reader.ReadBytes(reader.ReadBinHeader());
        DecompressInto(block, body, CheckedBlockLength(length, block.size(), body.size()));
    }
}

// ext 99: an integer (the body length), then one LZ4 block.
void ReadSingleBlock(MessagePackReader& reader, std::vector<uint8_t>& body) {
    int8_t type = 0;
    MessagePackReader data(reader.ReadBytes(reader.ReadExtHeader(type)));
    const uint64_t length = data.ReadUInt64();
    // The block has no header of its own: it is whatever follows the integer.
    const auto block = data.ReadBytes(data.Remaining());
    DecompressInto(block, body, CheckedBlockLength(length, block.size(), 0));
}

}  // namespace

KVSSerializer& KVSSerializer::Instance() {
    static KVSSerializer s_instance;
    return s_instance;
}

std::vector<uint8_t> KVSSerializer::SerializeBody(const Data::KVSDictionary& dictionary) {
    std::vector<uint8_t> body;
    MessagePackWriter writer(body);
    KVSFormatter::WriteChunkBody(writer, dictionary);
    return body;
}

std::vector<uint8_t> KVSSerializer::Compress(std::span<const uint8_t> body) {
    // Rounds up: a body of 2.5 MiB gives 3 blocks, the last of 524288 bytes. An empty body still
    // gets one block of length 0, so the array has the two elements that Deserialize asks for.
    const size_t blockCount = body.empty() ? 1 : (body.size() + BlockSize - 1) / BlockSize;
    std::vector<uint8_t> lengths;
    MessagePackWriter lengthWriter(lengths);
    for (size_t i = 0; i < blockCount; ++i) {
        lengthWriter.WriteUInt(std::min(BlockSize, body.size() - i * BlockSize));
    }

    std::vector<uint8_t> out;
    // Room for the array and ext headers, the lengths, a 5-byte header per block and the worst
    // case of the compressed data; if it falls short, the vector just grows.
    out.reserve(16 + lengths.size() + blockCount * 5 + static_cast<size_t>(LZ4_compressBound(static_cast<int>(body.size()))));
    MessagePackWriter writer(out);
    writer.WriteArrayHeader(static_cast<uint32_t>(blockCount + 1));
    writer.WriteExtHeader(BlockArrayExtension, static_cast<uint32_t>(lengths.size()));
    writer.WriteRaw(lengths);
    for (size_t i = 0; i < blockCount; ++i) {
        const size_t offset = i * BlockSize;
        const int length = static_cast<int>(std::min(BlockSize, body.size() - offset));
        const size_t headerAt = out.size();
        // The compressed size is not known yet, so a zero holds its place. A bin 32 header takes 5
        // bytes whatever the size, which lets LZ4 write straight behind it.
        writer.WriteBin32Header(0);
        const int bound = LZ4_compressBound(length);
        out.resize(headerAt + 5 + static_cast<size_t>(bound));
        const int compressed = LZ4_compress_default(reinterpret_cast<const char*>(body.data() + offset),
                                                    reinterpret_cast<char*>(out.data() + headerAt + 5), length, bound);
        // Drops the unused part of the worst-case room, so the next header follows directly.
        out.resize(headerAt + 5 + static_cast<size_t>(compressed));
        const auto size = static_cast<uint32_t>(compressed);
        // Fills in the size, high byte first as MessagePack wants: 0x00012345 becomes 00 01 23 45
        // after the type byte.
        for (int b = 0; b < 4; ++b) out[headerAt + 1 + b] = static_cast<uint8_t>(size >> (24 - 8 * b));
    }
    return out;
}

std::vector<uint8_t> KVSSerializer::Serialize(const Data::KVSDictionary& dictionary) const {
    return Compress(SerializeBody(dictionary));
}

std::shared_ptr<Data::KVSDictionary> KVSSerializer::Deserialize(std::span<const uint8_t> payload) const {
    MessagePackReader reader(payload);
    const uint8_t code = reader.PeekCode();
    // The three MessagePack array forms: up to 15 elements in the code byte itself, then 16-bit
    // and 32-bit counts.
    if ((code & 0xf0) == 0x90 || code == 0xdc || code == 0xdd) {
        // Looks ahead on a copy, so that reader is still at the start if this turns out to be a
        // plain body.
        MessagePackReader probe = reader;
        const uint32_t count = probe.ReadArrayHeader();
        int8_t type = 0;
        if (count >= 2 && probe.IsExt()) {
            // A second copy, because ReadBlockArray reads the ext header again from probe.
            MessagePackReader header = probe;
            header.ReadExtHeader(type);
            if (type == BlockArrayExtension) {
                BodyBuffer body;
                ReadBlockArray(probe, count, body.bytes());
                return DecodeBody(body.bytes());
            }
        }
    } else if (reader.IsExt()) {
        MessagePackReader header = reader;
        int8_t type = 0;
        header.ReadExtHeader(type);
        if (type == SingleBlockExtension) {
            BodyBuffer body;
            ReadSingleBlock(reader, body.bytes());
            return DecodeBody(body.bytes());
        }
    }
    // Anything else is a plain, uncompressed body.
    return KVSFormatter::ReadChunkBody(reader);
}

}  // namespace Corvane::Core::KVS
