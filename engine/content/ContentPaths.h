#pragma once
// Where content lives and which resource paths are acceptable.
// The content root is the override set by tests, else the content folder of
// engine/storage/Storage.h (VITREL_CONTENT_DIR, beside the executable, the
// checkout the build was configured from, the working directory).
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::ContentPaths {

std::filesystem::path Root();
// Replaces the content root; an empty path restores the rule above.
void SetRootOverride(const std::filesystem::path& root);

// Checks a resource path and gives it in normal form ("A/B": "." and empty
// segments dropped). Paths that could leave the content root (absolute,
// "..", backslashes, NUL) are refused with a reason.
bool Normalise(std::string_view path, std::string& normal, std::string& reason);

}  // namespace Engine::ContentPaths
