/*
 * Checks the search that decides where a directional move lands, and the helper that finds a point
 * on a rectangle's edge. Each table row places candidates in one group with a fixed searching
 * widget and names the winner by index. A candidate ahead scores its forward distance divided by
 * its squared distance, and the highest score wins. Only when nothing is ahead may the search wrap
 * to the farthest member behind. Y grows upwards, so a downward move looks for smaller y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FocusScene.h"

using namespace FocusTest;
using Engine::Vector3;

namespace {

// One other member of the group. Its own mode matters because a member with mode None is passed
// over.
struct Candidate {
    Engine::Rect rect;
    NavigationMode mode = NavigationMode::Automatic;
};

struct SearchCase {
    const char* name;
    NavigationMode mode;  // of the widget searching
    bool wrap;
    Vector3 direction;
    std::vector<Candidate> candidates;
    int expected;  // index into candidates, -1 for none
};

class FindSelectableTable : public FocusScene, public ::testing::WithParamInterface<SearchCase> {};

// The searching widget is 10 x 10 at (100, 300); its bottom edge centre, the
// start of a downward search, is (105, 300).
TEST_P(FindSelectableTable, PicksTheBestMember) {
    const SearchCase& c = GetParam();
    GameObject* groupObject = Rect("Group", rootObject->transform(), {0, 0, 800, 600});
    SelectableWidget* from = Widget("from", groupObject->transform(), {100, 300, 10, 10}, c.mode, c.wrap);
    std::vector<SelectableWidget*> members;
    // Members are created in table order, which settles ties and lets the expected index point
    // straight into this list.
    for (size_t i = 0; i < c.candidates.size(); ++i)
        members.push_back(Widget("c" + std::to_string(i), groupObject->transform(), c.candidates[i].rect,
                                 c.candidates[i].mode));
    // The group goes on once its members exist and before the scene is activated, so that the
    // search finds them as its members.
    groupObject->AddComponent<SelectionGroupHandler>();
    Activate();

    Vitrel::UI::SelectableWidgetBase* found = from->FindSelectable(c.direction);
    Vitrel::UI::SelectableWidgetBase* expected = c.expected < 0 ? nullptr : members[static_cast<size_t>(c.expected)];
    EXPECT_EQ(found, expected) << (found ? found->gameObject()->name() : "none");
}

const Vector3 kDown{0, -1, 0};
const Vector3 kRight{1, 0, 0};

// Distances run from the edge point to a candidate's centre. In the first row the centres lie 115
// and 45 below, so 1/45 beats 1/115. In the tie rows the centres lie 30 to either side and 35
// below, so the scores are equal and table order decides. In the last row the centre is at y 305,
// 5 above the start at 300, so it does not count as ahead. For the vertical wrap the centres are
// at 345 and 385, and the farther one wins.
INSTANTIATE_TEST_SUITE_P(
    Search, FindSelectableTable,
    ::testing::Values(
        SearchCase{"NearerOfTwoStraightAhead", NavigationMode::Automatic, false, kDown,
                   {{{100, 180, 10, 10}}, {{100, 250, 10, 10}}}, 1},
        // In line 200 below: 195 / 195^2; off to the side: 35 / (30^2 + 35^2) is higher.
        SearchCase{"NearOffsideBeatsFarInLine", NavigationMode::Automatic, false, kDown,
                   {{{100, 100, 10, 10}}, {{130, 260, 10, 10}}}, 1},
        SearchCase{"LongerDirectionsAreNormalised", NavigationMode::Automatic, false, Vector3{0, -50, 0},
                   {{{100, 100, 10, 10}}, {{130, 260, 10, 10}}}, 1},
        SearchCase{"TieKeepsTheFirst", NavigationMode::Automatic, false, kDown,
                   {{{70, 260, 10, 10}}, {{130, 260, 10, 10}}}, 0},
        SearchCase{"TieKeepsTheFirstEitherOrder", NavigationMode::Automatic, false, kDown,
                   {{{130, 260, 10, 10}}, {{70, 260, 10, 10}}}, 0},
        SearchCase{"NoneModeMembersArePassedOver", NavigationMode::Automatic, false, kDown,
                   {{{100, 260, 10, 10}, NavigationMode::None}, {{100, 200, 10, 10}}}, 1},
        SearchCase{"NothingAheadWithoutWrap", NavigationMode::Vertical, false, kDown,
                   {{{100, 340, 10, 10}}, {{100, 380, 10, 10}}}, -1},
        SearchCase{"VerticalWrapReachesTheFarthestBehind", NavigationMode::Vertical, true, kDown,
                   {{{100, 340, 10, 10}}, {{100, 380, 10, 10}}}, 1},
        SearchCase{"HorizontalWrapsToo", NavigationMode::Horizontal, true, kRight,
                   {{{20, 300, 10, 10}}, {{60, 300, 10, 10}}}, 0},
        SearchCase{"AutomaticNeverWraps", NavigationMode::Automatic, true, kDown,
                   {{{100, 340, 10, 10}}, {{100, 380, 10, 10}}}, -1},
        SearchCase{"ExplicitNeverWraps", NavigationMode::Explicit, true, kDown,
                   {{{100, 340, 10, 10}}, {{100, 380, 10, 10}}}, -1},
        SearchCase{"ForwardBeatsWrap", NavigationMode::Vertical, true, kDown,
                   {{{100, 380, 10, 10}}, {{100, 200, 10, 10}}}, 1},
        SearchCase{"SideBySideIsNotAhead", NavigationMode::Automatic, false, kDown,
                   {{{200, 300, 10, 10}}}, -1}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

using EdgeScene = FocusScene;

TEST_F(EdgeScene, GetPointOnRectEdgeScalesTheLargerComponentToTheEdge) {
    using Vitrel::UI::SelectableWidgetBase;
    auto* rect = UITest::Rt(Rect("r", root(), {0, 0, 10, 20}));
    // The larger component is already 1, so y reaches the top edge at 20, and x is 5 + 0.5 * 5 =
    // 7.5.
    EXPECT_EQ(SelectableWidgetBase::GetPointOnRectEdge(rect, {0.5f, 1}), Vector3(7.5f, 20, 0));
    // Dividing by 4 gives (-1, 0.5): x lands on the left edge at 0 and y is 10 + 0.5 * 10 = 15.
    EXPECT_EQ(SelectableWidgetBase::GetPointOnRectEdge(rect, {-4, 2}), Vector3(0, 15, 0));
    // A zero direction has nothing to scale by and gives the centre; a missing rectangle gives the
    // zero vector.
    EXPECT_EQ(SelectableWidgetBase::GetPointOnRectEdge(rect, {0, 0}), Vector3(5, 10, 0));
    EXPECT_EQ(SelectableWidgetBase::GetPointOnRectEdge(nullptr, {1, 0}), Vector3::zero());
}

}  // namespace
