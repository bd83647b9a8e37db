// Run-time images appended after a set's authored ones: indexes, lookups
// and removals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/menus/glyphs/DynamicInlineImageSet.h"

namespace {

using Corvane::UI::DynamicInlineImageSet;
using Info = Corvane::UI::AInlineImageSet::InlineImageInfo;

// Makes the entries for tests that compare an authored part with images added at run time. A test
// fills a set, adds or removes images and then reads it in two ways: by index through Listing and
// Item, and by key through GetByKey. The two views can differ, since an entry may be listed and
// still not be found by its key. Indexes are not given here, because the set assigns them; the
// height serves to tell entries with the same key apart.
Info Entry(std::string key, int height = 10) {
    Info info;
    info.Key = std::move(key);
    info.MatchingGlyphHeight = height;
    return info;
}

// Keys and indexes of every entry, in index order.
std::vector<std::pair<std::string, int>> Listing(const DynamicInlineImageSet& set) {
    // Reads the stored Index instead of reporting the loop counter, so an entry that was moved but
    // not renumbered shows up as a difference.
    std::vector<std::pair<std::string, int>> out;
    for (int i = 0; i < set.Count(); ++i) out.push_back({set.Item(i)->Key, set.Item(i)->Index});
    return out;
}

class DynamicSet : public ::testing::Test {
protected:
    void SetUp() override {
        set.m_InlineImageList = {Entry("Button_A"), Entry("Button_B")};
        // The authored list is assigned directly, so the dictionary has to be rebuilt before its
        // keys and indexes are used.
        set.RebuildDictionary();
    }
    DynamicInlineImageSet set;
};

TEST_F(DynamicSet, RunTimeImagesFollowTheAuthoredOnesInIndexAndCount) {
    set.AddImage(Entry("Button_Jump"));
    set.AddImage(Entry("Button_Fire"));
    // Two authored entries take 0 and 1, so the first image added at run time gets 2 and the next
    // one 3.
    EXPECT_EQ(Listing(set), (std::vector<std::pair<std::string, int>>{
                                {"Button_A", 0}, {"Button_B", 1}, {"Button_Jump", 2}, {"Button_Fire", 3}}));
    EXPECT_EQ(set.GetByKey("Button_Fire")->Index, 3);
    EXPECT_EQ(set.GetByKey("Button_A")->Index, 0);
    EXPECT_EQ(set.GetByKey("Button_None"), nullptr);
    // With four entries the valid indexes are 0 to 3. Both the first one past the end and a
    // negative one must give null.
    EXPECT_EQ(set.Item(4), nullptr);
    EXPECT_EQ(set.Item(-1), nullptr);
}

TEST_F(DynamicSet, ARunTimeImageUnderAnAuthoredKeyIsListedButNeverFound) {
    // The different height, 32 against the authored 10, shows which of the two entries a lookup
    // returned.
    set.AddImage(Entry("Button_A", 32));
    EXPECT_EQ(set.Count(), 3);
    EXPECT_EQ(set.Item(2)->MatchingGlyphHeight, 32);
    EXPECT_EQ(set.GetByKey("Button_A")->MatchingGlyphHeight, 10) << "the authored entry wins";
}

TEST_F(DynamicSet, OneKeyTwiceFindsTheFirstAndRemovingItLeavesTheSecondByIndexOnly) {
    set.AddImage(Entry("Button_Jump", 1));
    set.AddImage(Entry("Button_Jump", 2));
    EXPECT_EQ(set.Count(), 4);
    EXPECT_EQ(set.GetByKey("Button_Jump")->MatchingGlyphHeight, 1);
    // Takes out the first of the two. The second moves into its place and gets index 2, but its
    // key is not registered again, so the last check finds nothing.
    set.RemoveImage("Button_Jump");
    ASSERT_EQ(set.Count(), 3);
    EXPECT_EQ(set.Item(2)->MatchingGlyphHeight, 2);
    EXPECT_EQ(set.Item(2)->Index, 2);
    EXPECT_EQ(set.GetByKey("Button_Jump"), nullptr);
}

TEST_F(DynamicSet, RemovalsMoveTheLastEntryIntoTheHole) {
    // The starting run-time part is Button_1, Button_2 and Button_3 at 2, 3 and 4. Removing
    // Button_1 puts Button_3 at 2 and leaves Button_2 at 3. Removing the last entry moves nothing,
    // and an unknown or an authored key changes nothing.
    struct Case {
        const char* removed;
        std::vector<std::pair<std::string, int>> after;
    };
    const Case cases[] = {
        {"Button_3", {{"Button_A", 0}, {"Button_B", 1}, {"Button_1", 2}, {"Button_2", 3}}},
        {"Button_1", {{"Button_A", 0}, {"Button_B", 1}, {"Button_3", 2}, {"Button_2", 3}}},
        {"Button_9", {{"Button_A", 0}, {"Button_B", 1}, {"Button_1", 2}, {"Button_2", 3}, {"Button_3", 4}}},
        {"Button_A", {{"Button_A", 0}, {"Button_B", 1}, {"Button_1", 2}, {"Button_2", 3}, {"Button_3", 4}}},
    };
    for (const Case& c : cases) {
        // A set of its own for each case, because a removal reorders the entries that the next
        // case would start from.
        DynamicInlineImageSet s;
        s.m_InlineImageList = {Entry("Button_A"), Entry("Button_B")};
        s.Rebuild();
        for (const char* key : {"Button_1", "Button_2", "Button_3"}) s.AddImage(Entry(key));
        s.RemoveImage(c.removed);
        EXPECT_EQ(Listing(s), c.after) << "removing " << c.removed;
        // Every key still present finds its own entry, wherever it moved.
        for (const auto& [key, index] : c.after) EXPECT_EQ(s.GetByKey(key)->Index, index) << key;
    }
}

TEST_F(DynamicSet, AMovedEntryKeepsItsKeyWhenAnEarlierEntryHadTheSameKey) {
    // Found first: "Button_K" at position 1. Removing "Button_X" moves the
    // last entry (also "Button_K") to position 0; the key must still find
    // the one that came first, now at position 1.
    set.AddImage(Entry("Button_X"));
    set.AddImage(Entry("Button_K", 1));
    set.AddImage(Entry("Button_K", 2));
    set.RemoveImage("Button_X");
    // If the removal simply pointed the moved entry's key at its new place, this would give 2.
    EXPECT_EQ(set.GetByKey("Button_K")->MatchingGlyphHeight, 1);
}

TEST_F(DynamicSet, ClearAndRebuildKeepTheAuthoredPart) {
    set.AddImage(Entry("Button_Jump"));
    // The authored part grows from two to three entries behind the set's back. Until Rebuild runs,
    // Button_Jump still carries index 2, which now belongs to Button_C.
    set.m_InlineImageList.push_back(Entry("Button_C"));
    set.Rebuild();
    EXPECT_EQ(set.Item(3)->Key, "Button_Jump");
    EXPECT_EQ(set.Item(3)->Index, 3) << "renumbered after the authored part grew";
    EXPECT_EQ(set.GetByKey("Button_C")->Index, 2);
    // Drops the run-time image and its key, while the three authored entries, including the one
    // just added, remain.
    set.Clear();
    EXPECT_EQ(set.Count(), 3);
    EXPECT_EQ(set.GetByKey("Button_Jump"), nullptr);
}

TEST_F(DynamicSet, AnImageWithoutAKeyIsReachableByIndexOnly) {
    // The entry still takes up a place in the count, so images added after it would be numbered as
    // usual.
    set.AddImage(Entry(""));
    EXPECT_EQ(set.Count(), 3);
    EXPECT_EQ(set.GetByKey(""), nullptr);
}

TEST_F(DynamicSet, RebuildingRaisesTheChangeEventOnlyWhenAsked) {
    int changes = 0;
    // The delegate refers to a local variable, so the set must not raise this event after the test
    // body has ended. Nothing in the fixture rebuilds the set later.
    auto handler = Base::Delegate<void()>([&] { ++changes; });
    set.OnImageSetChanged().Add(handler);
    set.RebuildDictionary();
    EXPECT_EQ(changes, 0);
    set.RebuildDictionary(true);
    EXPECT_EQ(changes, 1);
}

}  // namespace
