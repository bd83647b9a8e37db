// Screen contents as authored assets: what each kind answers for its
// entries, selection and header, the named action sets of generic screens,
// the board the next leaderboard list opens on, the popup's picture, and
// hints that name items.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "gameplay/data/ScoresSection.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/data/LeaderboardsMenuData.h"
#include "ui/screens/data/MenuContentData.h"
#include "ui/screens/data/ModeMenuData.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "ui/screens/data/PopupContentData.h"
#include "ui/screens/data/ResultsContentData.h"
#include "ui/screens/data/ScreenDataFixture.h"
#include "ui/screens/framework/UIResources.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace {

using namespace Vitrel::UI::Data;
using namespace Vitrel::UI::Data::Content;
using Vitrel::Gameplay::ScoresSection;
using Vitrel::UI::Test::ScreenData;

// Writes small JSON contents, loads them and checks what the loaded objects answer. Typed puts the
// extra fields straight after the type's closing quote, so a non-empty fields string has to begin
// with a comma. The fixture's Make writes and loads the text, and the tests write referenced
// assets before it. Actions are read back through the journal, which TakeJournal empties, while
// log lines add up over a test. The board kept by LeaderboardsMenuData is static, so it outlives a
// single test.
std::string Typed(const std::string& type, const std::string& fields = "") {
    return R"({"$type": "Vitrel.UI.Data.Content.)" + type + "\"" + fields + "}";
}

// The header is authored for all seven kinds in the table, so a null Header() shows that the kind
// does not pass it on, not that the asset left it out.
TEST_F(ScreenData, EachContentKindAnswersItsOwnSelectionAndEntries) {
    struct Case {
        const char* type;
        int selected;
        bool hasHeader;
    };
    // Headers come from _header where the kind shows one.
    content.Write("Headers/Title.json", R"({"$type": "Vitrel.UI.Data.Content.MenuHeader", "_text": "TITLE"})");
    const std::string header = R"(, "_header": {"$ref": "Headers/Title"})";
    // ModeMenuData answers 1 although no entries are authored, so a selected index is no proof
    // that an entry exists at it.
    const Case cases[] = {{"MenuContentData", 0, true},    {"PopupContentData", 0, true},
                          {"StartScreenData", 0, false},   {"GameplayContentData", 0, false},
                          {"CreditsMenuData", 0, false},   {"ControlsMenuData", 0, true},
                          {"ModeMenuData", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto data = Make<UIContentData>(std::string("Content/") + c.type, Typed(c.type, header));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->SelectedIndex(), c.selected);
        EXPECT_EQ(data->Header() != nullptr, c.hasHeader);
        EXPECT_TRUE(data->Items().empty());
    }
    // Asked for its selection but not its entries or header, since Items() and Header() throw for
    // this kind.
    auto leaderboards = Make<UIContentData>("Content/Boards", Typed("LeaderboardsMenuData"));
    EXPECT_EQ(leaderboards->SelectedIndex(), -1);
    auto generic = Make<GenericContentData>("Content/Generic", Typed("GenericContentData"));
    EXPECT_EQ(generic->SelectedIndex(), -1);
    EXPECT_EQ(generic->DefaultIndex(), -1);
    generic->SetDefaultIndex(2);
    EXPECT_EQ(generic->SelectedIndex(), 2);

    auto popup = Make<PopupContentData>("Content/Popup", Typed("PopupContentData"));
    // Pins the number behind the enum value, so renumbering the enum fails here even if its names
    // stay the same.
    EXPECT_EQ(static_cast<int>(popup->ContentTextAlignment()), 257);
    EXPECT_EQ(popup->ContentFontSize(), 18.0f);
    EXPECT_EQ(popup->Footer(), nullptr);

    auto results = Make<ResultsContentData>("Content/Results", Typed("ResultsContentData"));
    EXPECT_EQ(results->LeftBtn(), ResultsContentData::LeftButton::MainMenu);
    EXPECT_EQ(results->RightBtn(), ResultsContentData::RightButton::Continue);
    // Enum fields are authored by name and checked by number: RestartMode must load as 2 and
    // Credits as 4. LeaderboardsButton is left out, so its false is the default.
    auto retry = Make<ResultsContentData>("Content/Retry", Typed("ResultsContentData", R"(,
        "m_leftBtn": "RestartMode", "m_rightButton": "Credits", "m_infoButton": true, "m_success": true)"));
    EXPECT_EQ(static_cast<int>(retry->LeftBtn()), 2);
    EXPECT_EQ(static_cast<int>(retry->RightBtn()), 4);
    EXPECT_TRUE(retry->InfoButton());
    EXPECT_FALSE(retry->LeaderboardsButton());
}

TEST_F(ScreenData, MenusAndCardsListTheirEntriesInOrder) {
    content.Write("Items/Play.json", R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": "PLAY"})");
    content.Write("Items/Quit.json", R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": "QUIT"})");
    // Quit is listed first although Play was written first, so QUIT at index 0 shows that the
    // order comes from the _buttons array. With _defaultSelected 1 the menu opens on Play.
    auto menu = Make<MenuContentData>("Content/Main", Typed("MenuContentData", R"(,
        "_buttons": [{"$ref": "Items/Quit"}, {"$ref": "Items/Play"}], "_loopMenu": true, "_defaultSelected": 1)"));
    ASSERT_EQ(menu->Items().size(), 2u);
    EXPECT_EQ(menu->Items()[0]->LocalisedText().Key(), "QUIT");
    EXPECT_EQ(menu->SelectedIndex(), 1);
    EXPECT_TRUE(menu->LoopMenu());

    auto modes = Make<ModeMenuData>("Content/Modes", Typed("ModeMenuData", R"(,
        "_items": [{"$type": "Vitrel.UI.Data.ModeMenuItemData", "_label": "STORY", "_scoresSection": "StoryMode"}])"));
    ASSERT_EQ(modes->ModeMenuItems().size(), 1u);
    EXPECT_EQ(modes->ModeMenuItems()[0]->ScoresSection(), ScoresSection::StoryMode);
    // Both lists hand out the same object, not a copy.
    EXPECT_EQ(modes->Items()[0], modes->ModeMenuItems()[0]);
}

// Code holding a plain UIContentData has to know the kind before asking: for these five both calls
// throw rather than return an empty list or null.
TEST_F(ScreenData, GenericAndLeaderboardContentsDoNotAnswerEntriesOrHeader) {
    for (const char* type : {"GenericContentData", "PauseContentData", "ResultsContentData",
                             "UnpauseCountdownContentData", "LeaderboardsMenuData"}) {
        SCOPED_TRACE(type);
        auto data = Make<UIContentData>(std::string("Content/") + type, Typed(type));
        ASSERT_NE(data, nullptr);
        EXPECT_THROW(data->Items(), Base::NotImplementedException);
        EXPECT_THROW(data->Header(), Base::NotImplementedException);
    }
}

// The first match wins: of the two sets named Play the one with A runs and the one with B does
// not, while play, in lower case, is a set of its own.
TEST_F(ScreenData, AGenericSubmitNameRunsTheFirstSetOfThatExactName) {
    auto data = Make<GenericContentData>("Content/Sets", Typed("GenericContentData", R"(, "m_buttonActionSets": [
        {"Name": "Play", "Actions": [{"$ref": "Actions/A"}]},
        {"Name": "Play", "Actions": [{"$ref": "Actions/B"}]},
        {"Name": "play", "Actions": [{"$ref": "Actions/C"}, null, {"$ref": "Actions/A"}]}])"));
    ASSERT_NE(data, nullptr);
    data->GetActionSet("Play")->Do();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A"}));
    // Runs C, passes over the null at index 1 and still reaches A. The gap is logged with its
    // zero-based position and the set's name.
    data->GetActionSet("play")->Do();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(Lines("Skipped empty action 1 of Actions in action set play"), 1);
    // No match gives null, for an empty name too, so a caller that is unsure of the name needs a
    // null check before Do().
    EXPECT_EQ(data->GetActionSet("PLAY"), nullptr);
    EXPECT_EQ(data->GetActionSet(""), nullptr);
}

// Passes only while no earlier test in the same process leaves a board set, since the value is
// static. Taking a set board puts it back to Invalid.
TEST_F(ScreenData, TheNextBoardStartsInvalidAndIsTakenOnce) {
    EXPECT_EQ(LeaderboardsMenuData::CurrentBoardType(), ScoresSection::Invalid);
    EXPECT_EQ(static_cast<int>(LeaderboardsMenuData::CurrentBoardType()), 18);
    // The argument is the caller's own board, answered while none is set. Once Endless is set, the
    // same call answers Endless and ignores StoryMode.
    EXPECT_EQ(LeaderboardsMenuData::TakeCurrentBoardType(ScoresSection::StoryMode), ScoresSection::StoryMode);

    LeaderboardsMenuData::SetCurrentBoardType(ScoresSection::Endless);
    EXPECT_EQ(LeaderboardsMenuData::TakeCurrentBoardType(ScoresSection::StoryMode), ScoresSection::Endless);
    EXPECT_EQ(LeaderboardsMenuData::CurrentBoardType(), ScoresSection::Invalid);
    // A second list opened afterwards starts on its own board.
    EXPECT_EQ(LeaderboardsMenuData::TakeCurrentBoardType(ScoresSection::BossRush), ScoresSection::BossRush);
}

TEST_F(ScreenData, TheLeaderboardMoveSoundIsSkippedWhenUnset) {
    content.Write("Headers/Top.json", R"({"$type": "Vitrel.UI.Data.Content.MenuHeader", "_text": "TOP"})");
    auto set = Make<LeaderboardsMenuData>("Content/Sound", Typed("LeaderboardsMenuData", R"(,
        "_playMenuMoveAudioAction": {"$ref": "Actions/A"}, "_filters": [{"$ref": "Headers/Top"}])"));
    EXPECT_EQ(set->GetFilter(0)->Text(), "TOP");
    // One filter is authored, so index 1 is past the end and gives null instead of failing.
    EXPECT_EQ(set->GetFilter(1), nullptr);
    set->PlayMenuMove();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A"}));
    auto unset = Make<LeaderboardsMenuData>("Content/Silent", Typed("LeaderboardsMenuData"));
    // A missing sound does not stop the caller: the call returns, runs no action and logs the
    // asset by the last part of its path, Silent.
    unset->PlayMenuMove();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(Lines("Skipped unset _playMenuMoveAudioAction of Silent"), 1);
    EXPECT_EQ(unset->GetFilter(0), nullptr);
    EXPECT_EQ(unset->GetBoardHeader(-1), nullptr);
}

TEST_F(ScreenData, APopupPicturePrefersTheIconAndFallsBackToTheRawSprite) {
    content.Write("UI/Data/UIResources.json", R"({"$type": "Vitrel.Resources.UIResources",
        "_icons": {"keys": ["Credits"], "values": [{"$ref": "Placeholder/RoundedRect"}]}})");
    content.Write("UI/Data/UIResourcesProvider.json", R"({"$type": "Vitrel.Resources.UIResourcesProvider"})");
    // The popups reach this provider by a reference to the same path, so its table has to be set
    // before they are asked for their picture.
    auto provider = Engine::Resources::Load<Vitrel::Resources::UIResourcesProvider>("UI/Data/UIResourcesProvider");
    ASSERT_NE(provider, nullptr);
    provider->SetResources(Engine::Resources::Load<Vitrel::Resources::UIResources>("UI/Data/UIResources"));
    // The picture counts as the icon when it is this very object, and as the raw sprite when it is
    // neither this object nor null.
    const auto icon = provider->GetIcon(IconType::Credits);
    ASSERT_NE(icon, nullptr);

    struct Case {
        const char* name;
        const char* fields;
        bool wantsIcon;
        bool wantsRaw;
        int errors;
    };
    // None goes to the raw sprite without an error, while Continue, absent from the table's keys,
    // logs one first. Nothing expects neither icon nor raw sprite, which leaves null as its
    // picture.
    const Case cases[] = {
        {"IconAndRaw", R"("_contentIcon": "Credits", "_rawIcon": {"$ref": "Placeholder/Circle"})", true, false, 0},
        {"NoneAndRaw", R"("_contentIcon": "None", "_rawIcon": {"$ref": "Placeholder/Circle"})", false, true, 0},
        // An icon the table lacks is an authoring gap, logged, then the raw sprite.
        {"GapAndRaw", R"("_contentIcon": "Continue", "_rawIcon": {"$ref": "Placeholder/Circle"})", false, true, 1},
        {"Nothing", R"("_contentIcon": "None")", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log keeps growing over the cases, so a case is charged with the lines added since
        // this count: GapAndRaw adds 1, and Nothing after it must add 0.
        const int before = Lines("No sprite for icon");
        // The fields in c.fields need no leading comma, because the provider's field before them
        // already ends in one.
        auto popup = Make<PopupContentData>(std::string("Content/") + c.name,
                                            Typed("PopupContentData", std::string(R"(,
            "_uiResources": {"$ref": "UI/Data/UIResourcesProvider"}, )") + c.fields));
        ASSERT_NE(popup, nullptr);
        const auto image = popup->ContentImage();
        EXPECT_EQ(image == icon, c.wantsIcon);
        EXPECT_EQ(image != nullptr && image != icon, c.wantsRaw);
        EXPECT_EQ(Lines("No sprite for icon") - before, c.errors);
    }
}

TEST_F(ScreenData, HintsNameItemAssetsOfAnyItemKind) {
    content.Write("Items/Back.json", R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": "BACK"})");
    content.Write("Items/Card.json", R"({"$type": "Vitrel.UI.Data.ModeMenuItemData", "_label": "CARD"})");
    auto data = Make<UIContentData>("Content/Hinted", Typed("StartScreenData", R"(,
        "_leftHint": {"$ref": "Items/Back"}, "_rightHint": {"$ref": "Items/Card"})"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->LeftHint()->LocalisedText().Key(), "BACK");
    EXPECT_EQ(data->RightHint()->LocalisedText().Key(), "CARD");
    EXPECT_EQ(data->LeftHint(), Engine::Resources::Load<UIItemData>("Items/Back"));

    // A hint naming something that is not an item fails the content's load.
    content.Write("Headers/Title.json", R"({"$type": "Vitrel.UI.Data.Content.MenuHeader", "_text": "TITLE"})");
    // Written with content.Write instead of Make, because Make records a test failure when an
    // asset loads as null, which is the result wanted here.
    content.Write("Content/Wrong.json", Typed("StartScreenData", R"(, "_leftHint": {"$ref": "Headers/Title"})"));
    EXPECT_EQ(Engine::Resources::Load<UIContentData>("Content/Wrong"), nullptr);
    EXPECT_NE(log.Text().find("is not a menu item"), std::string::npos) << log.Text();
}

}  // namespace
