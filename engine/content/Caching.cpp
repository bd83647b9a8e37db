/*
 * Keeps downloaded bundles on disk, one folder per bundle name and one subfolder per hash. Each
 * path starts from BundleFolder or VersionFile, which answer an empty path for a bad name or hash,
 * and callers test for that before touching the disk. No index is held in memory: what is cached
 * is read from the folders at each call.
 */
#include "engine/content/Caching.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/content/AssetBundleFormat.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {

constexpr const char* kDataFile = "__data";

std::filesystem::path BundleFolder(std::string_view name) {
    if (!AssetBundleFormat::IsValidBundleName(name)) return {};
    return Caching::CachePath() / std::string(name);
}

bool RemoveVersionFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    // Removing a folder that does not exist is no error, so clearing a version that was never
    // cached answers true.
    return !ec;
}

}  // namespace

std::filesystem::path Caching::CachePath() { return Storage::PersistentDataPath() / "AssetBundleCache"; }

std::filesystem::path Caching::VersionFile(std::string_view name, const Hash128& hash) {
    std::filesystem::path folder = BundleFolder(name);
    if (folder.empty() || !hash.isValid()) return {};
    return folder / hash.ToString() / kDataFile;
}

void Caching::GetCachedVersions(std::string_view name, std::vector<Hash128>& versions) {
    std::filesystem::path folder = BundleFolder(name);
    if (folder.empty()) return;
    std::vector<Hash128> found;
    std::error_code ec;
    // With the error code, a missing bundle folder gives an empty walk instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        Hash128 hash = Hash128::Parse(entry.path().filename().string());
        // The data file must exist too, so a folder left with just a temporary file does not count
        // as a version.
        if (hash.isValid() && std::filesystem::is_regular_file(entry.path() / kDataFile, ec)) found.push_back(hash);
    }
    std::sort(found.begin(), found.end());
    // Found versions are added after whatever the caller's vector already holds; only the new ones
    // are sorted.
    versions.insert(versions.end(), found.begin(), found.end());
}

bool Caching::IsVersionCached(std::string_view name, const Hash128& hash) {
    std::filesystem::path file = VersionFile(name, hash);
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

bool Caching::ClearOtherCachedVersions(std::string_view name, const Hash128& hash) {
    std::vector<Hash128> versions;
    GetCachedVersions(name, versions);
    bool ok = true;
    // The removal stands before "&& ok" so that it still runs after an earlier failure. If `hash`
    // itself is not cached, every listed version goes.
    for (const Hash128& v : versions)
        if (v != hash) ok = RemoveVersionFolder(BundleFolder(name) / v.ToString()) && ok;
    return ok;
}

bool Caching::ClearAllCachedVersions(std::string_view name) {
    std::filesystem::path folder = BundleFolder(name);
    return !folder.empty() && RemoveVersionFolder(folder);
}

bool Caching::ClearCachedVersion(std::string_view name, const Hash128& hash) {
    std::filesystem::path file = VersionFile(name, hash);
    return !file.empty() && RemoveVersionFolder(file.parent_path());
}

bool Caching::ClearCache() { return RemoveVersionFolder(CachePath()); }

bool Caching::Store(std::string_view name, const Hash128& hash, std::span<const uint8_t> bytes, std::string& error) {
    std::filesystem::path file = VersionFile(name, hash);
    if (file.empty()) {
        error = "a bundle is cached only under a valid name and hash";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "the cache folder cannot be made: " + ec.message();
        return false;
    }
    // The temporary file sits beside the final one, so the rename stays within one folder.
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so the test below also catches a write that fails
        // this late, as well as a failed open.
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            error = "the cached copy cannot be written";
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        error = "the cached copy cannot be put in place";
        return false;
    }
    return true;
}

}  // namespace Engine
