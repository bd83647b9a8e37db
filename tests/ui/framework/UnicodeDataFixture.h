#pragma once
// Installs the committed Unicode data asset as the shared tables.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ui/framework/UnicodeData.h"

namespace Vitrel::Tests {

// The content folder from the test environment, else the one of the source
// tree this file belongs to.
inline std::filesystem::path UnicodeDataPath() {
    const char* content = std::getenv("VITREL_CONTENT_DIR");
    const std::filesystem::path folder =
        content ? std::filesystem::path(content)
                : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "content";
    return folder / "Resources" / "UnicodeData.json";
}

inline void InstallUnicodeData() {
    static const auto data = Corvane::UI::UnicodeData::LoadFromFile(UnicodeDataPath());
    Corvane::UI::UnicodeData::SetInstance(data);
}

}  // namespace Vitrel::Tests
