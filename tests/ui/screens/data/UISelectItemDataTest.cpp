// Option rows: the index is set by the row's initialiser on first need,
// stepping stops at both ends, an index outside the list is an error, and
// the initialiser may hide the row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "ui/screens/data/ScreenDataFixture.h"
#include "ui/screens/data/UISelectItemData.h"

namespace {

using namespace Vitrel::UI::Data;
using Vitrel::UI::Test::ScreenData;

// Rows come from Row, which gives each its own initialiser file and shares the Low, Mid and High
// options written by the constructor. Two records tell the tests what happened: `changes` holds
// the indices raised by the event, and the journal holds the names of the actions that ran. An
// index write that runs no option action therefore shows in the first and not in the second.
class SelectRow : public ScreenData {
protected:
    // Each option holds one action of the same name, so applying Mid puts "Mid" in the journal.
    // The option files refer to action files written only by the second loop; both sets exist
    // before a test makes its first row.
    SelectRow() {
        for (const char* name : {"Low", "Mid", "High"})
            content.Write(std::string("Options/") + name + ".json",
                          std::string(R"({"$type": "Vitrel.UI.Data.UIOptionData", "_label": ")") + name +
                              R"(", "_actions": [{"$ref": "Actions/)" + name + R"("}]})");
        for (const char* name : {"Low", "Mid", "High"})
            content.Write(std::string("Actions/") + name + ".json",
                          std::string(R"({"$type": "Tests.JournalAction", "m_name": ")") + name + "\"}");
    }

    // A row over Low, Mid and High whose initialiser sets `index`.
    std::shared_ptr<UISelectItemData> Row(const std::string& name, int index, const std::string& more = "") {
        // `more` is pasted straight after the index number, so a non-empty value has to begin with
        // a comma to keep the JSON valid.
        content.Write("Actions/Init" + name + ".json",
                      R"({"$type": "Tests.IndexInitializer", "m_index": )" + std::to_string(index) + more + "}");
        auto row = Make<UISelectItemData>("Items/" + name, R"({"$type": "Vitrel.UI.Data.UISelectItemData",
            "_options": [{"$ref": "Options/Low"}, {"$ref": "Options/Mid"}, {"$ref": "Options/High"}],
            "_valueInitializer": {"$ref": "Actions/Init)" + name + R"("}})");
        // The handler is attached before anything reads the index, so the initialiser's own write
        // is recorded too. A row that failed to load is returned as null for the test to report.
        if (row) row->IndexChanged.Add(Base::Delegate<void(int)>([this](int i) { changes.push_back(i); }));
        return row;
    }

    std::vector<int> changes;
};

TEST_F(SelectRow, TheInitialiserRunsOnceOnTheFirstReadOfTheIndex) {
    auto row = Row("Quality", 1);
    ASSERT_NE(row, nullptr);
    // Making the row must not run the initialiser; only the read below may.
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(row->CurrentIndex(), 1);
    EXPECT_EQ(row->CurrentIndex(), 1);
    EXPECT_TRUE(row->CanNext());
    // Three reads leave one "Init". "Mid" is absent although index 1 was set, so the initialiser's
    // write does not run the option's actions.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Init"}));
    // It was handed the row itself: that is how it set the index.
    EXPECT_EQ(row->CurrentOptionData(), row->Options()[1]);
}

// The initialiser writes the undefined marker itself, so the row still counts as unset after it
// ran: two reads give two "Init" entries.
TEST_F(SelectRow, AnIndexLeftUndefinedReadsMinus666AndAsksAgain) {
    auto row = Row("Unset", UISelectItemData::_undefined);
    EXPECT_EQ(row->CurrentIndex(), -666);
    EXPECT_EQ(row->CurrentIndex(), -666);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Init", "Init"}));
    EXPECT_EQ(row->CurrentOptionData(), nullptr);

    // Without an initialiser nothing is called; each read says so.
    auto bare = Make<UISelectItemData>("Items/Bare", R"({"$type": "Vitrel.UI.Data.UISelectItemData",
        "_options": [{"$ref": "Options/Low"}]})");
    EXPECT_EQ(bare->CurrentIndex(), -666);
    EXPECT_EQ(Lines("Skipped unset _valueInitializer of Bare"), 1);
}

TEST_F(SelectRow, SteppingAppliesTheOptionAndStopsAtBothEnds) {
    auto row = Row("Steps", 0);
    EXPECT_FALSE(row->CanPrev());
    EXPECT_FALSE(row->TryPrev());
    // Nothing has called CurrentIndex yet, so stepping itself has to get the starting 0 from the
    // initialiser before moving 0 to 1 and then 1 to 2.
    EXPECT_TRUE(row->TryNext());
    EXPECT_TRUE(row->TryNext());
    EXPECT_EQ(row->CurrentIndex(), 2);
    EXPECT_FALSE(row->CanNext());
    EXPECT_FALSE(row->TryNext());
    EXPECT_EQ(row->CurrentIndex(), 2);
    EXPECT_TRUE(row->TryPrev());
    // The initialiser sets the first index through the same write.
    EXPECT_EQ(changes, (std::vector<int>{0, 1, 2, 1}));
    // The refused steps leave no entry, and neither does the initial 0: "Low" is missing here
    // while `changes` does begin with 0.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Init", "Mid", "High", "Mid"}));
}

TEST_F(SelectRow, AnIndexOutsideTheOptionsIsAnArgumentError) {
    auto row = Row("Range", 0);
    // This read gets the initialiser's write of 0 out of the way, so that clearing `changes`
    // leaves only what SetOption might add.
    EXPECT_EQ(row->CurrentIndex(), 0);
    changes.clear();
    // With three options the valid indices are 0, 1 and 2, so these are the nearest wrong values
    // on either side.
    for (int index : {3, -1}) {
        SCOPED_TRACE(index);
        try {
            row->SetOption(index);
            ADD_FAILURE() << "no error";
        } catch (const Base::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Option index shold be in 0..3");
        }
    }
    // The error has to come before the write: the index is still 0 and no change was raised.
    EXPECT_EQ(row->CurrentIndex(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SelectRow, TheInitialisersAnswerHidesTheRowEvenOnAndroid) {
    struct Case {
        const char* name;
        const char* valid;
        const char* mask;
        bool shown;
    };
    // Both the initialiser's answer and the platform mask must allow the row. A mask of -1 has
    // every bit set, which leaves the decision to the initialiser; the last case is valid and is
    // hidden by its mask alone.
    const Case cases[] = {{"Valid", "true", "-1", true},
                          {"Invalid", "false", "-1", false},
                          {"InvalidAndroid", "false", "1", false},
                          {"ValidPcOnly", "true", "16", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content.Write(std::string("Actions/Check") + c.name + ".json",
                      std::string(R"({"$type": "Tests.IndexInitializer", "m_valid": )") + c.valid + "}");
        auto row = Make<UISelectItemData>(std::string("Items/") + c.name,
                                          std::string(R"({"$type": "Vitrel.UI.Data.UISelectItemData",
            "m_enabledPlatformFlags": )") + c.mask +
                                              R"(, "_valueInitializer": {"$ref": "Actions/Check)" + c.name + "\"}}");
        EXPECT_EQ(row->ShouldShow(), c.shown);
    }
    // An initialiser that does not validate leaves the gate alone.
    auto plain = Make<UISelectItemData>("Items/Plain", R"({"$type": "Vitrel.UI.Data.UISelectItemData",
        "_valueInitializer": {"$ref": "Actions/A"}})");
    EXPECT_TRUE(plain->ShouldShow());
}

TEST_F(SelectRow, GapsInOptionsAndTheirActionsAreSkippedWithAWarning) {
    auto option = Make<UIOptionData>("Options/Gappy", R"({"$type": "Vitrel.UI.Data.UIOptionData",
        "_actions": [{"$ref": "Actions/A"}, null, {"$ref": "Actions/B"}]})");
    option->OnSet();
    // The null between the two actions does not end the run: B still follows A, and the warning
    // gives the gap's position in the list.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Lines("Skipped empty action 1 of _actions in Gappy"), 1);

    content.Write("Actions/InitHoles.json", R"({"$type": "Tests.IndexInitializer", "m_index": 0})");
    auto row = Make<UISelectItemData>("Items/Holes", R"({"$type": "Vitrel.UI.Data.UISelectItemData",
        "_options": [{"$ref": "Options/Low"}, null], "_valueInitializer": {"$ref": "Actions/InitHoles"}})");
    // A null option keeps its place in the list, so the step from 0 to 1 succeeds and the index
    // moves; only applying the option is skipped.
    EXPECT_TRUE(row->TryNext());
    EXPECT_EQ(row->CurrentIndex(), 1);
    EXPECT_EQ(Lines("Skipped empty option 1 of Holes"), 1);
}

}  // namespace
