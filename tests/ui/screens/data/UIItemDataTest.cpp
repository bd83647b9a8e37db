// Menu items as authored assets: the style defaults every item kind starts
// from, the platform gate, the version line's colour, what a press runs, the
// one-time folding of the older platform switches, and styling a label.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/text/DefaultFonts.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/screens/data/ArgedUIItemData.h"
#include "ui/screens/data/CreditsItemData.h"
#include "ui/screens/data/IUIItemDataExt.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "ui/screens/data/ScreenDataFixture.h"
#include "ui/screens/data/UIItemData.h"
#include "ui/screens/data/ControlsItemData.h"
#include "ui/screens/data/LeaderboardItemData.h"
#include "ui/screens/data/PopupContentData.h"
#include "ui/screens/data/UIOptionData.h"

namespace {

using namespace Vitrel::UI::Data;
using Engine::MeshTextAlignment;
using Engine::MeshTextFontStyles;
using Vitrel::UI::Test::ScreenData;

// Loads item assets and reads them through IUIItemData where the kinds must agree and through the
// concrete classes where they differ. Results are read from the items themselves, from the action
// journal, from counted log lines, or off a label that ApplyIUIItemData has styled. Styles and
// platform masks are authored as numbers in these assets, so several checks pin an enum's number
// as well as its name. Log lines add up within a test, which makes their counts running totals.
TEST_F(ScreenData, EveryItemKindStartsUpperCaseSize18Centred) {
    for (const char* type : {"UIItemData", "ArgedUIItemData", "UISelectItemData", "UIVolumeItemData",
                             "CreditsItemData", "ModeMenuItemData", "ControlsItemData"}) {
        SCOPED_TRACE(type);
        auto item = Make<IUIItemData>(std::string("Items/") + type,
                                      std::string(R"({"$type": "Vitrel.UI.Data.)") + type + "\"}");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->FontStyle(), MeshTextFontStyles::UpperCase);
        // An asset can give its style as a bare number, so 16 has to keep its meaning; the 17
        // authored in the label test below builds on it.
        EXPECT_EQ(static_cast<int>(item->FontStyle()), 16);
        EXPECT_EQ(item->FontSize(), 18.0f);
        EXPECT_EQ(static_cast<int>(item->FontAlignment()), 514);
        // With a null font, ApplyIUIItemData leaves the label's own font in place, as the label
        // test below checks.
        EXPECT_EQ(item->Font(), nullptr);
    }
    auto plain = Make<UIItemData>("Items/Plain", R"({"$type": "Vitrel.UI.Data.UIItemData"})");
    // -1 has all bits set, so an item without an authored mask is enabled for every platform bit.
    EXPECT_EQ(static_cast<int>(plain->EnabledPlatformFlags()), -1);
    EXPECT_EQ(plain->Label(), "");
    EXPECT_TRUE(plain->IsUnlocked());
    auto card = Make<ModeMenuItemData>("Items/Card", R"({"$type": "Vitrel.UI.Data.ModeMenuItemData"})");
    EXPECT_TRUE(card->ShowBorders());
    EXPECT_TRUE(card->ShouldShow());
}

TEST_F(ScreenData, AnItemIsShownOnlyWhereItsMaskHoldsAndroid) {
    struct Case {
        const char* mask;
        bool shown;
    };
    // The deciding bit is 1. 17 is 16 + 1 and holds it, 16 alone does not, and -2 has all bits
    // except that one, so the item stays hidden although nearly the whole mask is set.
    const Case cases[] = {{"-1", true}, {"1", true}, {"17", true}, {"0", false}, {"16", false}, {"-2", false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        const std::string mask = std::string(R"(, "m_enabledPlatformFlags": )") + c.mask + "}";
        auto item = Make<UIItemData>("Items/Gate" + std::to_string(n),
                                     R"({"$type": "Vitrel.UI.Data.UIItemData")" + mask);
        // The counter moves on here and not at the item above, so both assets of a case share a
        // number and the next case gets new paths.
        auto card = Make<ModeMenuItemData>("Items/CardGate" + std::to_string(n++),
                                           R"({"$type": "Vitrel.UI.Data.ModeMenuItemData")" + mask);
        EXPECT_EQ(item->ShouldShow(), c.shown);
        EXPECT_EQ(card->ShouldShow(), c.shown);
    }
}

TEST_F(ScreenData, TheVersionLineIsGreyBlueAndEveryOtherArgumentWhite) {
    auto version = Make<ArgedUIItemData>("Items/Version", R"({"$type": "Vitrel.UI.Data.ArgedUIItemData",
        "_arg": "Version", "_label": "VERSION", "_uiContext": {"$ref": "UI/ActionsContext"}})");
    const Engine::Color c = version->Color();
    EXPECT_FLOAT_EQ(c.r, 0.33f);
    EXPECT_FLOAT_EQ(c.g, 0.37f);
    EXPECT_FLOAT_EQ(c.b, 0.4f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    auto world = Make<ArgedUIItemData>("Items/World", R"({"$type": "Vitrel.UI.Data.ArgedUIItemData",
        "_arg": "WorldName"})");
    EXPECT_EQ(world->Color().r, 1.0f);
    EXPECT_EQ(world->Color().b, 1.0f);

    // Its text went through the older localisation, which is retired.
    EXPECT_EQ(version->Text(), nullptr);
    // Text() can still be called but answers null and leaves one log line, so the text to show has
    // to come from LocalisedText(), whose key is the authored label.
    EXPECT_EQ(Lines("Old localisation is removed!"), 1);
    EXPECT_EQ(version->LocalisedText().Key(), "VERSION");
}

TEST_F(ScreenData, SubmitLogsAndRunsItsActionsInOrderPastAGap) {
    auto item = Make<UIItemData>("Items/Play", R"({"$type": "Vitrel.UI.Data.UIItemData",
        "Actions": [{"$ref": "Actions/B"}, null, {"$ref": "Actions/A"}]})");
    item->Submit();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"B", "A"}));
    // Lines counts a substring over the whole log, so this 1 and the 2 after the second item are
    // running totals. The step from 1 to 2 shows that an item without actions still logs its
    // press.
    EXPECT_EQ(Lines("Submit"), 1);
    EXPECT_EQ(Lines("Skipped empty action 1 of Actions in Play"), 1);

    auto quiet = Make<UIItemData>("Items/Quiet", R"({"$type": "Vitrel.UI.Data.UIItemData"})");
    quiet->Submit();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(Lines("Submit"), 2);
}

TEST_F(ScreenData, TheOlderSwitchesFoldIntoTheMaskOnce) {
    struct Case {
        const char* name;
        const char* fields;
        int32_t mask;
    };
    // Folding starts from -1, all bits set. Pc takes out 16 and gives -17, Ps4 takes out 8 and
    // gives -9, and the two together give -25. XBox takes out 4, so Ps4XBox ends at -13. Migrated
    // keeps its authored 5 although _disabledOnPc is set, where a fold would have given -17.
    const Case cases[] = {
        {"None", "", -1},
        {"Pc", R"(, "_disabledOnPc": true)", -17},
        {"Ps4", R"(, "_disabledOnPs4": true)", -9},
        {"PcAndPs4", R"(, "_disabledOnPc": true, "_disabledOnPs4": true)", -25},
        {"XBox", R"(, "_disabledOnXBox": true)", -1 ^ 4},
        {"ExceptSwitch", R"(, "_exceptOnNintendoSwitch": true)", -1 ^ 0x23},
        {"Mobile", R"(, "_disabledOnMobile": true)", -1 ^ 3},
        {"Ps4XBox", R"(, "_disabledOnPs4": true, "_disabledOnXBox": true)", -9 ^ 4},
        {"All", R"(, "_disabledOnPc": true, "_disabledOnPs4": true, "_disabledOnXBox": true,
                   "_exceptOnNintendoSwitch": true, "_disabledOnMobile": true)", -25 ^ 4 ^ 0x23 ^ 3},
        {"Migrated", R"(, "_disabledOnPc": true, "m_migrated": true, "m_enabledPlatformFlags": 5)", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unmigrated items start from an authored mask of 0: folding
        // replaces it rather than editing it.
        const bool migrated = std::string(c.name) == "Migrated";
        // The migrated case brings its own mask in c.fields, so the 0 is left out for it;
        // otherwise the object would hold the same key twice.
        auto item = Make<UIItemData>(std::string("Items/") + c.name,
                                     std::string(R"({"$type": "Vitrel.UI.Data.UIItemData")") +
                                         (migrated ? "" : R"(, "m_enabledPlatformFlags": 0)") + c.fields + "}");
        ASSERT_NE(item, nullptr);
        MigratePlatformFlags(*item);
        EXPECT_EQ(static_cast<int32_t>(item->EnabledPlatformFlags()), c.mask);
        EXPECT_TRUE(item->Migrated());
        // The item already counts as migrated, so this second call must leave the mask alone.
        MigratePlatformFlags(*item);
        EXPECT_EQ(static_cast<int32_t>(item->EnabledPlatformFlags()), c.mask);
    }
}

TEST_F(ScreenData, ALabelTakesAnItemsStyleAndKeepsItsAlignmentAndFont) {
    auto* label = Engine::GameObject::Create("Label")->AddComponent<Engine::MeshTextLabel>();
    const std::shared_ptr<Engine::Font> own = Engine::DefaultFonts::Create(20);
    label->SetFont(own);
    // Set before styling and different from what the items ask for, so the checks below can tell a
    // kept value from one taken over.
    label->SetAlignment(MeshTextAlignment::BottomRight);

    // Style 17 is UpperCase, 16, plus Bold, 1. The item authors an alignment of 257, which must
    // not reach the label, and no font, so the label's own stays.
    auto version = Make<ArgedUIItemData>("Items/Version", R"({"$type": "Vitrel.UI.Data.ArgedUIItemData",
        "_arg": "Version", "_fontSize": 24, "_fontStyle": 17, "_fontAlignment": 257})");
    IUIItemDataExt::ApplyIUIItemData(*version, *label);
    EXPECT_EQ(label->fontStyle(), MeshTextFontStyles::UpperCase | MeshTextFontStyles::Bold);
    EXPECT_EQ(label->fontSize(), 24.0f);
    EXPECT_FLOAT_EQ(label->color().g, 0.37f);
    EXPECT_EQ(label->alignment(), MeshTextAlignment::BottomRight);
    EXPECT_EQ(label->font(), own);

    // A credits line brings its font set's font, look and colour.
    const std::shared_ptr<Engine::Font> credits = Engine::DefaultFonts::Create(30);
    content.Write("Fonts/Credits.json", R"({"$type": "Vitrel.UI.FontSet", "fontSize": 30, "fontStyle": 2,
        "color": {"r": 1, "g": 0.5, "b": 0, "a": 1}})");
    auto line = Make<CreditsItemData>("Items/Line", R"({"$type": "Vitrel.UI.Data.CreditsItemData",
        "_fontSet": {"$ref": "Fonts/Credits"}})");
    // This is the same object the line's _fontSet refers to. Its JSON names no font, so the font
    // is set on the loaded object, and that has to happen before the label is styled.
    auto set = Engine::Resources::Load<Vitrel::UI::FontSet>("Fonts/Credits");
    ASSERT_NE(set, nullptr);
    set->font = credits;
    IUIItemDataExt::ApplyIUIItemData(*line, *label);
    EXPECT_EQ(label->font(), credits);
    EXPECT_EQ(label->fontSize(), 30.0f);
    // The style is replaced, not merged: UpperCase and Bold, left on the label by the version
    // item, are gone.
    EXPECT_EQ(label->fontStyle(), MeshTextFontStyles::Italic);
    EXPECT_FLOAT_EQ(label->color().g, 0.5f);
}

TEST_F(ScreenData, ReactiveTextsOfAnAssetWithoutAContextSaySo) {
    using Text = std::shared_ptr<Mirel::Localization::IRxLocale>;
    // The text function calls the accessor of the concrete class, because the kinds name it
    // differently. If an asset loads as another class, the cast to a reference throws
    // std::bad_cast instead of giving null.
    struct Case {
        const char* type;
        const char* key;
        std::function<Text(Engine::Asset&)> text;
    };
    // PopupContentData is listed twice because its message and its footer come from separate keys,
    // and both have to report the missing context.
    const Case cases[] = {
        {"UIItemData", "_label", [](Engine::Asset& a) { return dynamic_cast<UIItemData&>(a).Text(); }},
        {"ModeMenuItemData", "_label", [](Engine::Asset& a) { return dynamic_cast<ModeMenuItemData&>(a).Text(); }},
        {"UIOptionData", "_label", [](Engine::Asset& a) { return dynamic_cast<UIOptionData&>(a).Label(); }},
        {"ControlsItemData", "_controlName",
         [](Engine::Asset& a) { return dynamic_cast<ControlsItemData&>(a).ControlName(); }},
        {"LeaderboardItemData", "_loadingLabel",
         [](Engine::Asset& a) { return dynamic_cast<LeaderboardItemData&>(a).LoadingText(); }},
        {"Content.PopupContentData", "_text",
         [](Engine::Asset& a) { return dynamic_cast<Content::PopupContentData&>(a).ContentMessage(); }},
        {"Content.PopupContentData", "_footer",
         [](Engine::Asset& a) { return dynamic_cast<Content::PopupContentData&>(a).Footer(); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.key);
        const std::string name = "Text" + std::to_string(n++);
        // Left without its closing brace so that the two assets below can end it differently: the
        // orphan closes at once, the held one adds a context first.
        const std::string json = R"({"$type": "Vitrel.UI.Data.)" + std::string(c.type) + R"(", ")" + c.key +
                                 R"(": "KEY_)" + name + "\"";
        auto orphan = Make<Engine::Asset>("Items/" + name, json + "}");
        auto held =
            Make<Engine::Asset>("Items/Held" + name, json + R"(, "_uiContext": {"$ref": "UI/ActionsContext"}})");
        ASSERT_TRUE(orphan && held);
        // Names both the key and the asset, the latter by the last part of its path: KEY_Text0 of
        // Text0 for the first case.
        const std::string line = "Undefined uicontext for label KEY_" + name + " of " + name;
        // Still a string to show: it follows the translation all the same.
        EXPECT_NE(c.text(*orphan), nullptr);
        EXPECT_EQ(Lines(line), 1);
        EXPECT_NE(c.text(*held), nullptr);
        // Counts this key's lines under any asset name. The held asset is called HeldText0, so a
        // search for the full line above would miss its warning; a total still at 1 means the
        // orphan's line is the only one.
        EXPECT_EQ(Lines("KEY_" + name + " of"), 1);
    }
}

}  // namespace
