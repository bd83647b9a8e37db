// The rich-text graphic on a canvas: what its setters dirty, the settings it
// lays out with, how its mesh is placed, snapped and indexed, the sizes it
// reports to layouts, and which texts an atlas repack brings up to date.
#include <gtest/gtest.h>

#include <cmath>

#include "SmartTextFixture.h"
#include "engine/runtime/Object.h"
#include "ui/framework/text/FontUpdateTracker.h"

namespace Corvane::UI {
namespace {

using Localisation::BidiMode;
using Testing::CountingText;
using Testing::kFontSize;
using Testing::MonoFont;

// Puts real texts on the fixture's canvas and compares what reaches their meshes, dirty counters
// and the font tracker with the generator's own output. A test typically creates a CountingText
// with MakeText(), lets Frames() rebuild it, and then reads MeshOf(), the mark counts or
// `populations`. The mesh follows a setter only after the next Frames(), whereas generation
// settings, preferred sizes and tracking are read directly after the call that changes them.
class SmartTextTest : public Testing::SmartTextScene {
protected:
    void TearDown() override {
        // The global mode is static and outlives the scene, so it goes back to Off here; otherwise
        // one test's direction would reach the next test's texts.
        SmartText::SetGlobalBidiMode(BidiMode::Off);
        Testing::SmartTextScene::TearDown();
    }
};

TEST_F(SmartTextTest, TextChangesDirtyWhatTheyChange) {
    struct Case {
        const char16_t* before;
        const char16_t* after;
        int vertices;
        int layout;
    };
    // The two directions differ: emptying a text leaves the layout unmarked, while filling an
    // empty one marks both.
    const Case cases[] = {
        {u"", u"", 0, 0},          // empty stays empty: nothing
        {u"abc", u"", 1, 0},       // emptied: the vertices only
        {u"abc", u"abc", 0, 0},    // unchanged
        {u"abc", u"abd", 1, 1},    // new text: vertices and layout
        {u"", u"x", 1, 1},
    };
    for (const Case& c : cases) {
        CountingText* t = MakeText("T", {0, 0, 200, 40}, c.before);
        Frames();
        // Counting starts after the first rebuild, so the marks made by creating the text stay out
        // of the totals.
        t->CountDirtyMarks();
        t->SetText(c.after);
        EXPECT_EQ(t->verticesMarks, c.vertices) << "before '" << Base::Utf16ToUtf8(c.before) << "'";
        EXPECT_EQ(t->layoutMarks, c.layout) << "before '" << Base::Utf16ToUtf8(c.before) << "'";
        EXPECT_EQ(t->text(), c.after);
        // Each row uses a new text, and the old one is removed so that it takes no part in the
        // next row's frames.
        Engine::Object::DestroyImmediate(t->gameObject());
    }
}

TEST_F(SmartTextTest, GlobalFontWithoutAFontListUsesTheFontField) {
    CountingText* t = MakeText("T", {0, 0, 200, 40}, u"abc");
    // No font list can resolve the name here, so activeFont() falls back to the font MakeText()
    // gave the text.
    t->SetGlobalFont("Default");
    EXPECT_EQ(t->activeFont(), MonoFont());
    Frames();
    EXPECT_FALSE(MeshOf(t).vertices.empty());
}

TEST_F(SmartTextTest, DirectionSettingsMapToTheGeneratorsModes) {
    CountingText* t = MakeText("T", {0, 0, 200, 40}, u"abc");
    // Anything but Off would do for the UseGlobalFlag row: with the global mode at Off, that row
    // could not be told from the fallback to Off in the last row.
    SmartText::SetGlobalBidiMode(BidiMode::RightToLeft);
    struct Case {
        SmartText::BidiSetting setting;
        BidiMode expected;
    };
    using S = SmartText::BidiSetting;
    const Case cases[] = {{S::Off, BidiMode::Off},
                          {S::UseGlobalFlag, BidiMode::RightToLeft},
                          {S::DetectFromText, BidiMode::DetectFromText},
                          {S::LeftToRight, BidiMode::LeftToRight},
                          {S::RightToLeft, BidiMode::RightToLeft},
                          // The older mode's Always has no setting of its own.
                          {static_cast<S>(SmartText::RightToLeftMode::Always), BidiMode::Off}};
    for (const Case& c : cases) {
        t->SetBidiSetting(c.setting);
        // The settings are computed on each call from the current setting and the global mode, so
        // no frame is needed between rows.
        EXPECT_EQ(t->GetGenerationSettings({200, 40}).bidiMode, c.expected) << static_cast<int>(c.setting);
    }
    // The older setter and the newer getter share one setting, so CheckGlobalFlag reads back as
    // UseGlobalFlag.
    t->SetRtlMode(SmartText::RightToLeftMode::CheckGlobalFlag);
    EXPECT_EQ(t->bidiSetting(), S::UseGlobalFlag);
}

// The boolean view knows only two of the modes: RTL() is true for DetectFromText alone, and
// SetRTL() writes DetectFromText or Off. Saving and restoring through it therefore loses a forced
// direction: RightToLeft reads as false, and SetRTL(false) then stores Off.
TEST_F(SmartTextTest, GlobalRtlFlagIsTheDetectMode) {
    SmartText::SetGlobalBidiMode(BidiMode::DetectFromText);
    EXPECT_TRUE(SmartText::RTL());
    SmartText::SetGlobalBidiMode(BidiMode::RightToLeft);
    EXPECT_FALSE(SmartText::RTL());
    SmartText::SetRTL(true);
    EXPECT_EQ(SmartText::GetGlobalBidiMode(), BidiMode::DetectFromText);
    SmartText::SetRTL(false);
    EXPECT_EQ(SmartText::GetGlobalBidiMode(), BidiMode::Off);
}

TEST_F(SmartTextTest, ScaledCanvasLaysOutInPixelsAndDrawsInUnits) {
    canvas->SetScaleFactor(2.0f);
    CountingText* t = MakeText("T", {0, 0, 200, 40}, u"ab");
    t->SetFontSize(14);
    t->SetResizeTextMinSize(5);
    // Sizes go to the generator in pixels, so at scale 2 the font size 14 becomes 28, the minimum
    // size 5 becomes 10, and 200 x 40 units become 400 x 80.
    const SmartTextGenerationSettings s = t->GetGenerationSettings({200, 40});
    EXPECT_EQ(s.fontSize, 28);
    EXPECT_EQ(s.resizeTextMinSize, 10);
    EXPECT_EQ(s.generationExtents.x, 400.0f);
    EXPECT_EQ(s.generationExtents.y, 80.0f);
    Frames();
    const auto& verts = t->cachedSmartTextGenerator().Verts();
    const auto& mesh = MeshOf(t);
    ASSERT_EQ(mesh.vertices.size(), static_cast<size_t>(verts.Length()));
    // Without this guard the loop below would pass on a text that produced no vertices.
    ASSERT_GT(verts.Length(), 0);
    for (int i = 0; i < verts.Length(); ++i) {
        // The way back divides by the scale: a vertex the generator puts at 30 px lands at 15
        // units. Texture coordinates refer to the atlas and are copied unscaled.
        EXPECT_FLOAT_EQ(mesh.vertices[i].position.x, verts[i].position.x * 0.5f);
        EXPECT_FLOAT_EQ(mesh.vertices[i].position.y, verts[i].position.y * 0.5f);
        EXPECT_EQ(mesh.vertices[i].uv0.x, verts[i].uv0.x);
    }
}

TEST_F(SmartTextTest, PixelPerfectTextMovesByTheSnapOfItsReferenceCorner) {
    canvas->SetPixelPerfect(true);
    // Left edge 10.3 (snaps to 10), bottom 20.6 (to 21), top 71.1 (to 71).
    struct Case {
        Engine::TextAnchor anchor;
        float dx;
        float dy;
    };
    // The vertical shift comes from the bottom edge for the lower anchors, 21 - 20.6 = 0.4, and
    // from the top edge for the others, 71 - 71.1 = -0.1. MiddleLeft also takes the top edge; the
    // middle, at 45.85, would give +0.15. As the width is whole, left, centre and right edges all
    // move by -0.3.
    const Case cases[] = {{Engine::TextAnchor::LowerLeft, -0.3f, 0.4f},
                          {Engine::TextAnchor::LowerCenter, -0.3f, 0.4f},
                          {Engine::TextAnchor::UpperLeft, -0.3f, -0.1f},
                          {Engine::TextAnchor::MiddleLeft, -0.3f, -0.1f},
                          // Right edge 210.3 snaps to 210 as well.
                          {Engine::TextAnchor::LowerRight, -0.3f, 0.4f}};
    for (const Case& c : cases) {
        CountingText* t = MakeText("T", {10.3f, 20.6f, 200, 50.5f}, u"ab");
        t->SetAlignment(c.anchor);
        Frames();
        const auto& verts = t->cachedSmartTextGenerator().Verts();
        const auto& mesh = MeshOf(t);
        ASSERT_EQ(mesh.vertices.size(), static_cast<size_t>(verts.Length()));
        for (int i = 0; i < verts.Length(); ++i) {
            // Every vertex moves by the same amount, so snapping shifts the text as a whole and
            // leaves the glyph spacing alone. The tolerance absorbs the rounding of the float
            // subtraction.
            EXPECT_NEAR(mesh.vertices[i].position.x - verts[i].position.x, c.dx, 1e-3) << static_cast<int>(c.anchor);
            EXPECT_NEAR(mesh.vertices[i].position.y - verts[i].position.y, c.dy, 1e-3) << static_cast<int>(c.anchor);
        }
        Engine::Object::DestroyImmediate(t->gameObject());
    }
}

TEST_F(SmartTextTest, QuadsAreTwoTrianglesEach) {
    CountingText* t = MakeText("T", {0, 0, 200, 40}, u"abc");
    Frames();
    const auto& mesh = MeshOf(t);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    ASSERT_EQ(mesh.subMeshes.size(), 1u);
    // Quad q owns vertices 4q to 4q + 3 and is drawn as (0, 1, 2) and (2, 3, 0) from that base.
    // Three letters give 12 vertices and 18 indices.
    EXPECT_EQ(mesh.subMeshes[0], (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8}));
    // A shorter text after a longer one still indexes only its own quads.
    t->SetText(u"a");
    Frames();
    EXPECT_EQ(MeshOf(t).subMeshes[0], (std::vector<int>{0, 1, 2, 2, 3, 0}));
    // Growing again after the cut must bring back the second quad's indices, from 6 entries to 12.
    t->SetText(u"ab");
    Frames();
    EXPECT_EQ(MeshOf(t).subMeshes[0], (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
}

TEST_F(SmartTextTest, PreferredSizesAreTheGeneratorsInCanvasUnits) {
    canvas->SetScaleFactor(2.0f);
    CountingText* t = MakeText("T", {0, 0, 300, 40}, u"Score 1200");
    // A generator of its own, so the expected values do not come from the text's cached one.
    SmartTextGenerator reference;
    // Height is measured with the width fixed at 300 units and no height limit given; the width
    // below is measured with both extents at zero.
    const float height = reference.GetPreferredHeight(t->text(), t->GetGenerationSettings({300, 0}), nullptr);
    const float width = reference.GetPreferredWidth(t->text(), t->GetGenerationSettings({0, 0}), nullptr);
    ASSERT_GT(height, 0.0f);
    // The reported height is the generator's, divided by the scale, plus a tiny margin, and the
    // width is rounded up to whole units: 171 px at scale 2 is 85.5 and reports 86. A box of the
    // reported size is thus not smaller than the measured text.
    EXPECT_FLOAT_EQ(t->preferredHeight(), height / 2.0f + 1e-5f);
    EXPECT_FLOAT_EQ(t->preferredWidth(), std::ceil(width / 2.0f));
    // One line of the mono font: its line height at 2 x 20 px.
    EXPECT_NEAR(height, MonoFont()->lineHeight() * 2.0f, 1.0f);
    // With no font there is nothing to measure, and both getters must return 0 without failing.
    t->SetFont(nullptr);
    EXPECT_EQ(t->preferredHeight(), 0.0f);
    EXPECT_EQ(t->preferredWidth(), 0.0f);
}

TEST_F(SmartTextTest, TextWithoutFontDrawsNothing) {
    CountingText* t = MakeText("T", {0, 0, 200, 40}, u"abc");
    Frames();
    ASSERT_FALSE(MeshOf(t).vertices.empty());
    t->SetFont(nullptr);
    Frames();
    EXPECT_TRUE(MeshOf(t).vertices.empty());
    // Still 1 after the second Frames(): losing the font clears the mesh without populating it
    // again.
    EXPECT_EQ(t->populations, 1);
}

TEST_F(SmartTextTest, EscapedMarkupShowsAsTyped) {
    // Only the opening bracket is replaced, since it is what starts a tag; the closing bracket and
    // the ampersand stay as typed.
    EXPECT_EQ(SmartText::EscapeMarkup(u"<b>Bob</b> & <3"), u"<lt/>b>Bob<lt/>/b> & <lt/>3");
    // The escaped string is 8 characters long, but its tag draws a single bracket, so 4 quads of 4
    // vertices remain.
    CountingText* t = MakeText("T", {0, 0, 400, 40}, SmartText::EscapeMarkup(u"<b>x"));
    Frames();
    // Four visible characters: < b > x.
    EXPECT_EQ(MeshOf(t).vertices.size(), 16u);
}

// ---------------------------------------------------------------- atlas repacks

TEST_F(SmartTextTest, AtlasRepackRedrawsOnlyTheOtherTextsOfThatFont) {
    Engine::FontFamilyFiles files;
    files.normal = std::string(VITREL_TEST_SOURCE_DIR) + "/tests/fixtures/fonts/DejaVuSansMono.ttf";
    // A font with a small atlas of its own, so that the long sentence below cannot fit without a
    // repack and the texts of other fonts are left out of it.
    const auto small = Engine::Font::CreateDynamicFont("small atlas", {files}, kFontSize, {32, 32, 2048});
    CountingText* grower = MakeText("Grower", {0, 0, 400, 40}, u"a", small);
    CountingText* sibling = MakeText("Sibling", {0, 50, 400, 40}, u"b", small);
    CountingText* other = MakeText("Other", {0, 100, 400, 40}, u"c", Testing::ShippedFont());
    Frames();
    ASSERT_EQ(grower->populations, 1);
    ASSERT_EQ(sibling->populations, 1);
    int repacks = 0;
    // Repacks of other fonts are not counted. The delegate is kept in a variable because Remove()
    // needs the same one again.
    const Base::Delegate<void(Engine::Font*)> count([&](Engine::Font* f) { repacks += f == small.get(); });
    Engine::Font::textureRebuilt.Add(count);
    grower->SetText(u"The quick brown fox jumps over the lazy dog 0123456789");
    Frames();
    // Removed before the ASSERT, which may return early: the event is static and would otherwise
    // keep a delegate that refers to the local `repacks`.
    Engine::Font::textureRebuilt.Remove(count);
    // Without a repack the counts below would say nothing about who gets redrawn.
    ASSERT_GT(repacks, 0);
    EXPECT_EQ(grower->populations, 2);  // its own glyph requests do not bring it back
    // Nothing on this text was changed, so its second population comes from the repack alone; the
    // text in the other font stays at 1.
    EXPECT_EQ(sibling->populations, 2);
    EXPECT_EQ(other->populations, 1);
    // The sibling's quad samples where its glyph now is.
    Engine::CharacterInfo info;
    ASSERT_TRUE(small->GetCharacterInfo(u'b', info, kFontSize));
    const auto& quad = MeshOf(sibling).vertices;
    ASSERT_EQ(quad.size(), 4u);
    const float us[] = {quad[0].uv0.x, quad[1].uv0.x, quad[2].uv0.x, quad[3].uv0.x};
    // The smallest u is taken on both sides, so the check does not depend on which vertex is the
    // left one.
    EXPECT_FLOAT_EQ(*std::min_element(std::begin(us), std::end(us)),
                    std::min({info.uvBottomLeft().x, info.uvTopRight().x}));
    // One more round shows that the repack is settled and does not keep the texts redrawing.
    Frames();
    EXPECT_EQ(grower->populations, 2);
    EXPECT_EQ(sibling->populations, 2);
}

TEST_F(SmartTextTest, TextTrackedWhileDisabledLeavesTheTrackerWhenDestroyed) {
    Engine::FontFamilyFiles files;
    files.normal = std::string(VITREL_TEST_SOURCE_DIR) + "/tests/fixtures/fonts/DejaVuSansMono.ttf";
    const auto small = Engine::Font::CreateDynamicFont("small atlas", {files}, kFontSize, {32, 32, 2048});
    CountingText* t = MakeText("T", {0, 0, 200, 40}, u"a");
    t->SetEnabled(false);
    t->SetFont(small);  // tracked although disabled
    EXPECT_TRUE(FontUpdateTracker::IsTracked(t));
    // The text was disabled before it got this font, so the disabling could not untrack it; the
    // destruction itself has to.
    Engine::Object::DestroyImmediate(t->gameObject());
    EXPECT_EQ(FontUpdateTracker::TrackedFontCount(), 0);
    // A repack of that font now reaches no one (the sanitiser would see a
    // call into the freed text).
    small->RequestCharactersInTexture(u"The quick brown fox jumps over the lazy dog", 40);
}

TEST_F(SmartTextTest, EnablingTracksAndDisablingUntracks) {
    CountingText* t = MakeText("T", {0, 0, 200, 40}, u"a");
    EXPECT_TRUE(FontUpdateTracker::IsTracked(t));
    t->SetEnabled(false);
    EXPECT_FALSE(FontUpdateTracker::IsTracked(t));
    t->SetEnabled(true);
    EXPECT_TRUE(FontUpdateTracker::IsTracked(t));
    // An enabled text without a font is not tracked either, and the count of 0 shows that its font
    // leaves no empty entry behind.
    t->SetFont(nullptr);
    EXPECT_FALSE(FontUpdateTracker::IsTracked(t));
    EXPECT_EQ(FontUpdateTracker::TrackedFontCount(), 0);
}

}  // namespace
}  // namespace Corvane::UI
