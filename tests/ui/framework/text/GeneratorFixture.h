#pragma once
// Fonts and helpers of the text generator tests: DejaVu Sans Mono, where
// every glyph has the same advance w, the shipped fonts for other scripts,
// and a record of the lines a walk emits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/DefaultFonts.h"
#include "engine/text/Font.h"
#include "base/Unicode.h"
#include "ui/framework/UnicodeDataFixture.h"
#include "ui/framework/text/SmartTextGenerator.h"

namespace Corvane::UI::Testing {

constexpr int kFontSize = 20;

inline std::shared_ptr<Engine::Font> MonoFont() {
    static const auto font = [] {
        Engine::FontFamilyFiles files;
        files.normal = std::string(VITREL_TEST_SOURCE_DIR) + "/tests/fixtures/fonts/DejaVuSansMono.ttf";
        return Engine::Font::CreateDynamicFont("DejaVuSansMono", {files}, kFontSize);
    }();
    return font;
}

inline std::shared_ptr<Engine::Font> ShippedFont() {
    static const auto font = Engine::DefaultFonts::Create(kFontSize);
    return font;
}

// The advance of one character at a size.
inline float AdvanceOf(Engine::Font& font, char16_t c, int size = kFontSize) {
    font.RequestCharactersInTexture(std::u16string_view(&c, 1), size);
    Engine::CharacterInfo info;
    EXPECT_TRUE(font.GetCharacterInfo(c, info, size));
    return info.advance;
}

inline bool IsMarker(const CharData& c) {
    return c.Advance == CharData::MarkerAdvance && c.MinX == 0 && c.MaxX == 0 && c.MaxY == 0 && c.m_uvMax.x == 0;
}

// A line as text: shown characters as themselves, markers as [index].
inline std::string Describe(const SimpleDynamicArray<CharData>& line) {
    std::u16string out;
    for (const CharData& c : line) {
        if (IsMarker(c)) {
            for (char ch : "[" + std::to_string(c.CharIndex) + "]")
                if (ch) out.push_back(static_cast<char16_t>(ch));
        } else {
            out.push_back(c.IsImage() ? u'#' : static_cast<char16_t>(c.Index));
        }
    }
    return Base::Utf16ToUtf8(out);
}

struct EmittedLine {
    std::string text;
    float width = 0;
    float height = 0;
    std::vector<CharData> chars;
};

// Emitted lines, in order; `stopAfter` lines make the callback return false.
struct LineRecorder {
    std::vector<EmittedLine> lines;
    int stopAfter = -1;
    bool operator()(float w, float h) {
        const auto& line = SmartTextGenerator::LineCharInfo();
        lines.push_back({Describe(line), w, h, {line.begin(), line.end()}});
        return stopAfter < 0 || static_cast<int>(lines.size()) < stopAfter;
    }
};

enum class Walker { WordWrap, NoWrap };

inline void Walk(SmartTextGenerator& generator, Walker walker, LineRecorder& recorder,
                 LayoutMode mode = LayoutMode::Rendering) {
    if (walker == Walker::WordWrap) {
        generator.TextWalkerWordWrap(kFontSize, mode, recorder);
    } else {
        generator.TextWalker(kFontSize, mode, recorder);
    }
}

inline SmartTextGenerationSettings MonoSettings(float width, float height = 1000) {
    SmartTextGenerationSettings s;
    s.font = MonoFont();
    s.fontSize = kFontSize;
    s.generationExtents = {width, height};
    s.pivot = {0, 1};
    return s;
}

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { Vitrel::Tests::InstallUnicodeData(); }
    float W() const { return AdvanceOf(*MonoFont(), u'a'); }
    // Height of a line of one style at `size`.
    static float LineHeightAt(const Engine::Font& font, int size) {
        return font.lineHeight() / static_cast<float>(font.fontSize()) * static_cast<float>(size);
    }
};

}  // namespace Corvane::UI::Testing
