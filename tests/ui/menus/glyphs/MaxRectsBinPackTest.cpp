// The rectangle packer of the keyboard glyph atlas, each placement rule on
// a list whose placements tell the rules apart, and every rule on a longer
// list where nothing may overlap or leave the bin.
#include <gtest/gtest.h>

#include <vector>

#include "ui/menus/glyphs/MaxRectsBinPack.h"

namespace {

using Vitrel::UI::MaxRectsBinPack;
using Rule = MaxRectsBinPack::FreeRectChoiceHeuristic;
using Rect = MaxRectsBinPack::Rect;

constexpr Rule kRules[] = {Rule::RectBestShortSideFit, Rule::RectBestLongSideFit, Rule::RectBestAreaFit,
                           Rule::RectBottomLeftRule, Rule::RectContactPointRule};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(MaxRectsBinPack, EachRulePlacesTheFixedListWhereItsScoreIsBest) {
    // In a 10 x 10 bin a 6 x 4 goes to the corner and leaves a 10 x 6 strip
    // above and a 4 x 10 strip beside it. A 3 x 3 fits best beside it, except
    // for the contact rule, where above (touching the bin's edge and the
    // first box) comes first on a tie. A 2 x 6 then leaves no spare height
    // in the strip above (best short side) but the least area, long side and
    // height beside.
    struct Case {
        Rule rule;
        std::vector<Rect> placed;
    };
    const Case cases[] = {
        {Rule::RectBestShortSideFit, {{0, 0, 6, 4}, {6, 0, 3, 3}, {0, 4, 2, 6}}},
        {Rule::RectBestLongSideFit, {{0, 0, 6, 4}, {6, 0, 3, 3}, {6, 3, 2, 6}}},
        {Rule::RectBestAreaFit, {{0, 0, 6, 4}, {6, 0, 3, 3}, {6, 3, 2, 6}}},
        {Rule::RectBottomLeftRule, {{0, 0, 6, 4}, {6, 0, 3, 3}, {6, 3, 2, 6}}},
        {Rule::RectContactPointRule, {{0, 0, 6, 4}, {0, 4, 3, 3}, {3, 4, 2, 6}}},
    };
    for (const Case& c : cases) {
        MaxRectsBinPack packer(10, 10, false);
        std::vector<Rect> placed;
        for (auto [w, h] : {std::pair{6, 4}, {3, 3}, {2, 6}}) placed.push_back(packer.Insert(w, h, c.rule));
        EXPECT_EQ(placed, c.placed) << "rule " << static_cast<int>(c.rule);
        EXPECT_EQ(packer.UsedRectangles(), c.placed);
        EXPECT_FLOAT_EQ(packer.Occupancy(), 0.45f) << "rule " << static_cast<int>(c.rule);
    }
}

TEST(MaxRectsBinPack, ARectangleThatFitsNowhereComesBackWithHeightZero) {
    for (Rule rule : kRules) {
        MaxRectsBinPack packer(8, 8, false);
        ASSERT_EQ(packer.Insert(8, 5, rule), (Rect{0, 0, 8, 5}));
        const auto freeBefore = packer.FreeRectangles();
        EXPECT_EQ(packer.Insert(4, 4, rule).height, 0) << "only 3 rows are left";
        EXPECT_EQ(packer.Insert(9, 1, rule).height, 0) << "wider than the bin";
        EXPECT_EQ(packer.Insert(0, 2, rule).height, 0) << "empty size";
        EXPECT_EQ(packer.Insert(-2, 2, rule).height, 0) << "negative size";
        EXPECT_EQ(packer.FreeRectangles(), freeBefore) << "a failed insert changes nothing";
        EXPECT_EQ(packer.UsedRectangles().size(), 1u);
        EXPECT_EQ(packer.Insert(8, 3, rule), (Rect{0, 5, 8, 3})) << "the rest still fills exactly";
        EXPECT_FLOAT_EQ(packer.Occupancy(), 1.0f);
        EXPECT_TRUE(packer.FreeRectangles().empty());
    }
}

TEST(MaxRectsBinPack, RotationTurnsARectangleThatOnlyFitsTurned) {
    MaxRectsBinPack turned(6, 4, true);
    EXPECT_EQ(turned.Insert(4, 6, Rule::RectBestShortSideFit), (Rect{0, 0, 6, 4}));
    MaxRectsBinPack upright(6, 4, false);
    EXPECT_EQ(upright.Insert(4, 6, Rule::RectBestShortSideFit).height, 0);
}

TEST(MaxRectsBinPack, KeyCapSizedListsNeverOverlapOrLeaveTheAtlas) {
    // Key caps of an atlas: narrow, wide and in between, more than fit.
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 40; ++i) sizes.push_back({5 + (i * 7) % 23, 9 + (i * 3) % 5});
    for (Rule rule : kRules) {
        MaxRectsBinPack packer(64, 64, false);
        long long area = 0;
        int failed = 0;
        for (auto [w, h] : sizes) {
            const Rect r = packer.Insert(w, h, rule);
            if (r.height == 0) {
                ++failed;
                continue;
            }
            EXPECT_EQ(r.width, w);
            EXPECT_EQ(r.height, h);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 64 && r.y + r.height <= 64);
            area += static_cast<long long>(w) * h;
        }
        const auto& used = packer.UsedRectangles();
        for (size_t i = 0; i < used.size(); ++i)
            for (size_t j = i + 1; j < used.size(); ++j)
                ASSERT_FALSE(Overlap(used[i], used[j])) << "rule " << static_cast<int>(rule);
        for (const Rect& free : packer.FreeRectangles())
            for (const Rect& u : used) ASSERT_FALSE(Overlap(free, u)) << "free space over a placed box";
        EXPECT_GT(failed, 0) << "the list is more than the atlas holds";
        EXPECT_FLOAT_EQ(packer.Occupancy(), static_cast<float>(area) / (64.0f * 64.0f));
        EXPECT_GT(packer.Occupancy(), 0.7f) << "rule " << static_cast<int>(rule);
    }
}

TEST(MaxRectsBinPack, InitEmptiesTheBin) {
    MaxRectsBinPack packer(16, 16, false);
    packer.Insert(16, 16, Rule::RectBottomLeftRule);
    packer.Init(32, 8, false);
    EXPECT_TRUE(packer.UsedRectangles().empty());
    EXPECT_EQ(packer.FreeRectangles(), (std::vector<Rect>{{0, 0, 32, 8}}));
    EXPECT_EQ(packer.BinWidth(), 32);
    EXPECT_FLOAT_EQ(packer.Occupancy(), 0.0f);
    EXPECT_FLOAT_EQ(MaxRectsBinPack(0, 0, false).Occupancy(), 0.0f) << "no division by an empty bin";
}

}  // namespace
