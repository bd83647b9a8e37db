#pragma once
// Content files in a temporary folder, read with the level data registered.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gameplay/data/DataContentTypes.h"
#include "support/TempContentRoot.h"

namespace Vitrel::Gameplay {

class DataContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDataContentTypes();
        m_content.emplace("vitrel-data");
    }
    void TearDown() override { m_content.reset(); }
    void Write(const std::string& file, const std::string& text) { m_content->Write(file, text); }

private:
    std::optional<Tests::TempContentRoot> m_content;
};

}  // namespace Vitrel::Gameplay
