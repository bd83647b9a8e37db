#pragma once
// The bundle cache: downloaded bundles kept in the persistent data folder,
// one file per (bundle name, hash) under
//   <persistent data>/AssetBundleCache/<name>/<32 hex digits>/__data
// so a version once downloaded opens without the network. Names that are
// not valid bundle names are never cached (they would become paths).
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Hash128.h"

namespace Engine {

class Caching {
public:
    static std::filesystem::path CachePath();

    // The cached versions of a bundle, in hash order.
    static void GetCachedVersions(std::string_view name, std::vector<Hash128>& versions);
    static bool IsVersionCached(std::string_view name, const Hash128& hash);
    // Removes every cached version of the bundle but `hash`; false when
    // something could not be removed.
    static bool ClearOtherCachedVersions(std::string_view name, const Hash128& hash);
    static bool ClearAllCachedVersions(std::string_view name);
    static bool ClearCachedVersion(std::string_view name, const Hash128& hash);
    // Empties the whole cache.
    static bool ClearCache();

    // The file of a version (whether or not it is cached); empty for a bad
    // name or the invalid hash.
    static std::filesystem::path VersionFile(std::string_view name, const Hash128& hash);
    // Keeps the bytes as that version, written to a temporary file and
    // renamed into place so a cut-off write never reads as cached.
    static bool Store(std::string_view name, const Hash128& hash, std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace Engine
