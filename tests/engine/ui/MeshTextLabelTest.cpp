// The mesh text label's layout: fixed advances, sizes, bounds, alignment,
// auto-sizing, colours and the line hook, with the shipped fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "UIContentTestSupport.h"
#include "UITestScene.h"
#include "engine/content/Template.h"
#include "engine/runtime/Debug.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/Font.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/MeshTextLabel.h"

namespace UITest {
namespace {

using Engine::MeshTextAlignment;
using Engine::MeshTextFontStyles;
using Engine::MeshTextLabel;
using Engine::MeshTextShapedLine;

// Set away from the origin, so a result given in canvas space instead of the label's own space
// fails the checks against kLocal.
const Engine::Rect kRect{10, 20, 300, 100};
// The same rect in the label's own space (its pivot is its lower-left corner).
const Engine::Rect kLocal{0, 0, 300, 100};

// Puts a hook in place for one test and the previous one back after it.
class ScopedLineHook {
public:
    // The hook is shared by all labels, and SetLineHook hands back the one it replaces. That one
    // is held until the destructor, so a failed ASSERT that leaves a test early still restores it.
    explicit ScopedLineHook(Engine::MeshTextLineHook hook) : m_previous(MeshTextLabel::SetLineHook(std::move(hook))) {}
    ~ScopedLineHook() { MeshTextLabel::SetLineHook(std::move(m_previous)); }

private:
    Engine::MeshTextLineHook m_previous;
};

class MeshText : public UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        label = MakeRect("label", root(), kRect)->AddComponent<MeshTextLabel>();
        label->SetFontSize(40);
        // Without a font every width would be 0 and many of the comparisons below would pass as 0
        // against 0.
        ASSERT_GT(label->font()->lineHeight(), 0.0f) << "the shipped fonts did not load";
    }
    // The font's advance of each character at the label's size.
    float Advance(const std::u16string& text, float size = 40) {
        Engine::Font& font = *label->font();
        const int pixels = static_cast<int>(size);
        // Has to come first: character info is looked up for characters already requested at this
        // pixel size.
        font.RequestCharactersInTexture(text, pixels);
        float sum = 0;
        for (char16_t c : text) {
            Engine::CharacterInfo info;
            if (font.GetCharacterInfo(c, info, pixels)) sum += info.advance;
        }
        return sum;
    }
    // Scales the font's line height from the size the font was made at to the wanted one. A height
    // of 20 at size 16 would give 50 at size 40.
    float LineHeight(float size = 40) {
        return label->font()->lineHeight() * size / static_cast<float>(label->font()->fontSize());
    }
    // Left edge of each drawn quad, in mesh order.
    std::vector<float> QuadLefts() {
        // Builds the mesh at once, so the caller needs no frame.
        label->ForceMeshUpdate();
        std::vector<float> lefts;
        const auto& v = label->canvasRenderer()->mesh().vertices;
        // A label's mesh has four vertices per quad, and the first one lies on the left edge.
        // Writing the test as i + 3 < size keeps an empty mesh from wrapping below zero.
        for (size_t i = 0; i + 3 < v.size(); i += 4) lefts.push_back(v[i].position.x);
        return lefts;
    }

    MeshTextLabel* label = nullptr;
};

struct WidthCase {
    const char* text;
    float fixed;     // sum of the fixed advances
    const char16_t* free;  // characters that keep the font's advance
};

// Characters inside an mspace tag count with the given width, those outside with the font's. The
// time has five digits of 30 and two free colons, so 150 plus two colon advances. In the
// seven-digit score the commas get a cell too: 9 x 25 = 225. An i tag isn't recognised, so its
// characters are measured as text.
TEST_F(MeshText, FixedAdvancesGiveEveryCharacterTheSameWidth) {
    const WidthCase cases[] = {
        {"<mspace=30>1</mspace>", 30, u""},
        {"<mspace=30>8</mspace>", 30, u""},
        {"<mspace=30>123</mspace>", 90, u""},
        {"<mspace=30>1</mspace>:<mspace=30>23</mspace>:<mspace=30>45</mspace>", 150, u"::"},
        {"<mspace=25>1,234,567</mspace>", 225, u""},
        {"1,234,567", 0, u"1,234,567"},
        {"<i>1</i>", 0, u"<i>1</i>"},
    };
    for (const auto& c : cases) {
        label->SetText(c.text);
        EXPECT_NEAR(label->preferredWidth(), c.fixed + Advance(c.free), 1e-3f) << c.text;
        EXPECT_NEAR(label->preferredHeight(), LineHeight(), 1e-3f) << c.text;
    }
}

TEST_F(MeshText, ATimeKeepsItsWidthWhicheverDigitsItShows) {
    label->SetText("<mspace=30>1</mspace>:<mspace=30>11</mspace>:<mspace=30>11</mspace>");
    // Taken by value, so it stays as it was when the text changes below.
    const Engine::Bounds ones = label->textBounds();
    label->SetText("<mspace=30>8</mspace>:<mspace=30>88</mspace>:<mspace=30>88</mspace>");
    EXPECT_FLOAT_EQ(label->textBounds().size().x, ones.size().x);
    // The glyph sits in the middle of its cell.
    label->SetText("<mspace=60>1</mspace>");
    label->ForceMeshUpdate();
    const auto& v = label->canvasRenderer()->mesh().vertices;
    ASSERT_EQ(v.size(), 4u);
    // Vertices 0 and 2 are opposite corners, so their mean is the quad's centre. The cell runs
    // from 0 to 60 with its middle at 30; the tolerance covers a glyph that isn't centred in its
    // own advance.
    const float middle = (v[0].position.x + v[2].position.x) * 0.5f;
    EXPECT_NEAR(middle, kLocal.x + 30, 4.0f);
}

// The width is that of the widest line. A carriage return with a line feed is one break and adds
// no width, and a break at the end opens an empty line that still counts, which gives three lines.
// Empty text has no line at all and so no height.
TEST_F(MeshText, LinesBreakAtLineBreaksOnly) {
    label->SetText("ab\ncde\r\n");
    EXPECT_NEAR(label->preferredWidth(), Advance(u"cde"), 1e-3f);
    EXPECT_NEAR(label->preferredHeight(), 3 * LineHeight(), 1e-3f);
    label->SetText("");
    EXPECT_EQ(label->preferredWidth(), 0.0f);
    EXPECT_EQ(label->preferredHeight(), 0.0f);
}

struct AlignCase {
    MeshTextAlignment alignment;
    float across;  // 0 left, 0.5 centre, 1 right
    float down;    // 0 top, 0.5 middle, 1 bottom
};

// Each case shares out the space left over in the rect. A text 100 wide in the 300 wide rect
// leaves 200, so it starts at 0, 100 or 200 for across values of 0, 0.5 and 1. Code 0 is expected
// to behave like 257, top left.
TEST_F(MeshText, BoundsAndTheFirstCharacterFollowTheAlignmentCodes) {
    const AlignCase cases[] = {
        {static_cast<MeshTextAlignment>(257), 0, 0},    {static_cast<MeshTextAlignment>(514), 0.5f, 0.5f},
        {static_cast<MeshTextAlignment>(1028), 1, 1},   {static_cast<MeshTextAlignment>(516), 1, 0.5f},
        {static_cast<MeshTextAlignment>(258), 0.5f, 0}, {static_cast<MeshTextAlignment>(0), 0, 0},
    };
    label->SetText("Score");
    const float w = Advance(u"Score"), h = LineHeight();
    for (const auto& c : cases) {
        label->SetAlignment(c.alignment);
        const Engine::Bounds b = label->textBounds();
        const float left = kLocal.x + (kLocal.width - w) * c.across;
        // Measured down from the upper edge, as y grows upwards.
        const float top = kLocal.yMax() - (kLocal.height - h) * c.down;
        const int code = static_cast<int>(c.alignment);
        EXPECT_NEAR(b.min().x, left, 1e-3f) << code;
        EXPECT_NEAR(b.max().x, left + w, 1e-3f) << code;
        EXPECT_NEAR(b.max().y, top, 1e-3f) << code;
        EXPECT_NEAR(b.min().y, top - h, 1e-3f) << code;
        // With a single line, the first character's corner is also the lower-left corner of the
        // whole block.
        EXPECT_NEAR(label->firstCharacterBottomLeft().x, left, 1e-3f) << code;
        EXPECT_NEAR(label->firstCharacterBottomLeft().y, top - h, 1e-3f) << code;
    }
}

// The bounds are as wide as the longer line and centred, while the single W is centred by its own
// width, so it starts further right than the second line does.
TEST_F(MeshText, EachLineIsAlignedOnItsOwn) {
    label->SetAlignment(MeshTextAlignment::Center);
    label->SetText("W\nWWW");
    const float one = Advance(u"W"), three = Advance(u"WWW");
    const Engine::Bounds b = label->textBounds();
    EXPECT_NEAR(b.size().x, three, 1e-3f);
    EXPECT_NEAR(b.center.x, kLocal.center().x, 1e-3f);
    // The first character heads the shorter, first line.
    EXPECT_NEAR(label->firstCharacterBottomLeft().x, kLocal.center().x - one / 2, 1e-3f);
    // The first character stands at the bottom of the first line, one line height below the top,
    // not at the bottom of the block.
    EXPECT_NEAR(label->firstCharacterBottomLeft().y, b.max().y - LineHeight(), 1e-3f);
}

// The styled text must be exactly as wide as the same text typed in capitals with lower-case tags.
// If the style also changed the tags, they could stop being read as tags and be measured as text.
TEST_F(MeshText, TheUpperCaseStyleRaisesTheTextButNotItsTags) {
    label->SetText("<b>score</b> <color=#ff0000>best</color>");
    const float lower = label->preferredWidth();
    label->SetFontStyle(static_cast<MeshTextFontStyles>(16));
    const float upper = label->preferredWidth();
    label->SetFontStyle(MeshTextFontStyles::Normal);
    label->SetText("<b>SCORE</b> <color=#ff0000>BEST</color>");
    // Shows that the style changed the width at all; the next check alone would not tell why the
    // two agree.
    EXPECT_NE(upper, lower);
    EXPECT_FLOAT_EQ(upper, label->preferredWidth());
}

TEST_F(MeshText, AutoSizingPicksTheLargestSizeThatFits) {
    label->SetText("1,234,567");
    label->SetEnableAutoSizing(true);
    label->SetFontSizeMin(10);
    label->SetFontSizeMax(72);
    // The preferred width is measured at the set font size, whatever size auto-sizing picks. It is
    // compared again after the rect is narrowed, so what a label asks for doesn't depend on what
    // it was given.
    const float natural = label->preferredWidth();  // measured at the font size, 40
    EXPECT_NEAR(natural, Advance(u"1,234,567"), 1e-3f);

    // 400 x 100 takes the largest size.
    Rt(label->gameObject())->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 400);
    EXPECT_EQ(label->fontSizeUsed(), 72.0f);
    // Narrower: the largest whole size that fits, one more would not.
    Rt(label->gameObject())->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 120);
    const float used = label->fontSizeUsed();
    EXPECT_LT(used, 72.0f);
    EXPECT_GT(used, 10.0f);
    EXPECT_LE(label->textBounds().size().x, 120.0f);
    // Works because the size used is a whole number: Advance cuts its size to an integer, so used
    // + 1 is really the next size up.
    EXPECT_GT(Advance(u"1,234,567", used + 1), 120.0f);
    EXPECT_EQ(label->preferredWidth(), natural);
    // Nothing fits: the smallest size, and the text runs over.
    Rt(label->gameObject())->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 5);
    EXPECT_EQ(label->fontSizeUsed(), 10.0f);
    // Off again: the font size.
    label->SetEnableAutoSizing(false);
    EXPECT_EQ(label->fontSizeUsed(), 40.0f);
}

// The cells are 30 wide at size 36 and must scale with the text. Two of them take 60 x size / 36,
// which reaches the rect's 30 at size 18; cells of a constant width would never fit.
TEST_F(MeshText, AutoSizingShrinksFixedAdvancesWithTheText) {
    label->SetFontSize(36);
    label->SetText("<mspace=30>12</mspace>");
    label->SetEnableAutoSizing(true);
    label->SetFontSizeMin(1);
    label->SetFontSizeMax(36);
    Rt(label->gameObject())->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 30);
    const float used = label->fontSizeUsed();
    EXPECT_NEAR(label->textBounds().size().x, 60 * used / 36, 1e-3f);
    EXPECT_LE(label->textBounds().size().x, 30.0f);
    EXPECT_EQ(label->preferredWidth(), 60.0f);
}

// A tag's alpha is multiplied by the label's: 128 x 0.5 = 64. A tag without alpha counts as
// opaque, so the label's half remains, 128 after rounding. The last tag is never closed and holds
// to the end of the text. Vertices 0, 4 and 8 are the first corners of the three quads.
TEST_F(MeshText, TagColoursReplaceTheLabelColourAndKeepItsAlpha) {
    label->SetColor({1, 1, 1, 0.5f});
    label->SetText("<color=#FF000080>a</color>b<color=#00FF00>c");
    label->ForceMeshUpdate();  // no frame has run: the mesh is there at once
    const auto& v = label->canvasRenderer()->mesh().vertices;
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].color, (Engine::Color32{255, 0, 0, 64}));
    EXPECT_EQ(v[4].color, (Engine::Color32{255, 255, 255, 128}));
    EXPECT_EQ(v[8].color, (Engine::Color32{0, 255, 0, 128}));
}

// The hook gets the text of a line with its tags removed and answers with characters in drawing
// order, each with its index in that line. The index is what ties a moved character to its own tag
// settings, here the 50 wide cell of the a.
TEST_F(MeshText, TheHookGetsEachLineWithoutTagsAndItsOrderIsDrawn) {
    std::vector<std::u16string> seen;
    ScopedLineHook hook([&](std::u16string_view line, MeshTextShapedLine& shaped) {
        // Copied, as the view need not stay valid after the call.
        seen.emplace_back(line);
        shaped.Clear();
        // Counts down with an unsigned index: the test comes before the decrement, so an empty
        // line ends at once.
        for (size_t i = line.size(); i-- > 0;) shaped.Add(line[i], static_cast<int>(i));
    });
    label->SetText("<mspace=50>a</mspace>b\ncd");
    label->ForceMeshUpdate();
    // Looks at the last two calls only, since one text may be laid out more than once.
    EXPECT_EQ(seen.back(), u"cd");
    EXPECT_EQ(seen[seen.size() - 2], u"ab");
    // Reversed: "b" first, then "a" in its fixed cell, which it keeps.
    EXPECT_NEAR(label->preferredWidth(), 50 + Advance(u"b"), 1e-3f);
    // The first character is the first of the source text, the a, although it is now drawn after
    // the b.
    EXPECT_NEAR(label->firstCharacterBottomLeft().x, kLocal.x + Advance(u"b"), 1e-2f);
    const auto lefts = QuadLefts();
    ASSERT_EQ(lefts.size(), 4u);
    EXPECT_LT(lefts[0], lefts[1]);  // b's quad comes first and left of a's
    // The a is centred in its wide cell, so its quad begins to the right of where the cell does.
    EXPECT_GT(lefts[1], kLocal.x + Advance(u"b"));
}

TEST_F(MeshText, AHookMayFoldCharactersTogether) {
    // Stands "ab" for one glyph "x", as a ligature does.
    ScopedLineHook hook([](std::u16string_view line, MeshTextShapedLine& shaped) {
        shaped.Clear();
        for (size_t i = 0; i < line.size(); ++i) {
            if (i + 1 < line.size() && line[i] == u'a' && line[i + 1] == u'b') {
                // Passes the index of the a, then steps over the b. For "abc" this adds x with
                // index 0, and the loop goes on at the c with index 2.
                shaped.Add(u'x', static_cast<int>(i++));
            } else {
                shaped.Add(line[i], static_cast<int>(i));
            }
        }
    });
    label->SetText("abc");
    EXPECT_NEAR(label->preferredWidth(), Advance(u"xc"), 1e-3f);
}

TEST_F(MeshText, AHookThatAnswersNonsenseIsReportedAndTheLineDrawnAsItIs) {
    label->SetText("abc");
    const float plain = label->preferredWidth();
    // Cleared before the hook goes in, so that setting "abc" again is a real change and lays the
    // line out with the hook in place.
    label->SetText("");
    Engine::ScopedLogCapture log;
    ScopedLineHook hook([](std::u16string_view, MeshTextShapedLine& shaped) {
        shaped.Clear();
        // Index 7 names no character of a three-character line, so the answer can't be used and
        // the line keeps its own characters: the same width and three quads.
        shaped.Add(u'x', 7);  // past the line
    });
    label->SetText("abc");
    EXPECT_EQ(label->preferredWidth(), plain);
    EXPECT_EQ(QuadLefts().size(), 3u);
    // Reported once, not at every rebuild.
    label->SetText("abcd");
    label->ForceMeshUpdate();
    // Two different texts have been laid out with the bad hook by now, and still no more than one
    // error may be logged.
    EXPECT_LE(log.Count(Engine::LogType::Error), 1);
}

// Even fixed advances count for nothing without a font: the two 30 wide cells give 0, not 60.
// Auto-sizing is on so that the search for a size is also run with nothing to measure.
TEST_F(MeshText, WithoutAUsableFontNothingIsDrawn) {
    Engine::ScopedLogCapture log;  // the font reports its missing file
    label->SetFont(Engine::Font::CreateDynamicFont("Missing", {{"/nonexistent/font.ttf", "", "", "", {}}}));
    label->SetText("<mspace=30>12</mspace>");
    label->SetEnableAutoSizing(true);
    EXPECT_EQ(label->preferredWidth(), 0.0f);
    EXPECT_TRUE(QuadLefts().empty());
    EXPECT_EQ(label->textBounds().size().x, 0.0f);
}

// Loads two templates from a temporary content folder, one with numeric codes and one with names,
// and checks that both forms reach the label. Style 17 is upper case, 16, together with bold, 1;
// alignment 514 is the centre.
TEST_F(MeshText, ALabelIsAuthoredWithTheNumbersGameDataUses) {
    const std::filesystem::path shipped = std::filesystem::path(Engine::DefaultFonts::Directory()) / "DejaVuSans.ttf";
    TempUIContent content;
    // copy_file doesn't create folders, so they have to exist before the font is copied to where
    // the template's reference looks for it.
    std::filesystem::create_directories(content.root / "Resources" / "Fonts");
    std::filesystem::copy_file(shipped, content.root / "Resources" / "Fonts" / "DejaVuSans.ttf");
    content.Write("UI/Score.json", R"({"$type": "Template", "root": {"name": "S", "rectTransform": {}, "components": [
        {"$type": "MeshTextLabel", "text": "<mspace=30>1</mspace>", "font": {"$ref": "Fonts/DejaVuSans"},
         "fontSize": 24, "enableAutoSizing": true, "fontSizeMin": 8, "fontSizeMax": 30, "fontStyle": 17,
         "alignment": 514, "richText": false, "color": {"r": 1, "g": 0, "b": 0, "a": 1}}]}})");
    content.Write("UI/Named.json", R"({"$type": "Template", "root": {"name": "N", "rectTransform": {}, "components": [
        {"$type": "MeshTextLabel", "alignment": "TopLeft", "fontStyle": "UpperCase"}]}})");
    auto score = Engine::Resources::Load<Engine::Template>("UI/Score");
    auto named = Engine::Resources::Load<Engine::Template>("UI/Named");
    ASSERT_TRUE(score && named);
    auto* s = score->Instantiate(root())->GetComponent<MeshTextLabel>();
    auto* n = named->Instantiate(root())->GetComponent<MeshTextLabel>();
    ASSERT_TRUE(s && n);
    // With rich text off the tags are plain characters; the stored text is the authored string in
    // any case.
    EXPECT_EQ(s->text(), "<mspace=30>1</mspace>");
    // The reference and a direct load must give the same font object, not two copies.
    EXPECT_EQ(s->font(), Engine::Resources::Load<Engine::Font>("Fonts/DejaVuSans"));
    EXPECT_EQ(s->fontSize(), 24.0f);
    EXPECT_TRUE(s->enableAutoSizing());
    EXPECT_EQ(s->fontSizeMin(), 8.0f);
    EXPECT_EQ(s->fontSizeMax(), 30.0f);
    EXPECT_EQ(s->fontStyle(), MeshTextFontStyles::Bold | MeshTextFontStyles::UpperCase);
    EXPECT_EQ(s->alignment(), MeshTextAlignment::Center);
    EXPECT_FALSE(s->richText());
    EXPECT_EQ(n->alignment(), MeshTextAlignment::TopLeft);
    EXPECT_EQ(n->fontStyle(), MeshTextFontStyles::UpperCase);
}

}  // namespace
}  // namespace UITest
