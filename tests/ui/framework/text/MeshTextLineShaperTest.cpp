// The game's line hook for the engine's mesh text labels: the shaping and
// order smart text gives a line, and its place as the labels' hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/UITestScene.h"
#include "ui/framework/UnicodeDataFixture.h"
#include "ui/framework/text/MeshTextLineShaper.h"

namespace Corvane::UI {
namespace {

using Engine::MeshTextShapedLine;

MeshTextShapedLine Shape(const std::u16string& line) {
    MeshTextShapedLine shaped;
    MeshTextLineShaper::ShapeLine(line, shaped);
    return shaped;
}

// U+FE70 to U+FEFF holds the Arabic letters in their joined shapes. Plain letters such as U+0645
// lie outside it, so a character that was not shaped fails this check.
bool PresentationForm(char16_t c) { return c >= 0xFE70 && c <= 0xFEFF; }

class MeshTextLineShaperTest : public ::testing::Test {
protected:
    void SetUp() override { Vitrel::Tests::InstallUnicodeData(); }
};

TEST_F(MeshTextLineShaperTest, LatinScoresAndTimesPassUnchanged) {
    const auto shaped = Shape(u"1,234,567 x 1:23:45");
    EXPECT_EQ(shaped.glyphs, u"1,234,567 x 1:23:45");
    // sources[i] is the index in the input line of the character that glyph i came from; an
    // unchanged line maps each index to itself.
    for (size_t i = 0; i < shaped.sources.size(); ++i) EXPECT_EQ(shaped.sources[i], static_cast<int>(i));
}

TEST_F(MeshTextLineShaperTest, ArabicIsJoinedAndReadsRightToLeft) {
    // "ab", a space, meem and noon: a right-to-left line.
    const auto shaped = Shape(u"ab \u0645\u0646");
    // The input indices are a 0, b 1, space 2, meem 3, noon 4. Drawn from left to right the line
    // is noon, meem, space, and then "ab", which keeps its own left-to-right order: 4, 3, 2, 0, 1.
    EXPECT_EQ(shaped.sources, (std::vector<int>{4, 3, 2, 0, 1}));
    ASSERT_EQ(shaped.glyphs.size(), 5u);
    EXPECT_TRUE(PresentationForm(shaped.glyphs[0]));
    EXPECT_TRUE(PresentationForm(shaped.glyphs[1]));
    EXPECT_EQ(shaped.glyphs.substr(2), u" ab");
}

TEST_F(MeshTextLineShaperTest, LamAndAlefBecomeOneGlyph) {
    const auto shaped = Shape(u"\u0644\u0627");
    // Two characters give one glyph, so sources has one entry per glyph, not per character, and
    // names the first character of the pair.
    ASSERT_EQ(shaped.glyphs.size(), 1u);
    EXPECT_TRUE(PresentationForm(shaped.glyphs[0]));
    EXPECT_EQ(shaped.sources, (std::vector<int>{0}));
}

TEST_F(MeshTextLineShaperTest, TheGameContentMakesItTheLabelsHook) {
    RegisterGameContent();
    // SetLineHook returns the hook it replaces, so swapping in an empty one is the way to read it.
    // It is put back before the assertions, because a failing ASSERT returns early and would leave
    // the labels without a hook.
    Engine::MeshTextLineHook installed = Engine::MeshTextLabel::SetLineHook({});
    Engine::MeshTextLabel::SetLineHook(installed);
    using Function = void (*)(std::u16string_view, MeshTextShapedLine&);
    // target() gives null unless the hook holds exactly this function pointer type, so a lambda
    // wrapping ShapeLine would fail here.
    ASSERT_NE(installed.target<Function>(), nullptr);
    EXPECT_EQ(*installed.target<Function>(), &MeshTextLineShaper::ShapeLine);
}

class MeshTextLineShaperScene : public UITest::UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        Vitrel::Tests::InstallUnicodeData();
        // The hook is shared by all labels, so the previous one is kept and restored in TearDown.
        m_previous = Engine::MeshTextLabel::SetLineHook(&MeshTextLineShaper::ShapeLine);
    }
    void TearDown() override {
        Engine::MeshTextLabel::SetLineHook(m_previous);
        UIScene::TearDown();
    }
    Engine::MeshTextLineHook m_previous;
};

TEST_F(MeshTextLineShaperScene, AnArabicLabelStartsAtItsRight) {
    auto* label = UITest::MakeRect("label", root(), {0, 0, 400, 60})->AddComponent<Engine::MeshTextLabel>();
    label->SetFontSize(30);
    label->SetText("\u0645\u0646");
    const Engine::Bounds bounds = label->textBounds();
    ASSERT_GT(bounds.size().x, 0.0f);
    // The first character, meem, is drawn right of noon.
    EXPECT_GT(label->firstCharacterBottomLeft().x, bounds.min().x + 1.0f);
}

}  // namespace
}  // namespace Corvane::UI
