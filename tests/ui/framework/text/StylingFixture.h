#pragma once
// A configuration registry of the test's own palette, fonts and styles, and
// a capture of the core log's lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/Console.h"
#include "ui/framework/text/CustomStylesList.h"
#include "ui/framework/text/GlobalFontList.h"
#include "ui/framework/text/MasterColourList.h"

namespace Corvane::UI::Testing {

class CoreLogCapture {
public:
    CoreLogCapture() {
        m_previous = Core::Console::SetSink([this](Core::ConsoleSeverity, const std::string& line) { m_lines.push_back(line); });
    }
    ~CoreLogCapture() { Core::Console::SetSink(m_previous); }
    const std::vector<std::string>& Lines() const { return m_lines; }
    // Lines holding `text`.
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& line : m_lines) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    Core::Console::Sink m_previous;
    std::vector<std::string> m_lines;
};

// Makes the palette, styles and font list ask the registry again.
inline void ResetStylingLists() {
    MasterColourList::ResetInstance();
    CustomStylesList::ResetInstance();
    GlobalFontList::ResetInstance();
}

// Installs the given assets as the whole registry and makes the lists ask
// it again; restores an empty registry afterwards.
class StylingRegistry : public ::testing::Test {
protected:
    void Install(std::shared_ptr<MasterColourList> palette, std::shared_ptr<CustomStylesList> styles = nullptr,
                 std::shared_ptr<GlobalFontList> fonts = nullptr) {
        Core::ConfigManager::s_instance = std::make_shared<Core::ConfigManager>();
        for (std::shared_ptr<Engine::DataAsset> asset :
             std::vector<std::shared_ptr<Engine::DataAsset>>{palette, styles, fonts})
            if (asset) Core::ConfigManager::s_instance->SetConfig(asset);
        ResetLists();
    }
    void TearDown() override {
        Core::ConfigManager::s_instance.reset();
        ResetLists();
    }
    static void ResetLists() { ResetStylingLists(); }
};

using MasterColour = MasterColourList::MasterColour;

inline std::shared_ptr<MasterColourList> MakePalette(std::vector<MasterColour> base,
                                                     std::vector<MasterColourList::OverrideColourList> sets = {}) {
    auto palette = std::make_shared<MasterColourList>();
    palette->m_masterColours = std::move(base);
    palette->m_overrideColourSets = std::move(sets);
    return palette;
}

}  // namespace Corvane::UI::Testing
