// What a rich text follows: palette override sets (colours named in its
// markup), font-list override sets (its global font), its palette applier,
// and the language's direction.
#include <gtest/gtest.h>

#include "SmartTextFixture.h"
#include "StylingFixture.h"
#include "engine/runtime/RuntimeInitialize.h"
#include "localisation/LocalisationFixture.h"
#include "ui/framework/text/MasterColourAppliers.h"

namespace Corvane::UI {
namespace {

using Engine::Color;
using Testing::CountingText;
using Testing::MasterColour;

class SmartTextChangesTest : public Testing::SmartTextScene {
protected:
    // Either asset may be null and is then skipped, as the font test does with the palette.
    // ResetLists comes after both configs are set, so that Instance() in the tests yields these
    // assets.
    void Install(std::shared_ptr<MasterColourList> palette, std::shared_ptr<GlobalFontList> fonts = nullptr) {
        for (std::shared_ptr<Engine::DataAsset> asset : std::vector<std::shared_ptr<Engine::DataAsset>>{palette, fonts})
            if (asset) Core::ConfigManager::s_instance->SetConfig(asset);
        ResetLists();
    }
    // Gold is red in the base list and blue in Night, so the vertex colour alone shows which list
    // answered.
    static std::shared_ptr<MasterColourList> Palette() {
        MasterColourList::OverrideColourList night;
        night.m_name = "Night";
        night.m_overrideColours = {MasterColour("Gold", Color{0, 0, 1, 1})};
        return Testing::MakePalette({MasterColour("Gold", Color{1, 0, 0, 1})}, {night});
    }
};

TEST_F(SmartTextChangesTest, PaletteOverrideRecoloursNamedColours) {
    Install(Palette());
    CountingText* t = MakeText("T", {0, 0, 200, 40}, u"<c=Gold>a</c>");
    Frames();
    ASSERT_EQ(MeshOf(t).vertices.size(), 4u);
    EXPECT_EQ(MeshOf(t).vertices[0].color, Engine::Color32(255, 0, 0, 255));
    MasterColourList::Instance()->SetActiveOverride("Night");
    Frames();
    EXPECT_EQ(MeshOf(t).vertices[0].color, Engine::Color32(0, 0, 255, 255));
    // One layout for the first frame and one for the override: the change costs exactly one new
    // population.
    EXPECT_EQ(t->populations, 2);
    // A disabled text does not listen; it lays out afresh when enabled.
    t->SetEnabled(false);
    // Unset while the text is disabled, so it gets no event for this change. The red below can
    // only come from the layout made on enabling.
    MasterColourList::Instance()->UnsetActiveOverride();
    t->SetEnabled(true);
    Frames();
    EXPECT_EQ(MeshOf(t).vertices[0].color, Engine::Color32(255, 0, 0, 255));
}

TEST_F(SmartTextChangesTest, FontListOverrideSwitchesTheGlobalFont) {
    auto fonts = std::make_shared<GlobalFontList>();
    fonts->m_defaultFonts = {{"Default", Testing::MonoFont()}};
    GlobalFontList::OverrideFontSet thai;
    thai.m_name = "Thai";
    thai.m_overrideFonts = {{"Default", Testing::ShippedFont()}};
    fonts->m_overrideFontSets = {thai};
    Install(nullptr, fonts);
    // The null font leaves the global font name as the only source of a font.
    CountingText* t = MakeText("T", {0, 0, 200, 40}, u"abc", nullptr);
    t->SetGlobalFont("Default");
    EXPECT_EQ(t->activeFont(), Testing::MonoFont());
    GlobalFontList::Instance()->SetActiveOverride("Thai");
    // activeFont() follows the override at once, without a frame. The generator's settings are
    // those of its last layout, so they are read only after Frames().
    EXPECT_EQ(t->activeFont(), Testing::ShippedFont());
    Frames();
    EXPECT_EQ(t->cachedSmartTextGenerator().Settings().font, Testing::ShippedFont());
    // An unknown global font name draws nothing.
    t->SetGlobalFont("Missing");
    EXPECT_EQ(t->activeFont(), nullptr);
    Frames();
    // The mesh is emptied, so the glyphs drawn with the previous font do not linger.
    EXPECT_TRUE(MeshOf(t).vertices.empty());
}

TEST_F(SmartTextChangesTest, PaletteApplierColoursTheText) {
    Install(Palette());
    CountingText* t = MakeText("T", {0, 0, 200, 40}, u"a");
    auto* applier = t->gameObject()->AddComponent<MasterColourSmartText>();
    applier->m_target = t;
    applier->SetMasterColourKey("Gold");
    // Applies the key once by hand. After this the applier has to follow the palette by itself.
    applier->UpdateColour();
    EXPECT_EQ(t->color(), (Color{1, 0, 0, 1}));
    MasterColourList::Instance()->SetActiveOverride("Night");
    // No frame has run since the override changed: the colour is set within SetActiveOverride,
    // through the change event.
    EXPECT_EQ(t->color(), (Color{0, 0, 1, 1}));
}

class SmartTextLanguageTest : public Localisation::Testing::LocalisationFixture {
protected:
    // The global direction is static and outlives the test, so it is put back to Off for the tests
    // that follow.
    ~SmartTextLanguageTest() override { SmartText::SetGlobalBidiMode(Localisation::BidiMode::Off); }
};

TEST_F(SmartTextLanguageTest, LanguageChangeSetsTheGlobalDirectionForTheNextLayout) {
    // The load hook subscribes the texts' handler; subscribing again holds it once.
    Engine::RuntimeInitialize::RunBeforeSceneLoad();
    SmartText::RegisterForLanguageChange();
    auto* manager = Engine::GameObject::Create("LocalisationManager")->AddComponent<Localisation::LocalisationManager>();
    Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* go = UITest::MakeRect("T", canvas->transform(), {0, 0, 200, 40});
    auto* t = go->AddComponent<SmartText>();
    t->SetFont(Testing::ShippedFont());
    // Only with this setting does the text take its direction from the global mode that the
    // language change sets.
    t->SetBidiSetting(SmartText::BidiSetting::UseGlobalFlag);
    t->SetText(u"\u0645\u0646");
    Base::Task<void> change = manager->ChangeLanguage("arabic");
    RunUntilDone(change);
    EXPECT_EQ(SmartText::GetGlobalBidiMode(), Localisation::BidiMode::RightToLeft);
    app->RunFrames(1, 1.0 / 60.0);
    // The change itself redraws nothing; the text's next layout uses it.
    EXPECT_EQ(t->cachedSmartTextGenerator().Settings().bidiMode, Localisation::BidiMode::LeftToRight);
    // The text differs from the first one by the added " 1", so that setting it brings about a new
    // layout.
    t->SetText(u"\u0645\u0646 1");
    app->RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ(t->cachedSmartTextGenerator().Settings().bidiMode, Localisation::BidiMode::RightToLeft);
    change = manager->ChangeLanguage("english");
    RunUntilDone(change);
    // English sets an explicit LeftToRight; it does not go back to Off.
    EXPECT_EQ(SmartText::GetGlobalBidiMode(), Localisation::BidiMode::LeftToRight);
}

}  // namespace
}  // namespace Corvane::UI
