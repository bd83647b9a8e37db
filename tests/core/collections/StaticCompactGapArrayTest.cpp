/*
 * Exercises a table that stores values under sparse int indexes as runs of consecutive indexes,
 * and a sorter that asks several comparers in turn. Table contents arrive through a populator
 * scope and take effect on Dispose, after which the tests read them back as spans, by TryGetValue
 * and by operator[]. The sorter is checked directly and then as the comparer of an insertion sort.
 */
#include "core/collections/StaticCompactGapArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "core/collections/CompositeSorter.h"
#include "core/collections/ListUtils.h"

using namespace Corvane::Core;

namespace {

using Table = StaticCompactGapArray<char>;

// Dispose publishes the items; without it the table would keep its old contents. Callers pass
// indexes in ascending order, and the expected spans follow that order.
void Fill(Table& table, const std::vector<std::pair<int, char>>& items) {
    auto populator = table.GetPopulatorScope();
    for (auto [index, value] : items) populator.AddItem(index, value);
    populator.Dispose();
}

struct LookupCase {
    int index;
    bool found;
    char value;
};

TEST(StaticCompactGapArray, RunsAndLookups) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, char>> items;
        std::vector<StaticCompactArraySpan> spans;
        std::vector<LookupCase> lookups;
    };
    // A span reads as first index, run length and position of the run's first value. In "two
    // runs", index 11 falls in {10, 2, 3}, so its value sits at 3 + (11 - 10) = 4, which is 'e'.
    const Case cases[] = {
        {"two runs",
         {{5, 'a'}, {6, 'b'}, {7, 'c'}, {10, 'd'}, {11, 'e'}},
         {{5, 3, 0}, {10, 2, 3}},
         {{6, true, 'b'}, {11, true, 'e'}, {5, true, 'a'}, {10, true, 'd'}, {4, false, 0}, {8, false, 0},
          {12, false, 0}, {0, false, 0}}},
        {"one run from zero", {{0, 'x'}, {1, 'y'}, {2, 'z'}}, {{0, 3, 0}}, {{0, true, 'x'}, {2, true, 'z'}, {3, false, 0}}},
        {"single values", {{1, 'p'}, {3, 'q'}, {9, 'r'}}, {{1, 1, 0}, {3, 1, 1}, {9, 1, 2}},
         {{1, true, 'p'}, {3, true, 'q'}, {9, true, 'r'}, {2, false, 0}, {-1, false, 0}}},
        {"no values", {}, {}, {{0, false, 0}, {7, false, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table table;
        Fill(table, c.items);
        EXPECT_EQ(table.Spans(), c.spans);
        for (const auto& lookup : c.lookups) {
            SCOPED_TRACE(lookup.index);
            // A miss must overwrite the out value with 0, so it starts as a character that no case
            // expects.
            char value = '?';
            EXPECT_EQ(table.TryGetValue(lookup.index, value), lookup.found);
            EXPECT_EQ(value, lookup.value);
            if (lookup.found) {
                EXPECT_EQ(table[lookup.index], lookup.value);
            } else {
                EXPECT_THROW(table[lookup.index], Base::IndexOutOfRangeException);
            }
        }
    }
}

TEST(StaticCompactGapArray, PopulatorReplacesOnlyWhenDisposed) {
    Table table;
    char value = 0;
    EXPECT_FALSE(table.TryGetValue(0, value));

    Fill(table, {{1, 'a'}});
    {
        // This scope ends without Dispose, so its item is dropped and the earlier 'a' stays.
        auto abandoned = table.GetPopulatorScope();
        abandoned.AddItem(2, 'b');
    }
    EXPECT_EQ(table[1], 'a');
    EXPECT_FALSE(table.TryGetValue(2, value));

    // A second fill replaces the contents rather than merging: index 1 is gone afterwards.
    Fill(table, {{2, 'b'}});
    EXPECT_FALSE(table.TryGetValue(1, value));
    EXPECT_EQ(table[2], 'b');
}

struct Entry {
    std::string name;
    int score;
};

struct ByScoreDescending : IComparer<Entry> {
    // Swapped operands put the higher score first: 1 against 5 gives 4, so the entry with 5 goes
    // ahead.
    int Compare(const Entry& x, const Entry& y) const override { return y.score - x.score; }
};
struct ByName : IComparer<Entry> {
    int Compare(const Entry& x, const Entry& y) const override { return x.name.compare(y.name); }
};

TEST(CompositeSorter, FirstDifferingComparerDecides) {
    CompositeSorter<Entry> sorter({std::make_shared<ByScoreDescending>(), std::make_shared<ByName>()});
    // Score outranks name here: by name alone "a" would come first.
    EXPECT_GT(sorter.Compare({"a", 1}, {"b", 5}), 0);
    EXPECT_LT(sorter.Compare({"a", 5}, {"b", 5}), 0);
    EXPECT_EQ(sorter.Compare({"a", 5}, {"a", 5}), 0);

    // With no comparers every pair ties.
    CompositeSorter<Entry> none({});
    EXPECT_EQ(none.Compare({"a", 1}, {"b", 2}), 0);

    std::vector<Entry> entries{{"c", 2}, {"b", 7}, {"a", 2}};
    // "b" leads on score; "c" and "a" tie at 2, so the name comparer orders them.
    ListUtils::InsertionSort(entries, sorter);
    EXPECT_EQ(entries[0].name, "b");
    EXPECT_EQ(entries[1].name, "a");
    EXPECT_EQ(entries[2].name, "c");
}

}  // namespace
