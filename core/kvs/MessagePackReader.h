#pragma once
// Reads MessagePack values from a byte span. Every read is checked against
// the bytes that remain and raises KVSFormatException when the data is
// short or of an unexpected form; nothing is allocated from a length that
// the remaining bytes cannot back.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Corvane::Core::KVS {

class MessagePackReader {
public:
    // The deepest nesting a reader follows.
    static constexpr int MaxDepth = 64;

    explicit MessagePackReader(std::span<const uint8_t> data) : m_data(data) {}

    bool AtEnd() const { return m_pos >= m_data.size(); }
    size_t Remaining() const { return m_data.size() - m_pos; }
    uint8_t PeekCode() const {
        Require(1);
        return m_data[m_pos];
    }

    // The reads a save body is mostly made of are inline here, their less
    // common forms in the source file.
    bool TryReadNil() {
        if (PeekCode() != 0xc0) return false;
        ++m_pos;
        return true;
    }
    bool ReadBool();
    // Any integer form whose value fits the 64-bit type.
    int64_t ReadInt64() {
        const uint8_t code = PeekCode();
        if (code <= 0x7f) {
            ++m_pos;
            return code;
        }
        if (code == 0xd2 && Remaining() >= 5) {
            const uint8_t* at = m_data.data() + m_pos + 1;
            m_pos += 5;
            return static_cast<int32_t>(uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3]);
        }
        return ReadOtherInt64();
    }
    uint64_t ReadUInt64();
    // float 32, float 64 or an integer.
    double ReadDouble();
    float ReadFloat();
    // A str of any header form; nil gives nothing.
    std::optional<std::string> ReadNullableString();
    std::string ReadString();
    // The same checks; the view is of the reader's bytes.
    std::string_view ReadStringView();
    uint32_t ReadArrayHeader() {
        const uint8_t code = PeekCode();
        if ((code & 0xf0) != 0x90) return ReadOtherArrayHeader();
        ++m_pos;
        return CheckCount(code & 0x0f, 1);
    }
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
    uint8_t ReadByte() {
        Require(1);
        return m_data[m_pos++];
    }
    void Require(size_t count) const {
        if (count > Remaining()) [[unlikely]] FailShort();
    }
    // A header's element count can be no more than the bytes that could hold it.
    uint32_t CheckCount(uint64_t count, unsigned bytesPerElement) const {
        if (count * bytesPerElement > Remaining()) [[unlikely]] FailCount();
        return static_cast<uint32_t>(count);
    }
    [[noreturn]] static void FailShort();
    [[noreturn]] static void FailCount();
    int64_t ReadOtherInt64();
    uint32_t ReadOtherArrayHeader();

    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
};

}  // namespace Corvane::Core::KVS
