#pragma once
// Reads MessagePack values from a byte span. Every read is checked against
// the bytes that remain and raises KVSFormatException when the data is
// short or of an unexpected form; nothing is allocated from a length that
// the remaining bytes cannot back.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Corvane::Core::KVS {

class MessagePackReader {
public:
    // The deepest nesting a reader follows.
    static constexpr int MaxDepth = 64;

    explicit MessagePackReader(std::span<const uint8_t> data) : m_data(data) {}

    bool AtEnd() const { return m_pos >= m_data.size(); }
    size_t Remaining() const { return m_data.size() - m_pos; }
    uint8_t PeekCode() const;

    bool TryReadNil();
    bool ReadBool();
    // Any integer form whose value fits the 64-bit type.
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    // float 32, float 64 or an integer.
    double ReadDouble();
    float ReadFloat();
    // A str of any header form; nil gives nothing.
    std::optional<std::string> ReadNullableString();
    std::string ReadString();
    uint32_t ReadArrayHeader();
    uint32_t ReadMapHeader();
    bool IsExt() const;
    // Reads an extension header; returns its data length and sets type.
    uint32_t ReadExtHeader(int8_t& type);
    // A bin of any header form: its length.
    uint32_t ReadBinHeader();
    std::span<const uint8_t> ReadBytes(size_t count);
    // Skips one whole value, following at most `depth` more levels.
    void Skip(int depth);

    uint16_t ReadBigEndian16();
    uint32_t ReadBigEndian32();
    uint64_t ReadBigEndian64();

private:
    uint8_t ReadByte();
    void Require(size_t count) const;
    // A header's element count can be no more than the bytes that could hold it.
    uint32_t CheckCount(uint64_t count, unsigned bytesPerElement) const;

    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
};

}  // namespace Corvane::Core::KVS
