#pragma once
// Packs entries into an asset bundle (the packer and tests use it). The
// bytes depend only on the entries and their order, so packing the same
// sources twice gives the same bundle, CRC and hash.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetBundleFormat.h"
#include "engine/content/Hash128.h"

namespace Engine {

class AssetBundleWriter {
public:
    struct Packed {
        std::vector<uint8_t> bytes;
        uint32_t crc = 0;  // CRC-32 of the bytes: what a loader checks
        Hash128 hash;      // MD5 of the bytes: the bundle's version
    };

    explicit AssetBundleWriter(std::string bundleName) : m_name(std::move(bundleName)) {}

    // `name` is the entry's content path without extension.
    void AddContent(std::string name, std::string json);
    void AddFile(std::string name, std::string extension, std::string bytes);
    void AddScene(std::string name, std::string json);

    const std::string& name() const { return m_name; }
    const std::vector<AssetBundleFormat::EntryData>& entries() const { return m_entries; }

    // Throws Base::ArgumentException for an entry a reader would refuse.
    Packed Pack() const;

    static Hash128 Md5(std::span<const uint8_t> bytes);

private:
    std::string m_name;
    std::vector<AssetBundleFormat::EntryData> m_entries;
};

}  // namespace Engine
