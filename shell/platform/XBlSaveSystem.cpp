/*
 * Stores byte buffers as one file per name, replacing the whole file on each save. Save and Load
 * keep no state between calls and meet only through the path, so both must build it the same way.
 * Each checks the name before it touches the disk.
 */
#include "shell/platform/XBlSaveSystem.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/runtime/Debug.h"
#include "engine/storage/Storage.h"

namespace Vitrel {
namespace {

// Letters, digits, "-", "_" and "." (not leading), at most 64 characters.
bool SafeName(const std::string& name) {
    // Refusing a leading dot rules out "..", and the character test below rules out separators:
    // "a/b" is refused, while "slot.1" passes and becomes "slot.1.save".
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    // The parameter is unsigned because isalnum is undefined for negative values, which a plain
    // char can hold.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.';
    });
}

std::filesystem::path Folder() { return Engine::Storage::PersistentDataPath() / "saves"; }

}  // namespace

bool XBlSaveSystem::Save(const std::string& name, const std::vector<uint8_t>& data) {
    if (!SafeName(name)) {
        Engine::Debug::LogWarning("XBlSaveSystem: refused save name");
        return false;
    }
    // With an error code these calls report failure without throwing. If the folder could not be
    // made, the stream below fails to open, the write does nothing and the result is false.
    std::error_code error;
    if (!std::filesystem::exists(Folder(), error)) {
        Engine::Debug::Log("Debug Create Diorectory");
        std::filesystem::create_directories(Folder(), error);
    }
    std::ofstream out(Folder() / (name + ".save"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

std::optional<std::vector<uint8_t>> XBlSaveSystem::Load(const std::string& name) {
    if (!SafeName(name)) {
        Engine::Debug::LogWarning("XBlSaveSystem: refused save name");
        return std::nullopt;
    }
    const std::filesystem::path path = Folder() / (name + ".save");
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        Engine::Debug::Log("Debug no file in thes path");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file of zero
    // bytes gives an empty vector, which is distinct from no value.
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Engine::Debug::Log("Debug file load 0 on path: " + path.string());
        return std::nullopt;
    }
    return data;
}

}  // namespace Vitrel
