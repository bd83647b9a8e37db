#pragma once
// A fresh temporary content root for one test: made and set as the content
// root on construction, cached assets dropped and the folder removed on
// destruction. Tests write their resource files into it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"

namespace Vitrel::Tests {

class TempContentRoot {
public:
    explicit TempContentRoot(const std::string& prefix = "vitrel-content") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary content folder";
        m_root = pattern;
        Engine::ContentPaths::SetRootOverride(m_root);
    }
    ~TempContentRoot() {
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    TempContentRoot(const TempContentRoot&) = delete;
    TempContentRoot& operator=(const TempContentRoot&) = delete;

    const std::filesystem::path& path() const { return m_root; }
    // Writes `text` to Resources/`file` under the root, making its folders.
    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::path p = m_root / "Resources" / file;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

private:
    std::filesystem::path m_root;
};

}  // namespace Vitrel::Tests
