#include "engine/content/ResourceFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine {
namespace {

bool ReadWhole(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(buffer).str();
    return true;
}

}  // namespace

ResourceFile ResourceFile::Read(const std::filesystem::path& root, const std::string& normalPath, bool text,
                                const std::vector<std::string>& loaderExtensions) {
    static const char* const kTextExtensions[] = {".txt", ".json", ".xml", ".bytes"};
    static const char* const kTypedExtensions[] = {".json"};
    ResourceFile result;
    std::filesystem::path base = root / "Resources" / normalPath;
    result.file = base.string() + ".json";
    std::error_code ec;
    bool found = false;
    std::string matched;
    auto tryExtensions = [&](const auto& extensions) {
        for (const auto& ext : extensions) {
            std::filesystem::path candidate = base.string() + ext;
            if (std::filesystem::is_regular_file(candidate, ec)) {
                result.file = candidate;
                matched = ext;
                found = true;
                return;
            }
        }
    };
    if (text) tryExtensions(kTextExtensions);
    else tryExtensions(kTypedExtensions);
    if (!text && !found) {
        tryExtensions(loaderExtensions);
        if (found) result.extension = matched;
    }
    if (!found) {
        result.status = Status::Missing;
        return result;
    }
    std::string bytes;
    if (!ReadWhole(result.file, bytes)) {
        result.status = Status::Unreadable;
        result.error = "the file cannot be read";
        return result;
    }
    if (text || !result.extension.empty()) {
        result.text = std::move(bytes);
        result.status = Status::Read;
        return result;
    }
    if (!ParseContentText(bytes, result.root, result.error)) {
        result.status = Status::BadJson;
        return result;
    }
    result.status = Status::Read;
    return result;
}

}  // namespace Engine
