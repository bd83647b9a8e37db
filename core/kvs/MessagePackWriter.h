#pragma once
// Appends MessagePack values to a byte buffer, always in the shortest
// header form, except where the save format fixes a form (int 32 for kind
// numbers, bin 32 for compressed blocks).
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Corvane::Core::KVS {

class MessagePackWriter {
public:
    explicit MessagePackWriter(std::vector<uint8_t>& out) : m_out(out) {}

    // Room for `bytes` more without growing; the output is unchanged.
    void Reserve(size_t bytes) { m_out.reserve(m_out.size() + bytes); }

    void WriteNil() { m_out.push_back(0xc0); }
    void WriteBool(bool value) { m_out.push_back(value ? 0xc3 : 0xc2); }
    void WriteInt(int64_t value);
    void WriteUInt(uint64_t value);
    void WriteInt32Fixed(int32_t value);  // always 0xd2 and 4 bytes
    void WriteFloat32(float value);
    void WriteFloat64(double value);
    void WriteString(std::string_view value);
    void WriteArrayHeader(uint32_t count);
    void WriteMapHeader(uint32_t count);
    void WriteExtHeader(int8_t type, uint32_t length);
    void WriteBin32Header(uint32_t length);
    void WriteRaw(std::span<const uint8_t> bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }

    void WriteBigEndian16(uint16_t v);
    void WriteBigEndian32(uint32_t v);
    void WriteBigEndian64(uint64_t v);

private:
    std::vector<uint8_t>& m_out;
};

}  // namespace Corvane::Core::KVS
