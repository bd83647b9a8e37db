// The options list's shipped score-view row while worlds run: only a story
// world offers the choice, and the row starts at and changes the score view
// of the world running then.
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "gameplay/data/ScoreViewType.h"
#include "gameplay/entities/IScoreController.h"
#include "ui/screens/data/UISelectItemData.h"

namespace ResultsTest {
namespace {

using Vitrel::Gameplay::ScoreViewType;

// Loads the real row data and asks it about whichever world the session is running. ShouldShow is
// evaluated at each call, so one loaded row can be followed from the menu through several worlds.
// The row's option index is the numeric value of the score view, and choosing an option writes
// straight through to the running world's score controller.
class ScoreModeRow : public ResultsScene {
protected:
    std::shared_ptr<Vitrel::UI::Data::UISelectItemData> Row() {
        auto row = Engine::Resources::Load<Vitrel::UI::Data::UISelectItemData>("UI/Screens/Options/Rows/ScoreMode");
        // The expectation only adds the log to a failed load. It does not stop the caller, so each
        // test asserts the pointer again before using it.
        EXPECT_NE(row, nullptr) << log->Text();
        return row;
    }
};

TEST_F(ScoreModeRow, OnlyARunningStoryWorldShowsTheRow) {
    auto row = Row();
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->ShouldShow()) << "the main menu: no world";
    struct Case {
        GameMode mode;
        bool shown;
    };
    // The same row object is kept for all three modes, so an answer remembered from the previous
    // world would show up as a failure.
    for (Case c : {Case{GameMode::Classic, true}, Case{GameMode::Endless, false}, Case{GameMode::BossRush, false}}) {
        SCOPED_TRACE(ToString(c.mode));
        ASSERT_TRUE(Start(c.mode, 0, 0)) << log->Text();
        EXPECT_EQ(row->ShouldShow(), c.shown);
        session->EndGameplay(true);
        // Play is ended and given a frame before the next start, so each pass begins with no world
        // running.
        Frames(1);
        EXPECT_FALSE(row->ShouldShow()) << "the world ended";
    }
}

TEST_F(ScoreModeRow, TheRowStartsAtTheWorldsScoreViewAndAChoiceSwitchesIt) {
    ASSERT_TRUE(Start(GameMode::Classic, 0, 0)) << log->Text();
    Vitrel::Gameplay::IScoreController* score = session->ScoreController();
    ASSERT_NE(score, nullptr);
    const ScoreViewType before = score->CurrentScoreViewType();
    // Loaded while the world runs, so that its starting index can come from that world's score
    // view.
    auto row = Row();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CurrentIndex(), static_cast<int>(before));
    // The target is whichever view is not current, so the switch is a real change whatever the
    // world starts with.
    const ScoreViewType other = before == ScoreViewType::World ? ScoreViewType::Mode : ScoreViewType::World;
    row->SetOption(static_cast<int>(other));
    EXPECT_EQ(score->CurrentScoreViewType(), other);
}

}  // namespace
}  // namespace ResultsTest
