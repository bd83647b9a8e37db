/*
 * Checks how text styles and global fonts are looked up by key, and what a caller gets when a
 * style, colour or font is missing. A style's colour is either an HTML value or a palette key, and
 * a keyed colour is resolved through the installed palette, so it changes with the palette's
 * active override set. The fixtures install the lists in a shared registry, through which a style
 * reaches its palette. After a list is edited directly, its key cache has to be rebuilt before
 * lookups follow.
 */
#include "ui/framework/text/CustomStylesList.h"

#include <gtest/gtest.h>

#include "StylingFixture.h"
#include "engine/runtime/Debug.h"

namespace Corvane::UI {
namespace {

using Engine::Color;
using Engine::FontStyle;
using Testing::CoreLogCapture;
using Testing::MakePalette;
using Testing::MasterColour;

constexpr Color kMagenta{1, 0, 1, 1};

// `colour` is kept as text: an HTML colour or a palette key, told apart when the style is
// resolved.
CustomStylesList::CustomStyle Style(std::string key, FontStyle style, float scale, std::string colour) {
    CustomStylesList::CustomStyle s;
    s.m_key = std::move(key);
    s.m_fontStyle = style;
    s.m_fontScale = scale;
    s.m_colour = std::move(colour);
    return s;
}

// "Accent" replaces the text's alpha and has a World1 colour, while "Soft" passes false and leaves
// the alpha alone. "Lost" names a colour that the palette does not hold.
class Styles : public Testing::StylingRegistry {
protected:
    void SetUp() override {
        palette = MakePalette({MasterColour("Accent", {0, 0, 1, 1}), MasterColour("Soft", {0, 1, 0, 0.25f}, false)},
                              {{"World1", {MasterColour("Accent", {1, 0.5f, 0, 1})}, {}}});
        styles = std::make_shared<CustomStylesList>();
        styles->m_customStyles = {Style("Html", FontStyle::Bold, 1.5f, "#11223380"), Style("Keyed", FontStyle::Italic, 1, "Accent"),
                                  Style("Soft", FontStyle::Normal, 1, "Soft"), Style("Lost", FontStyle::Normal, 1, "Nowhere")};
        Install(palette, styles);
    }
    std::shared_ptr<MasterColourList> palette;
    std::shared_ptr<CustomStylesList> styles;
};

TEST_F(Styles, AnEightDigitHtmlColourKeepsItsAlphaAndLeavesTheTextAlpha) {
    const auto s = styles->GetStyle("Html");
    EXPECT_EQ(s.fontStyle, FontStyle::Bold);
    EXPECT_FLOAT_EQ(s.fontScale, 1.5f);
    EXPECT_NEAR(s.colour.r, 0x11 / 255.0f, 1e-6);
    // The last two digits are the alpha, 0x80 = 128, or about 0.502. The style reports it, but
    // `overrideAlpha` stays false, so the text is told to keep its own.
    EXPECT_NEAR(s.colour.a, 0x80 / 255.0f, 1e-6);
    EXPECT_FALSE(s.overrideAlpha);
}

TEST_F(Styles, APaletteKeyFollowsTheActiveSetAndItsAlphaRule) {
    EXPECT_EQ(styles->GetStyle("Keyed").colour, Color(0, 0, 1, 1));
    EXPECT_TRUE(styles->GetStyle("Keyed").overrideAlpha);
    EXPECT_FALSE(styles->GetStyle("Soft").overrideAlpha);
    // Listeners of the palette already read the new colour.
    Color seen;
    // The listener reads the style from inside the event. It would still see blue if a colour
    // resolved before the switch outlived it.
    palette->OverrideSetChanged().Add([&] { seen = styles->GetStyle("Keyed").colour; });
    palette->SetActiveOverride(std::string("World1"));
    EXPECT_EQ(seen, Color(1, 0.5f, 0, 1));
    palette->UnsetActiveOverride();
    EXPECT_EQ(seen, Color(0, 0, 1, 1));
}

TEST_F(Styles, AMissingPaletteKeyIsMagentaWithItsAlphaAndAWarning) {
    CoreLogCapture log;
    const auto s = styles->GetStyle("Lost");
    EXPECT_EQ(s.colour, kMagenta);
    // A failed palette lookup does override the alpha, so the magenta shows even on faded text. An
    // unknown style key and an absent palette leave the flag false.
    EXPECT_TRUE(s.overrideAlpha);
    EXPECT_EQ(log.Count("Couldn't find Colour: Nowhere"), 1);
}

TEST_F(Styles, AMissingStyleIsNeutralAndSilent) {
    CoreLogCapture log;
    const auto s = styles->GetStyle("Unknown");
    EXPECT_EQ(s.fontStyle, FontStyle::Normal);
    EXPECT_FLOAT_EQ(s.fontScale, 1.0f);
    EXPECT_EQ(s.colour, kMagenta);
    EXPECT_FALSE(s.overrideAlpha);
    // An unknown style gives usable values, normal at scale 1, and logs nothing, so a caller that
    // must notice it has to check for itself.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Styles, WithoutAPaletteAKeyedColourIsMagentaKeepingTheTextAlpha) {
    Install(nullptr, styles);
    // Exchanging the palette in the registry is not an override switch, so colours resolved
    // against the old palette are dropped by hand.
    styles->InvalidateColourCache();
    const auto s = styles->GetStyle("Keyed");
    EXPECT_EQ(s.colour, kMagenta);
    EXPECT_FALSE(s.overrideAlpha);
}

TEST_F(Styles, ADuplicateStyleKeyKeepsTheFirst) {
    styles->m_customStyles.push_back(Style("Html", FontStyle::Italic, 3, "red"));
    // The capture must exist before the rebuild, because the duplicate is reported there and not
    // by the lookup.
    CoreLogCapture log;
    styles->InitDictionaryCache(true);
    EXPECT_EQ(styles->GetStyle("Html").fontStyle, FontStyle::Bold);
    EXPECT_EQ(log.Count("Duplicate key 'Html'"), 1);
}

class Fonts : public Testing::StylingRegistry {};

TEST_F(Fonts, TheActiveSetFallsBackToTheDefaultsAndAMissingKeyWarns) {
    // Only the fonts' identities matter here: fonts without files.
    Engine::ScopedLogCapture noFiles;
    auto font = [](const char* name) { return std::make_shared<Engine::Font>(name, std::vector<Engine::FontFamilyFiles>{}); };
    auto fonts = std::make_shared<GlobalFontList>();
    auto a = font("Body"), b = font("Title"), thai = font("Thai");
    fonts->m_defaultFonts = {{"Body", a}, {"Title", b}};
    // The Thai set replaces "Body" alone, so "Title" shows the fallback to the defaults.
    fonts->m_overrideFontSets = {{"Thai", {{"Body", thai}}, {}}};
    Install(nullptr, nullptr, fonts);
    int events = 0;
    fonts->OverrideSetChanged().Add([&] { ++events; });

    fonts->SetActiveOverride(std::string("Thai"));
    EXPECT_EQ(fonts->GetFont("Body").Font(), thai);
    EXPECT_EQ(fonts->GetFont("Title").Font(), b);
    CoreLogCapture log;
    const auto missing = fonts->GetFont("Mono");
    // A missing font comes back as an empty entry with no key and no font, so callers must be
    // ready for a null font.
    EXPECT_TRUE(missing.Key().empty());
    EXPECT_EQ(missing.Font(), nullptr);
    EXPECT_EQ(log.Count("Couldn't find global font: Mono"), 1);

    // An unknown name and an index past the single set are both refused: index 0 stays active and
    // no event fires. Only the name is looked for in the log.
    fonts->SetActiveOverride(std::string("Khmer"));
    fonts->SetActiveOverride(5);
    EXPECT_EQ(fonts->ActiveOverrideIndex(), 0);
    EXPECT_EQ(log.Count("Khmer"), 1);
    EXPECT_EQ(events, 1);
    fonts->UnsetActiveOverride();
    EXPECT_EQ(fonts->GetFont("Body").Font(), a);
    // One event for choosing Thai and one for unsetting it.
    EXPECT_EQ(events, 2);
}

}  // namespace
}  // namespace Corvane::UI
