/*
 * Decides which folder content is read from and reduces content paths to one plain form. Root
 * answers the override when one is set and the storage layer's content folder otherwise. Normalise
 * works on text alone and never looks at the disk.
 */
#include "engine/content/ContentPaths.h"

#include <mutex>

#include "engine/storage/Storage.h"

namespace Engine::ContentPaths {
namespace {

std::mutex& OverrideMutex() {
    static std::mutex s_mutex;
    return s_mutex;
}
std::filesystem::path& Override() {
    static std::filesystem::path s_override;
    return s_override;
}

}  // namespace

std::filesystem::path Root() {
    {
        std::lock_guard lock(OverrideMutex());
        // Returns a copy made under the lock. An empty override counts as none, so setting an
        // empty path restores the default.
        if (!Override().empty()) return Override();
    }
    return Storage::ContentFolder();
}

void SetRootOverride(const std::filesystem::path& root) {
    std::lock_guard lock(OverrideMutex());
    Override() = root;
}

bool Normalise(std::string_view path, std::string& normal, std::string& reason) {
    normal.clear();
    if (path.empty()) {
        reason = "the path is empty";
        return false;
    }
    if (path.front() == '/' || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos ||
        (path.size() > 1 && path[1] == ':')) {
        reason = "it leaves the content root";
        return false;
    }
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        // Refused wherever it stands, even in "a/../b", which would stay inside the root.
        if (segment == "..") {
            reason = "it leaves the content root";
            normal.clear();
            return false;
        }
        // Empty and "." segments drop out: "a//./b/" becomes "a/b".
        if (!segment.empty() && segment != ".") {
            if (!normal.empty()) normal += '/';
            normal += segment;
        }
        start = end + 1;
    }
    if (normal.empty()) {
        reason = "the path names no file";
        return false;
    }
    return true;
}

}  // namespace Engine::ContentPaths
