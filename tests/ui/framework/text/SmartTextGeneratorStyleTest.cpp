// Colours and custom styles that markup takes from the palette and the
// custom style list, and the character spacing setting.
#include <gtest/gtest.h>

#include "GeneratorFixture.h"
#include "StylingFixture.h"

namespace Corvane::UI::Testing {
namespace {

// Each test installs its own palette and style list before it lays out text, since the generator
// is handed neither of them and looks names up in what is installed.
class GeneratorStyleTest : public StylingRegistry {
protected:
    void SetUp() override { Vitrel::Tests::InstallUnicodeData(); }
    // The first character of the only line the text makes.
    static CharData FirstChar(const std::u16string& text, Engine::Color32 baseColour = {10, 20, 30, 128}) {
        // The box is far wider than the short texts used here, so the first character is on the
        // only line. The default alpha of 128 differs from full opacity, which shows whether a
        // colour brought its own alpha or kept the one from the text.
        SmartTextGenerationSettings settings = MonoSettings(1000);
        settings.color = baseColour;
        SmartTextGenerator generator;
        generator.HandleTextAndSettingsChanged(text, settings, nullptr);
        LineRecorder recorder;
        Walk(generator, Walker::NoWrap, recorder);
        EXPECT_EQ(recorder.lines.size(), 1u);
        // at() throws when the walk made no line or an empty one, so the test fails there instead
        // of reading past the end.
        return recorder.lines.at(0).chars.at(0);
    }
};

// A palette channel is scaled to 255: gold has green 0.8, which is 204, and alpha 0.5, which
// rounds to 128. The flag given to MasterColour decides whose alpha counts. In the nested case sky
// keeps the alpha in force around it, 255 from red, and not the 128 of the base colour. A name the
// palette lacks shows as magenta.
TEST_F(GeneratorStyleTest, ColourTagsReadHtmlColoursThenThePalette) {
    Install(
        MakePalette({MasterColour("gold", {1, 0.8f, 0, 0.5f}, true), MasterColour("sky", {0, 0, 1, 0.25f}, false)}));
    const struct {
        const char16_t* text;
        Engine::Color32 colour;
    } cases[] = {
        {u"<c=#FF000080>a</c>", {255, 0, 0, 128}},
        {u"<c=red>a</c>", {255, 0, 0, 255}},
        {u"<c=gold>a</c>", {255, 204, 0, 128}},  // the entry's alpha
        {u"<c=sky>a</c>", {0, 0, 255, 128}},     // the text's own alpha
        {u"<c=missing>a</c>", {255, 0, 255, 255}},
        {u"<c=red><c=sky>a</c></c>", {0, 0, 255, 255}},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstChar(c.text).Color, c.colour) << Base::Utf16ToUtf8(c.text);
}

// Without a palette the tag changes nothing, unlike an unknown name in an installed palette, which
// turns the text magenta.
TEST_F(GeneratorStyleTest, ColourNamesWithoutAPaletteLeaveTheColour) {
    Install(nullptr);
    EXPECT_EQ(FirstChar(u"<c=gold>a</c>").Color, Engine::Color32(10, 20, 30, 128));
}

// The style's scale of 1.5 takes the base size of 20 to 30. Its colour is written without alpha,
// so the 128 of the text stays.
TEST_F(GeneratorStyleTest, CustomStylesSetStyleSizeAndColour) {
    auto styles = std::make_shared<CustomStylesList>();
    CustomStylesList::CustomStyle title;
    title.m_key = "title";
    title.m_fontStyle = Engine::FontStyle::Bold;
    title.m_fontScale = 1.5f;
    title.m_colour = "#00FF00";
    styles->m_customStyles.push_back(title);
    Install(MakePalette({}), styles);
    const CharData c = FirstChar(u"<cs=title>a</cs>");
    EXPECT_EQ(c.Size, kFontSize * 3 / 2);
    EXPECT_EQ(c.Color, Engine::Color32(0, 255, 0, 128));
}

// Spacing follows the size of each character and not the base size: at 0.25 the first a gains 5 on
// a size of 20, and the one at double size gains 10.
TEST_F(GeneratorStyleTest, CharacterSpacingIsAFractionOfTheFontSize) {
    SmartTextGenerationSettings settings = MonoSettings(1000);
    settings.characterSpacing = 0.25f;
    SmartTextGenerator generator;
    generator.HandleTextAndSettingsChanged(u"a<s=2>a</s>", settings, nullptr);
    LineRecorder recorder;
    Walk(generator, Walker::NoWrap, recorder);
    const auto& chars = recorder.lines.at(0).chars;
    EXPECT_NEAR(chars[0].Advance, AdvanceOf(*MonoFont(), u'a') + kFontSize / 4, 1e-3);
    EXPECT_NEAR(chars[1].Advance, AdvanceOf(*MonoFont(), u'a', 2 * kFontSize) + kFontSize / 2, 1e-3);
}

}  // namespace
}  // namespace Corvane::UI::Testing
