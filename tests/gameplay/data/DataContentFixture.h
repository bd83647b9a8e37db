#pragma once
// Content files in a temporary folder, read with the level data registered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "gameplay/data/DataContentTypes.h"

namespace Vitrel::Gameplay {

class DataContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDataContentTypes();
        char pattern[] = "/tmp/vitrel-data-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        Engine::ContentPaths::SetRootOverride(m_root);
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
        std::filesystem::remove_all(m_root);
    }
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::path p = m_root / "Resources" / file;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::filesystem::path m_root;
};

}  // namespace Vitrel::Gameplay
