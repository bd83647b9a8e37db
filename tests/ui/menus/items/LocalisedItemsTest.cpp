// Entries over the game's localisation: a menu entry whose text is empty in
// one language, and leaderboard rows' status texts (which follow the network
// and show only on rows that show them) and score columns.
#include <gtest/gtest.h>

#include <optional>

#include "engine/content/Resources.h"
#include "engine/platform/NetworkStateReceiver.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/UITestScene.h"
#include "localisation/MemoryManifest.h"
#include "ui/menus/items/LeaderboardListItem.h"
#include "ui/menus/items/MenuItem.h"
#include "ui/menus/items/MenuItemsContentTypes.h"
#include "ui/menus/widgets/TextBindingFixture.h"
#include "support/TempContentRoot.h"
#include "ui/screens/data/LeaderboardItemData.h"
#include "ui/screens/data/ScreensDataContentTypes.h"

namespace {

using Vitrel::UI::Components::LeaderboardListItem;

// Adds board texts and one extra string table to the text fixture, and builds leaderboard rows by
// hand. The status keys borrow existing test strings, so an expected text such as "High scores"
// tells which status was chosen.
class Rows : public Vitrel::UI::Testing::TextBindingFixture {
protected:
    // The status texts are keys of the test strings: "PETS" no data, "PAIR"
    // loading, "BUTTON_BACK" signed out, "HIGH_SCORES" no internet.
    void SetUp() override {
        TextBindingFixture::SetUp();
        Vitrel::UI::RegisterScreensDataContentTypes();
        // The temporary content folder has to exist before the board texts are written to it and
        // loaded back.
        content.emplace("vitrel-board-rows");
        content->Write("Items/BoardTexts.json", R"({"$type": "Vitrel.UI.Data.LeaderboardItemData",
            "_noDataLabel": "PETS", "_loadingLabel": "PAIR", "_signedOut": "BUTTON_BACK", "_noInternet": "HIGH_SCORES"})");
        texts = Engine::Resources::Load<Vitrel::UI::Data::LeaderboardItemData>("Items/BoardTexts");
        ASSERT_NE(texts, nullptr);
        auto strings = std::make_shared<Corvane::Localisation::Testing::MemoryManifest>("ItemStrings", 7);
        // The same key is empty in English and filled in German, which lets a change of language
        // turn an empty label into a visible one.
        strings->AddTable("english", {{"PLAY_LATER", ""}});
        strings->AddTable("german", {{"PLAY_LATER", "Spielen"}});
        // Adding the strings is asynchronous, so it is waited for here. A test that started
        // earlier could find the key missing instead of empty.
        RunUntilDone(manager->AddLocalisationSetAsync(strings));
    }
    void TearDown() override {
        // The connection state is static and some cases switch it off, so it is put back for the
        // tests that follow.
        Engine::NetworkStateReceiver::SetConnected(true);
        texts.reset();
        content.reset();
        TextBindingFixture::TearDown();
    }
    // Builds a row with the label fields set directly, in place of a shipped template.
    LeaderboardListItem* MakeRow() {
        Engine::GameObject* go = UITest::MakeRect("Row", canvas->transform(), {0, 0, 300, 30});
        // Each column label gets a parent of its own because the row hides a column by switching
        // off that parent. The status label has no such wrapper and is switched off itself.
        auto column = [&](const char* name) {
            Engine::GameObject* parent = UITest::MakeRect(std::string(name) + "Column", go->transform(), {0, 0, 100, 30});
            return UITest::MakeRect(name, parent->transform(), {0, 0, 100, 30})->AddComponent<Engine::MeshTextLabel>();
        };
        auto* rating = column("Rating");
        auto* name = column("Name");
        auto* count = column("Count");
        auto* status = UITest::MakeRect("Status", go->transform(), {0, 0, 300, 30})->AddComponent<Engine::MeshTextLabel>();
        auto* row = go->AddComponent<LeaderboardListItem>();
        row->_rating = rating;
        row->_name = name;
        row->_count = count;
        row->_defaultLabel = status;
        return row;
    }
    std::optional<Vitrel::Tests::TempContentRoot> content;
    std::shared_ptr<Vitrel::UI::Data::LeaderboardItemData> texts;
};

TEST_F(Rows, AnEmptyEntryLabelHidesAndReturnsInTheItemsStyleWhenTheLanguageGivesIt) {
    // The item and entry types are registered before the item is loaded, since the file names its
    // type.
    Vitrel::UI::RegisterMenuItemsContentTypes();
    content->Write("Items/Later.json", R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": "PLAY_LATER",
        "_fontSize": 31})");
    auto item = std::dynamic_pointer_cast<Vitrel::UI::Data::IUIItemData>(Engine::Resources::Load<Engine::Asset>("Items/Later"));
    ASSERT_NE(item, nullptr);
    Engine::GameObject* go = UITest::MakeRect("Entry", canvas->transform(), {0, 0, 200, 30});
    auto* label = UITest::MakeRect("Label", go->transform(), {0, 0, 200, 30})->AddComponent<Engine::MeshTextLabel>();
    auto* entry = go->AddComponent<Vitrel::UI::Components::MenuItem>();
    // The label is assigned before Init, which fills it from the item.
    entry->_label = label;
    entry->Init(item);
    // The English text is empty, so the entry switches the label's object off instead of leaving a
    // blank label.
    EXPECT_FALSE(label->gameObject()->activeSelf());
    // The label is inactive when the language changes, so the entry has to react to the change
    // itself to bring it back.
    ChangeLanguage("german");
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "Spielen");
    // The size comes from the item file, so the style must hold even though the label was hidden
    // when the entry was set up.
    EXPECT_FLOAT_EQ(label->fontSize(), 31.0f);
}

TEST_F(Rows, StatusTextsFollowTheNetworkAndShowOnlyOnRowsThatShowThem) {
    struct Case {
        const char* name;
        bool defaultTexted;
        bool connected;
        // A pointer to the member function lets each case name the state change it tests.
        void (LeaderboardListItem::*to)();
        bool statusShown;
        const char* status;
    };
    // Being offline wins over the requested state: signed out reads "Back" when connected and
    // "High scores" when not, and loading turns into the same text. Rows set up without status
    // texts keep the label hidden and empty in either case.
    const Case cases[] = {
        {"signed out", true, true, &LeaderboardListItem::ToSignedOut, true, "Back"},
        {"signed out offline", true, false, &LeaderboardListItem::ToSignedOut, true, "High scores"},
        {"loading offline", true, false, &LeaderboardListItem::ToLoading, true, "High scores"},
        {"no data", true, true, &LeaderboardListItem::ToNoDatad, true, "I like cats"},
        {"loading on a plain row", false, true, &LeaderboardListItem::ToLoading, false, ""},
        {"signed out on a plain row", false, false, &LeaderboardListItem::ToSignedOut, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The connection is set before the row is made, so its first status already sees the right
        // network state.
        Engine::NetworkStateReceiver::SetConnected(c.connected);
        LeaderboardListItem* row = MakeRow();
        row->Init(texts, c.defaultTexted, true);
        // The row first shows scores, so the next call has to hide the rating and count columns
        // itself. They must go on plain rows too, where no status takes their place.
        row->ToScoresShowing();
        (row->*c.to)();
        EXPECT_EQ(row->_defaultLabel->gameObject()->activeSelf(), c.statusShown);
        EXPECT_EQ(row->_defaultLabel->text(), c.status);
        EXPECT_FALSE(row->_rating->gameObject()->parentObject()->activeSelf());
        EXPECT_FALSE(row->_count->gameObject()->parentObject()->activeSelf());
    }
}

TEST_F(Rows, StatusTextsFollowTheLanguage) {
    LeaderboardListItem* row = MakeRow();
    row->Init(texts, true, true);
    // The language changes after Init and before the status is asked for, so a text translated
    // once during Init would still be English here.
    ChangeLanguage("german");
    row->ToNoDatad();
    EXPECT_EQ(row->_defaultLabel->text(), "Ich mag Katzen");
}

TEST_F(Rows, ScoresShowAsTimesOnTimedBoardsAndTheRankOnlyWhenRated) {
    LeaderboardListItem* row = MakeRow();
    // The last argument is false, for a row without a rank. SetTexts still fills the rating label,
    // but its column stays hidden.
    row->Init(texts, true, false);
    row->ToLoading();
    // The texts arrive while the row is still loading and must be kept until the scores are shown.
    row->SetTexts(3, "Ada", 83456, true);
    row->ToScoresShowing();
    // 83456 is read as milliseconds: 83 seconds make 1:23, and the remaining 456 give 45
    // hundredths. The last digit is cut off, as rounding would give 46.
    EXPECT_EQ(row->_count->text(), "1:23:45");
    EXPECT_EQ(row->_rating->text(), "3");
    EXPECT_FALSE(row->_rating->gameObject()->parentObject()->activeSelf());
    EXPECT_TRUE(row->_name->gameObject()->parentObject()->activeSelf());
    EXPECT_FALSE(row->_defaultLabel->gameObject()->activeSelf());
    row->SetTexts(1, "Bo", 120000, false);
    // On a board that is not timed the score is printed as a plain number, without separators.
    EXPECT_EQ(row->_count->text(), "120000");
    row->SetTexts(Vitrel::UI::Leaderboards::ScoreNote(4, 5u, "Cy", 83456), true);
    EXPECT_EQ(row->_count->text(), "1:23:45");
    // The rank shown is the note's second number, 5, and not the 4 in front of it.
    EXPECT_EQ(row->_rating->text(), "5");
    EXPECT_EQ(row->_name->text(), "Cy");
}

}  // namespace
