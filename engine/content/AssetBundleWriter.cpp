/*
 * Collects named entries in call order and packs them into one block of bytes with its checksum
 * and hash. The Add methods check nothing; a bad entry surfaces in Pack, which leaves the writer
 * unchanged and can be called again.
 */
#include "engine/content/AssetBundleWriter.h"

#include <openssl/evp.h>

#include "engine/content/Crc32.h"

namespace Engine {

void AssetBundleWriter::AddContent(std::string name, std::string json) {
    m_entries.push_back({AssetBundleEntryKind::Content, std::move(name), "", std::move(json)});
}

void AssetBundleWriter::AddFile(std::string name, std::string extension, std::string bytes) {
    m_entries.push_back({AssetBundleEntryKind::File, std::move(name), std::move(extension), std::move(bytes)});
}

void AssetBundleWriter::AddScene(std::string name, std::string json) {
    m_entries.push_back({AssetBundleEntryKind::Scene, std::move(name), "", std::move(json)});
}

AssetBundleWriter::Packed AssetBundleWriter::Pack() const {
    Packed packed;
    packed.bytes = AssetBundleFormat::Write(m_name, m_entries);
    // Both sums cover the finished bytes, so they must follow Write.
    packed.crc = Crc32(packed.bytes);
    packed.hash = Md5(packed.bytes);
    return packed;
}

Hash128 AssetBundleWriter::Md5(std::span<const uint8_t> bytes) {
    // An MD5 digest is 16 bytes, which fills this array exactly.
    std::array<uint8_t, 16> digest{};
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
    return Hash128(digest);
}

}  // namespace Engine
