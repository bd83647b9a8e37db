#include "engine/content/ContentPaths.h"


#include <cstdlib>
#include <mutex>
#include <system_error>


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

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

}  // namespace

std::filesystem::path Root() {
    {
        std::lock_guard lock(OverrideMutex());
        if (!Override().empty()) return Override();
    }
    if (const char* env = std::getenv("VITREL_CONTENT_DIR"); env && *env) return env;
    std::filesystem::path exe = ExecutableFolder();
    if (!exe.empty()) {
        for (const auto& candidate : {exe / "content", exe / ".." / ".." / "content", exe / ".." / ".." / ".." / "content"})
            if (IsFolder(candidate)) return candidate.lexically_normal();
    }
    return std::filesystem::current_path() / "content";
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
        if (segment == "..") {
            reason = "it leaves the content root";
            normal.clear();
            return false;
        }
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
