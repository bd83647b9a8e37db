/*
 * Converts between a bundle's bytes and its table of entries. ReadHeader settles the declared
 * length, and both Read and BundleCrc go through it before anything else; Read then walks the
 * table with a Cursor, checking each entry before keeping it. Write does the reverse with Put and
 * PutText, and applies the same name, extension and duplicate rules through the shared IsValid
 * helpers. A change to the layout therefore has to be made in both Read and Write, field by field
 * in the same order.
 */
#include "engine/content/AssetBundleFormat.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Crc32.h"

namespace Engine::AssetBundleFormat {
namespace {

// Reads little-endian values from a range, refusing to step past its end.
class Cursor {
public:
    // `pos` must not exceed the size of `bytes`: the bounds checks subtract it from the size
    // unsigned, and a larger value would wrap to a huge remainder.
    Cursor(std::span<const uint8_t> bytes, size_t pos) : m_bytes(bytes), m_pos(pos) {}

    bool U8(uint8_t& v) { return Fixed(v, 1); }
    bool U16(uint16_t& v) { return Fixed(v, 2); }
    bool U32(uint32_t& v) { return Fixed(v, 4); }
    bool U64(uint64_t& v) { return Fixed(v, 8); }
    bool Text(size_t length, std::string& out) {
        // Compared with the bytes left rather than by adding to m_pos, so no length can overflow
        // the sum.
        if (length > m_bytes.size() - m_pos) return false;
        out.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
        m_pos += length;
        return true;
    }
    size_t pos() const { return m_pos; }

private:
    template <typename T>
    bool Fixed(T& v, size_t n) {
        // On failure neither the value nor the position changes.
        if (n > m_bytes.size() - m_pos) return false;
        uint64_t value = 0;
        // The first byte is the lowest: 02 01 read as a U16 gives 2 + (1 << 8) = 258. Each byte is
        // widened before the shift, since a U64 shifts by up to 56 bits, more than an int holds.
        for (size_t i = 0; i < n; ++i) value |= static_cast<uint64_t>(m_bytes[m_pos + i]) << (8 * i);
        v = static_cast<T>(value);
        m_pos += n;
        return true;
    }

    std::span<const uint8_t> m_bytes;
    size_t m_pos;
};

// Writes the low n bytes, lowest first, and drops the rest, so the caller must know that the value
// fits. The name and extension limits ensure this for the length fields: 1024 fits in two bytes,
// 16 in one.
void Put(std::vector<uint8_t>& out, uint64_t value, size_t n) {
    for (size_t i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Grown then filled: a range insert here, inlined at -O3, makes GCC 12 warn
// of an overflow it imagines (-Wstringop-overflow).
void PutText(std::vector<uint8_t>& out, std::string_view text) {
    const size_t at = out.size();
    out.resize(at + text.size());
    std::copy(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
}

bool IsValidEntryName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    std::string normal, reason;
    // The name must already be in its normal form, not merely be convertible to it. Each path then
    // has one spelling, which lets the duplicate checks compare plain strings.
    return ContentPaths::Normalise(name, normal, reason) && normal == name;
}

bool IsValidExtension(std::string_view ext) {
    // ".png" passes; ".", ".PNG" and "png" do not. ".json" is refused for file entries, as JSON
    // content has its own kind.
    if (ext.size() < 2 || ext.size() > kMaxExtensionLength || ext[0] != '.' || ext == ".json") return false;
    for (char c : ext.substr(1))
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// The range matches the values of AssetBundleEntryKind; a kind added there is refused by Read
// until it is admitted here.
bool IsKnownKind(uint8_t kind) { return kind >= 1 && kind <= 3; }

// The header's bundle length, checked against what is present.
bool ReadHeader(std::span<const uint8_t> bytes, uint32_t& count, uint64_t& length, uint64_t& tableLength,
                std::string& error) {
    if (bytes.empty()) {
        error = "the bundle is empty";
        return false;
    }
    if (bytes.size() < kHeaderSize) {
        error = Base::Format("the bundle is truncated: {0} bytes, less than its header", bytes.size());
        return false;
    }
    if (std::string_view(reinterpret_cast<const char*>(bytes.data()), kMagic.size()) != kMagic) {
        error = "not an asset bundle (no bundle header)";
        return false;
    }
    // The results of these reads can be ignored: 8 + 4 + 4 + 8 + 8 bytes is the 32-byte header,
    // whose presence was checked above.
    Cursor c(bytes, kMagic.size());
    uint32_t version = 0;
    c.U32(version);
    c.U32(count);
    c.U64(length);
    c.U64(tableLength);
    if (version != kVersion) {
        error = Base::Format("bundle format version {0} is not supported (this build reads {1})", version, kVersion);
        return false;
    }
    // The lower bound keeps Read's `length - kHeaderSize` from wrapping, and the upper one keeps
    // the casts to size_t from losing bits.
    if (length < kHeaderSize || length > kMaxBundleBytes) {
        error = Base::Format("the header gives a bundle length of {0} bytes, outside 32 to {1}", length, kMaxBundleBytes);
        return false;
    }
    if (length > bytes.size()) {
        error = Base::Format("the bundle is truncated: its header gives {0} bytes, {1} are there", length, bytes.size());
        return false;
    }
    return true;
}

}  // namespace

// Only the header is checked, not the table, so success here does not mean that Read would accept
// the bundle. Bytes after the declared length do not affect the CRC.
bool BundleCrc(std::span<const uint8_t> bytes, uint32_t& crc) {
    crc = 0;
    uint32_t count = 0;
    uint64_t length = 0, tableLength = 0;
    std::string error;
    if (!ReadHeader(bytes, count, length, tableLength, error)) return false;
    crc = Crc32(bytes.first(static_cast<size_t>(length)));
    return true;
}

bool IsValidBundleName(std::string_view name) {
    // The dot is an allowed character, so "." and ".." would pass the loop below and have to be
    // refused by name.
    if (name.empty() || name.size() > kMaxBundleNameLength || name == "." || name == "..") return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

bool Read(std::span<const uint8_t> bytes, uint32_t expectedCrc, AssetBundleTable& table, std::string& error) {
    uint32_t count = 0;
    uint64_t length = 0, tableLength = 0;
    if (!ReadHeader(bytes, count, length, tableLength, error)) return false;
    std::span<const uint8_t> bundle = bytes.first(static_cast<size_t>(length));
    // Nothing past the fixed header is looked at before the CRC matches.
    if (expectedCrc != 0) {
        uint32_t crc = Crc32(bundle);
        if (crc != expectedCrc) {
            error = Base::Format("CRC mismatch: expected {0}, the bundle has {1}", expectedCrc, crc);
            return false;
        }
    }
    // Checked before the count is used to reserve memory for the entries.
    if (count > kMaxEntries) {
        error = Base::Format("the header gives {0} entries, more than {1}", count, kMaxEntries);
        return false;
    }
    if (tableLength > length - kHeaderSize) {
        error = Base::Format("the entry table ({0} bytes) runs past the end of the bundle", tableLength);
        return false;
    }
    const size_t dataStart = kHeaderSize + static_cast<size_t>(tableLength);
    // The cursor's range ends where the data begins, so a wrong length in the table fails the read
    // instead of running on into entry bytes.
    Cursor c(bundle.first(dataStart), kHeaderSize);
    // Filled locally and moved out at the end, so the caller's table is untouched when a check
    // fails.
    AssetBundleTable result;
    result.length = length;
    uint16_t nameLength = 0;
    if (!c.U16(nameLength) || !c.Text(nameLength, result.name)) {
        error = "the entry table is truncated in the bundle name";
        return false;
    }
    if (!IsValidBundleName(result.name)) {
        error = "the bundle name is not a valid name";
        return false;
    }
    // Keyed by kind and name together: a scene and a content entry may share a name, two scenes
    // may not.
    std::set<std::pair<uint8_t, std::string>, std::less<>> seen;
    result.entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        AssetBundleEntry e;
        uint8_t kind = 0, extLength = 0;
        uint16_t entryNameLength = 0;
        if (!c.U8(kind) || !c.U16(entryNameLength) || !c.Text(entryNameLength, e.name) || !c.U8(extLength) ||
            !c.Text(extLength, e.extension) || !c.U64(e.offset) || !c.U64(e.length)) {
            error = Base::Format("the entry table is truncated at entry {0}", i);
            return false;
        }
        if (!IsKnownKind(kind)) {
            error = Base::Format("entry {0} has an unknown kind {1}", i, static_cast<int>(kind));
            return false;
        }
        e.kind = static_cast<AssetBundleEntryKind>(kind);
        if (!IsValidEntryName(e.name)) {
            error = Base::Format("entry {0} has a name that is not a content path", i);
            return false;
        }
        bool isFile = e.kind == AssetBundleEntryKind::File;
        if (isFile ? !IsValidExtension(e.extension) : !e.extension.empty()) {
            error = Base::Format("entry '{0}' has a bad extension", e.name);
            return false;
        }
        // The offset is compared with length first, so that `length - e.offset` cannot wrap. In a
        // 100-byte bundle an entry at 90 may hold 10 bytes but not 11, and an empty entry may sit
        // at 100.
        if (e.offset < dataStart || e.offset > length || e.length > length - e.offset) {
            error = Base::Format("entry '{0}' ({1} bytes at {2}) lies past the end of the bundle ({3} bytes)", e.name,
                                 e.length, e.offset, length);
            return false;
        }
        if (!seen.emplace(kind, e.name).second) {
            error = Base::Format("entry '{0}' is in the bundle twice", e.name);
            return false;
        }
        result.entries.push_back(std::move(e));
    }
    // The table must be used up exactly; a table length larger than its entries need is an error.
    if (c.pos() != dataStart) {
        error = "the entry table has bytes left over";
        return false;
    }
    table = std::move(result);
    return true;
}

std::vector<uint8_t> Write(std::string_view bundleName, const std::vector<EntryData>& entries) {
    if (!IsValidBundleName(bundleName))
        throw Base::ArgumentException(Base::Format("'{0}' is not a valid bundle name", bundleName));
    if (entries.size() > kMaxEntries) throw Base::ArgumentException("too many entries for one bundle");
    std::vector<uint8_t> table;
    Put(table, bundleName.size(), 2);
    PutText(table, bundleName);
    uint64_t tableLength = table.size();
    // Offsets count from the start of the bundle, so the table's size must be known before its
    // first entry is written. Each entry takes 1 (kind) + 2 + name + 1 + extension + 16 (offset
    // and length). For a bundle "ab" with one entry "x" and ".png" that is 4 + 25 = 29, and the
    // data starts at 32 + 29 = 61.
    for (const auto& e : entries) tableLength += 1 + 2 + e.name.size() + 1 + e.extension.size() + 16;
    uint64_t offset = kHeaderSize + tableLength;
    std::set<std::pair<uint8_t, std::string>, std::less<>> seen;
    for (const auto& e : entries) {
        bool isFile = e.kind == AssetBundleEntryKind::File;
        if (!IsValidEntryName(e.name) || (isFile ? !IsValidExtension(e.extension) : !e.extension.empty()) ||
            !seen.emplace(static_cast<uint8_t>(e.kind), e.name).second)
            throw Base::ArgumentException(Base::Format("bundle entry '{0}' ('{1}') cannot be written", e.name, e.extension));
        Put(table, static_cast<uint8_t>(e.kind), 1);
        Put(table, e.name.size(), 2);
        PutText(table, e.name);
        Put(table, e.extension.size(), 1);
        PutText(table, e.extension);
        Put(table, offset, 8);
        Put(table, e.bytes.size(), 8);
        offset += e.bytes.size();
    }
    // After the loop offset has moved past the last entry, so it is the length of the whole
    // bundle, and goes into the header as such.
    if (offset > kMaxBundleBytes) throw Base::ArgumentException("the bundle would be larger than 1 GiB");
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(offset));
    PutText(out, kMagic);
    Put(out, kVersion, 4);
    Put(out, entries.size(), 4);
    Put(out, offset, 8);
    Put(out, tableLength, 8);
    out.insert(out.end(), table.begin(), table.end());
    // Must follow the order of the loop above, which gave each entry its offset by adding up the
    // sizes before it.
    for (const auto& e : entries) PutText(out, e.bytes);
    return out;
}

}  // namespace Engine::AssetBundleFormat
