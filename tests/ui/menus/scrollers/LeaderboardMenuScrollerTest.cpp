// The first-generation leaderboard list over the game's localisation: rows
// per screen aspect, paging, the board cycle, row filling and the up arrow
// set at the dispatcher's next run.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Console.h"
#include "engine/content/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/UITestScene.h"
#include "support/TempContentRoot.h"
#include "ui/menus/items/MenuItemsContentTypes.h"
#include "ui/menus/scrollers/LeaderboardMenuScroller.h"
#include "ui/menus/widgets/TextBindingFixture.h"
#include "ui/screens/data/LeaderboardItemData.h"
#include "ui/screens/data/ScreensDataContentTypes.h"
#include "ui/screens/data/UIItemData.h"

namespace {

using Vitrel::Gameplay::ScoresSection;
using Vitrel::UI::Components::LeaderboardListItem;
using Vitrel::UI::Components::LeaderboardMenuScroller;
using Vitrel::UI::Leaderboards::ScoreNote;

// Builds a leaderboard list from a hand-made row template and text assets written to a temporary
// content root. The board type is static state of the scroller and the screen size is engine-wide
// state, so TearDown puts both back for the tests that follow.
class Board : public Vitrel::UI::Testing::TextBindingFixture {
protected:
    void SetUp() override {
        TextBindingFixture::SetUp();
        // Both registrations come before the loads below, because the JSON files name their types
        // as strings in their $type field.
        Vitrel::UI::RegisterScreensDataContentTypes();
        // Copies of the row template point at their own labels.
        Vitrel::UI::RegisterMenuItemsContentTypes();
        content.emplace("vitrel-board-scroller");
        // No data and loading share one key, signed out and no internet another. A test can
        // therefore tell one pair from the other by its text, but not the two texts within a pair.
        content->Write("Items/BoardTexts.json", R"({"$type": "Vitrel.UI.Data.LeaderboardItemData",
            "_noDataLabel": "CITY", "_loadingLabel": "CITY", "_signedOut": "BUTTON_BACK", "_noInternet": "BUTTON_BACK"})");
        content->Write("Items/Header.json", R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": "HIGH_SCORES"})");
        texts = Engine::Resources::Load<Vitrel::UI::Data::LeaderboardItemData>("Items/BoardTexts");
        header = Engine::Resources::Load<Vitrel::UI::Data::UIItemData>("Items/Header");
        // A fatal failure here ends SetUp and gtest then skips the test body, so the tests can use
        // both assets without checking them again. TearDown still runs.
        ASSERT_NE(texts, nullptr);
        ASSERT_NE(header, nullptr);
        // The current board outlives any one list, so the start of the cycle is fixed here instead
        // of being taken from an earlier test.
        LeaderboardMenuScroller::SetCurrentBoardType(ScoresSection::KineticHarvest);
    }
    void TearDown() override {
        LeaderboardMenuScroller::SetCurrentBoardType(ScoresSection::KineticHarvest);
        // The loaded assets are let go before the content root they were read from.
        texts.reset();
        header.reset();
        content.reset();
        Engine::Screen::Reset();
        TextBindingFixture::TearDown();
    }
    Engine::MeshTextLabel* Label(const std::string& name, Engine::Transform* parent) {
        return UITest::MakeRect(name, parent, {0, 0, 100, 30})->AddComponent<Engine::MeshTextLabel>();
    }
    // The row template: three columns each in its own holder, and the status label.
    LeaderboardListItem* MakeTemplate() {
        // The template stands under the canvas, outside the list's own rows root. Each column
        // label gets a holder of its own because the list hides an unused column through the
        // label's parent, which is the object the row filling test looks at.
        Engine::GameObject* go = UITest::MakeRect("RowTemplate", canvas->transform(), {0, 0, 300, 30});
        auto column = [&](const char* name) {
            return Label(name, UITest::MakeRect(std::string(name) + "Column", go->transform(), {0, 0, 100, 30})->transform());
        };
        auto* row = go->AddComponent<LeaderboardListItem>();
        row->_rating = column("Rating");
        row->_name = column("Name");
        row->_count = column("Count");
        row->_defaultLabel = Label("Status", go->transform());
        // A known starting size makes a change visible: on 800x600 the rows must come out at 24,
        // on the wider screens they must still have 30.
        for (auto* label : {row->_rating.get(), row->_name.get(), row->_count.get()}) label->SetFontSize(30);
        return row;
    }
    // A list on a screen of `width` x `height`, initialised.
    LeaderboardMenuScroller* MakeList(int width, int height) {
        // The screen facts have to be in place before Init, which chooses the row count by aspect.
        // 800x600 is about 1.33 and gives 20 rows; 1280x800 is 1.6 and 1920x1080 about 1.78, and
        // both give 23.
        Engine::Screen::SetNativeFacts(width, height, 0.0f, {0, 0, static_cast<float>(width), static_cast<float>(height)});
        // The height of 500 is the base for the expected heights: 1280x800 keeps it, 800x600 ends
        // at 650 and 1920x1080 at 425.
        Engine::GameObject* go = UITest::MakeRect("Board", canvas->transform(), {0, 0, 400, 500});
        auto* list = go->AddComponent<LeaderboardMenuScroller>();
        list->_boardItemTemplate = MakeTemplate();
        list->_boardItemsRoot = UITest::MakeRect("Rows", go->transform(), {0, 0, 400, 500})->transform();
        list->_ratings = Label("RatingHeader", go->transform());
        list->_name = Label("NameHeader", go->transform());
        list->_count = Label("CountHeader", go->transform());
        up = UITest::MakeRect("Up", go->transform(), {0, 0, 10, 10});
        list->_upArrow = up;
        // The template, root, headers and arrow are assigned first, as Init works on them. The
        // same header asset serves the rating and name columns, while the count column gets none
        // and must show an empty text.
        list->Init(nullptr, texts, header, header, nullptr);
        // Listening starts after Init, so the recorded values come from the paging a test does and
        // not from the set-up.
        list->UpperIndexChanged.Add([this](int value) { raised.push_back(value); });
        return list;
    }

    std::optional<Vitrel::Tests::TempContentRoot> content;
    std::shared_ptr<Vitrel::UI::Data::LeaderboardItemData> texts;
    std::shared_ptr<Vitrel::UI::Data::UIItemData> header;
    Engine::GameObject* up = nullptr;
    std::vector<int> raised;
};

TEST_F(Board, RowsTextSizeAndHeightFollowTheScreensAspect) {
    struct Case {
        int width, height;
        size_t rows;
        float fontSize;
        float height_;
    };
    // Each pass sets new screen facts and builds a further list on the same canvas, so a case
    // depends on its own size and not on the list before it.
    for (const Case& c : {Case{800, 600, 20, 24, 650}, Case{1920, 1080, 23, 30, 425}, Case{1280, 800, 23, 30, 500}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        LeaderboardMenuScroller* list = MakeList(c.width, c.height);
        ASSERT_EQ(list->BoardItems().size(), c.rows);
        // The last row is checked because it shows that the size reached the copies down to the
        // end of the list, not just the first one.
        EXPECT_FLOAT_EQ(list->BoardItems().back()->_count->fontSize(), c.fontSize);
        EXPECT_FLOAT_EQ(UITest::Rt(list->gameObject())->rect().height, c.height_);
        EXPECT_EQ(list->_ratings->text(), "High scores");
        EXPECT_EQ(list->_count->text(), "");
    }
}

TEST_F(Board, AnUnknownAspectIsLoggedAndKeepsTheRowCount) {
    LeaderboardMenuScroller* list = MakeList(1280, 800);
    std::string lines;
    // The sink writes into a local string by reference. It is swapped back before the checks, so
    // no later console line can reach the string once the test has returned.
    auto previous = Corvane::Core::Console::SetSink(
        [&lines](Corvane::Core::ConsoleSeverity, const std::string& line) { lines += line + "\n"; });
    // The cast makes a value the scroller has no case for. The 23 rows chosen for 1280x800 during
    // Init must survive it.
    list->ApplyScreenRatio(static_cast<Vitrel::ScreenRatio::Type>(7));
    Corvane::Core::Console::SetSink(std::move(previous));
    EXPECT_EQ(list->MaxItemsView(), 23);
    EXPECT_NE(lines.find("Unknown screen ratio"), std::string::npos) << lines;
}

TEST_F(Board, PagingRaisesEachNewFirstRankAndStopsAtTheTop) {
    LeaderboardMenuScroller* list = MakeList(800, 600);
    // The list starts at rank 0, so this call has nowhere to go and must stay silent.
    list->PageUp();
    EXPECT_TRUE(raised.empty());
    // With 20 rows a page is 20 ranks. The two calls down raise 20 and 40, the next two up raise
    // 20 and 0, and the last one up is already at the top and raises nothing: five calls, four
    // values.
    list->PageDown();
    list->PageDown();
    list->PageUp();
    list->PageUp();
    list->PageUp();
    EXPECT_EQ(raised, (std::vector<int>{20, 40, 20, 0}));
    // An inactive list must ignore paging; otherwise the index would move on to 20 here.
    list->SetActive(false);
    list->PageDown();
    EXPECT_EQ(list->UpperIndex(), 0);
}

TEST_F(Board, TabsCycleThroughAllSeventeenBoards) {
    LeaderboardMenuScroller* list = MakeList(800, 600);
    // The cycle is closed at both ends: one step left of the first board lands on the last, and
    // one step right from there returns to the first.
    list->TabLeft();
    EXPECT_EQ(LeaderboardMenuScroller::CurrentBoardType(), ScoresSection::BossRush);
    list->TabRight();
    EXPECT_EQ(LeaderboardMenuScroller::CurrentBoardType(), ScoresSection::KineticHarvest);
    // Five more steps from the first board, none of them crossing the end, pin the order of the
    // boards in between.
    for (int i = 0; i < 5; ++i) list->TabRight();
    EXPECT_EQ(LeaderboardMenuScroller::CurrentBoardType(), ScoresSection::AmethystCaverns);
}

TEST_F(Board, FilledRowsShowScoresTimesOnBossRushAndTheRestClear) {
    LeaderboardMenuScroller* list = MakeList(800, 600);
    // 83456 counts milliseconds when read as a time: 1 minute, 23 seconds and 456 thousandths, cut
    // to 45 hundredths, which gives 1:23:45.
    Vitrel::UI::Leaderboards::ScoreNoteList scores{std::make_shared<ScoreNote>(0, 1u, "Ada", 83456),
                                                   std::make_shared<ScoreNote>(1, 2u, "Bo", 90000)};
    for (ScoresSection board : {ScoresSection::KineticHarvest, ScoresSection::BossRush}) {
        // The board is set before filling because FillItems formats the count by the current
        // board. The same notes go in twice, so the second pass also shows that old row texts are
        // replaced.
        LeaderboardMenuScroller::SetCurrentBoardType(board);
        list->FillItems(scores);
        const auto& rows = list->BoardItems();
        EXPECT_EQ(rows[0]->_count->text(), board == ScoresSection::BossRush ? "1:23:45" : "83456");
        EXPECT_EQ(rows[1]->_rating->text(), "2");
        EXPECT_EQ(rows[1]->_name->text(), "Bo");
        EXPECT_TRUE(rows[1]->_name->gameObject()->parentObject()->activeSelf());
        // Two notes fill rows 0 and 1, so row 2 is the first one without data. Its column holder
        // is switched off, and the label's own active flag would not show that.
        EXPECT_FALSE(rows[2]->_name->gameObject()->parentObject()->activeSelf());
    }
}

TEST_F(Board, OnlyOddRowsShowTheStatusTexts) {
    LeaderboardMenuScroller* list = MakeList(800, 600);
    // Row indices start at 0, so the status stands on the second row while the first stays empty.
    // The text is the localised form of the signed-out key.
    list->SetItemsToSignedOut();
    const auto& rows = list->BoardItems();
    EXPECT_FALSE(rows[0]->_defaultLabel->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->_defaultLabel->gameObject()->activeSelf());
    EXPECT_EQ(rows[1]->_defaultLabel->text(), "Back");
}

TEST_F(Board, TheUpArrowFollowsTheFirstRankAtTheDispatchersNextRun) {
    LeaderboardMenuScroller* list = MakeList(800, 600);
    // The arrow is switched off by hand, so that finding it still off right after PageDown proves
    // the change was put off and not made at once.
    up->SetActive(false);
    list->PageDown();
    EXPECT_FALSE(up->activeSelf());
    // One frame lets the dispatcher run. The first rank is now 20, so there are hidden rows above
    // and the arrow appears; back at rank 0 it goes again, also after a frame.
    Frames(1);
    EXPECT_TRUE(up->activeSelf());
    list->PageUp();
    Frames(1);
    EXPECT_FALSE(up->activeSelf());
}

}  // namespace
