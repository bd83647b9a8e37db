#pragma once
// The asset-bundle file, little-endian throughout:
//   header   "VTRLBNDL", u32 version (1), u32 entry count, u64 bundle length
//            (every byte of the bundle, header included), u64 table length
//   table    u16 + bundle name; per entry: u8 kind, u16 + name, u8 +
//            extension (file entries only), u64 offset, u64 length
//   data     the entries' bytes, at their offsets
// Names are content paths without extension ("Logos/LumoraLogo"); the
// extension of a file entry picks its file loader (".png", ".wav").
//
// Bundles may come from outside (a download), so reading trusts nothing:
// the CRC, when one is expected, is checked over the declared length before
// the table is read, and every count, length and offset is checked against
// the bytes present and a sane maximum.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AssetBundleEntryKind : uint8_t {
    Content = 1,  // a content JSON file ("$type")
    File = 2,     // a file read by its extension's loader (image, sound)
    Scene = 3,    // a scene file ({"$type": "Scene", "objects": [...]})
};

struct AssetBundleEntry {
    AssetBundleEntryKind kind = AssetBundleEntryKind::Content;
    std::string name;
    std::string extension;  // file entries only: ".png"
    uint64_t offset = 0;
    uint64_t length = 0;
};

struct AssetBundleTable {
    std::string name;
    std::vector<AssetBundleEntry> entries;
    uint64_t length = 0;  // the bundle's own length (a memory buffer may be longer)
};

namespace AssetBundleFormat {

constexpr std::string_view kMagic = "VTRLBNDL";
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 32;
constexpr uint64_t kMaxBundleBytes = 1ull << 30;  // 1 GiB
constexpr uint32_t kMaxEntries = 65536;
constexpr size_t kMaxNameLength = 1024;
constexpr size_t kMaxBundleNameLength = 255;
constexpr size_t kMaxExtensionLength = 16;

// Reads and checks the table of the bundle at the start of `bytes` (which
// may run on past the bundle); `expectedCrc` 0 skips the CRC check. False
// with a readable reason in `error` when the bytes are not a sound bundle.
bool Read(std::span<const uint8_t> bytes, uint32_t expectedCrc, AssetBundleTable& table, std::string& error);

// The CRC a reader checks: over the bundle's declared length. False (and
// 0) when the bytes do not start with a bundle header of a length present.
bool BundleCrc(std::span<const uint8_t> bytes, uint32_t& crc);

// Whether a name may name a bundle: it becomes a file and cache folder name.
bool IsValidBundleName(std::string_view name);

struct EntryData {
    AssetBundleEntryKind kind = AssetBundleEntryKind::Content;
    std::string name;
    std::string extension;
    std::string bytes;
};

// Lays a bundle out: entries in the order given. Throws
// Base::ArgumentException for a name, extension or size the reader would
// refuse, so a bad bundle is never written.
std::vector<uint8_t> Write(std::string_view bundleName, const std::vector<EntryData>& entries);

}  // namespace AssetBundleFormat
}  // namespace Engine
