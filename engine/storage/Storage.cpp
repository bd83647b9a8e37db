/*
 * Works out the data and content folders afresh on each call, taking the first source that
 * applies. The only state kept here is the override path, guarded by its mutex; changing it also
 * makes PlayerPrefs forget what it loaded from the previous folder.
 */
#include "engine/storage/Storage.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "base/Format.h"
#include "engine/runtime/Debug.h"
#include "engine/storage/PlayerPrefs.h"

namespace Engine {
namespace {

std::mutex& OverrideMutex() {
    static std::mutex s_mutex;
    return s_mutex;
}
std::filesystem::path& Override() {
    static std::filesystem::path s_override;
    return s_override;
}

// A variable set to an empty string counts as unset, so the next source is tried.
const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

std::filesystem::path HomeFolder() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    // Without HOME the user database is asked; an empty result sends the caller on to the working
    // directory.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

std::filesystem::path ResolveDataFolder() {
    {
        std::lock_guard lock(OverrideMutex());
        if (!Override().empty()) return Override();
    }
    if (const char* dir = NonEmptyEnv("VITREL_DATA_DIR")) return dir;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "vitrel";
    std::filesystem::path home = HomeFolder();
    if (!home.empty()) return home / ".local" / "share" / "vitrel";
    return std::filesystem::current_path() / ".vitrel";
}

}  // namespace

std::filesystem::path Storage::PersistentDataPath() {
    std::filesystem::path folder = ResolveDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A failure is only logged; the path is still returned, and the caller meets the error when it
    // uses the folder.
    if (ec) Debug::LogError(Base::Format("The data folder {0} cannot be created: {1}", folder.string(), ec.message()));
    return folder;
}

std::filesystem::path Storage::ContentFolder() {
    if (const char* dir = NonEmptyEnv("VITREL_CONTENT_DIR")) return dir;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (!ec) {
        // For an executable in /src/build/bin the candidates are /src/build/bin/content,
        // /src/content and /content, once the ".." parts are resolved.
        for (const auto& candidate : {exe / "content", exe / ".." / ".." / "content", exe / ".." / ".." / ".." / "content"})
            if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    // A build folder anywhere else still finds the checkout it was configured from.
    if (const std::filesystem::path source = VITREL_SOURCE_CONTENT_DIR; std::filesystem::is_directory(source, ec))
        return source;
    return std::filesystem::current_path() / "content";
}

std::filesystem::path Storage::StreamingAssetsPath() { return ContentFolder() / "StreamingAssets"; }

void Storage::SetDataFolderOverride(const std::filesystem::path& folder) {
    {
        std::lock_guard lock(OverrideMutex());
        Override() = folder;
    }
    // Called after the override lock is released. PlayerPrefs holds its own mutex while it asks
    // for the data folder, which takes the override mutex; holding both here in the opposite order
    // could deadlock.
    PlayerPrefs::Unload();
}

}  // namespace Engine
