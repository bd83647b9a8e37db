#include <stdexcept>
#include <vector>

#include "GridTestScene.h"

namespace GridTest {
namespace {

using Dir = AScrollGridBase::Direction;
using Wrap = AScrollGridBase::WrapAround;
using Pref = AScrollGridBase::ColumnPreference;
using Profile = AScrollGridBase::ColumnProfile;
constexpr int kNone = AScrollGridBase::INVALID_INDEX;

class Navigation : public GridScene {
protected:
    // Three columns; `spans` gives each item's column span.
    void Build(const std::vector<int>& spans, bool looping = false) {
        if (looping)
            MakeView<LoopingScrollRect>({0, 0, 300, 200});
        else
            MakeView({0, 0, 300, 200});
        grid->m_columnProfiles = {Profile{0, {Pref(1, false), Pref(1, false), Pref(1, false)}}};
        for (int span : spans) provider.templates.push_back(MakeTemplate("T", 50, 50, span));
        Start();
    }
};

struct Case {
    int from;
    Dir direction;
    Wrap wrap;
    int expected;
};

// Cells:   row 0: 0 1 2
//          row 1: 3 3 4     (item 3 spans two columns)
//          row 2: 5 6 .
TEST_F(Navigation, StepsOverCellsAndEdgesByWrapMode) {
    Build({1, 1, 1, 2, 1, 1, 1});
    const Case cases[] = {
        {2, Dir::Right, Wrap::None, kNone},                 // edge without wrap
        {2, Dir::Right, Wrap::SameRowOrColumn, 0},          // same row, first column
        {2, Dir::Right, Wrap::IncrementDecrement, 3},       // first object of the next row
        {6, Dir::Right, Wrap::IncrementDecrement, kNone},   // past the empty cell and the last row
        {3, Dir::Right, Wrap::None, 4},                     // not onto its own second cell
        {4, Dir::Left, Wrap::None, 3},
        {1, Dir::Down, Wrap::None, 3},
        {3, Dir::Down, Wrap::None, 5},
        {0, Dir::Up, Wrap::None, kNone},
        {0, Dir::Up, Wrap::SameRowOrColumn, 5},
        {0, Dir::Left, Wrap::IncrementDecrement, kNone},    // before the first row
        {5, Dir::Left, Wrap::IncrementDecrement, 4},
        {2, Dir::Down, Wrap::SameRowOrColumn, 4},
        {6, Dir::Down, Wrap::SameRowOrColumn, 1},           // wraps over row 0's column 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid->FindNextObjIndex(c.from, c.direction, c.wrap), c.expected)
            << c.from << " dir " << static_cast<int>(c.direction) << " wrap " << static_cast<int>(c.wrap);
    EXPECT_EQ(grid->FindIndexOnRight(2, false), kNone);
    EXPECT_EQ(grid->FindIndexOnRight(2, true), 0);
    EXPECT_EQ(grid->FindIndexOnUp(5, false), 3);
    EXPECT_EQ(grid->FindIndexOnLeft(0, true), 2);
    EXPECT_THROW(grid->FindNextObjIndex(0, Dir::None, Wrap::None), std::logic_error);
}

TEST_F(Navigation, ASingleRowHasNowhereToGoAlongTheRows) {
    Build({1, 1, 1});
    EXPECT_EQ(grid->FindIndexOnDown(1, false), kNone);
    // With wrap the search comes back to its own cell.
    const auto [index, cell] = grid->FindNextIndex({1, 0}, Dir::Down, Wrap::SameRowOrColumn);
    EXPECT_EQ(index, kNone);
    EXPECT_EQ(cell, (Corvane::UI::GridCell{1, 0}));
}

TEST_F(Navigation, InfiniteScrollingWrapsOverOnePassOfTheRows) {
    Build({1, 1, 1, 1, 1, 1}, true);
    ASSERT_EQ(grid->TrueRowCount(), 2);
    ASSERT_GT(grid->NumRows(), 2);  // the repeated passes
    EXPECT_EQ(grid->FindIndexOnDown(4, false), 1);
    EXPECT_EQ(grid->FindIndexOnUp(0, false), 3);
    // Increment past the last item comes round to the first.
    EXPECT_EQ(grid->FindNextObjIndex(5, Dir::Right, Wrap::IncrementDecrement), 0);
}

}  // namespace
}  // namespace GridTest
