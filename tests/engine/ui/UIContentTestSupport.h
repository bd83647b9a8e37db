/*
 * The constructor redirects content lookup to a new directory, Write puts resource files under it,
 * and the destructor unloads resources, clears the override and deletes the directory, in that
 * order.
 */
#pragma once
// A fresh temporary content root with the canvas types registered, for
// tests that author canvas templates.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/ui/UIContent.h"

namespace UITest {

class TempUIContent {
public:
    TempUIContent() {
        Engine::UI::RegisterUIContent();
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-ui-content-XXXXXX").string();
        // mkdtemp fills in the X's of pattern in place and creates the directory; if it fails,
        // root stays empty, which the destructor checks before deleting.
        if (mkdtemp(pattern.data())) root = pattern;
        Engine::ContentPaths::SetRootOverride(root);
    }
    ~TempUIContent() {
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
        if (!root.empty()) std::filesystem::remove_all(root);
    }
    void Write(const std::string& resourceFile, const std::string& text) const {
        std::filesystem::path p = root / "Resources" / resourceFile;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::filesystem::path root;
};

}  // namespace UITest
