// The counted bonus lines' rules, the summed line, and the two kinds of
// score amount.
#include <gtest/gtest.h>

#include <vector>

#include "base/Exceptions.h"
#include "gameplay/levels/Bonus.h"
#include "gameplay/levels/FinalBonus.h"
#include "gameplay/levels/ScoreData.h"

namespace {

using namespace Vitrel::Gameplay;

// The units a line pays at each count of a sequence (points of 1).
template <typename Line, typename T, typename... Extra>
std::vector<int64_t> Paid(const std::vector<T>& counts, Extra... extra) {
    // With points of 1 the score equals the units paid. ScoreAddition is a running total, so each
    // count's pay is the total after it minus the total before: for counts 3, 3, 5 the
    // accumulating line totals 3, 3, 5 and pays 3, 0, 2.
    Line line("LINE", 1, extra...);
    std::vector<int64_t> paid;
    int64_t before = 0;
    for (T value : counts) {
        line.Count(value);
        paid.push_back(line.ScoreAddition().LongValue() - before);
        before = line.ScoreAddition().LongValue();
    }
    return paid;
}

using Units = std::vector<int64_t>;

TEST(Bonus, AccumulatingPaysTheGrowthSinceTheLastCount) {
    EXPECT_EQ(Paid<AccumulatingBonus>(std::vector<int64_t>{3, 3, 5}), (Units{3, 0, 2}));
    // A count of 0 pays nothing and starts again from 0.
    EXPECT_EQ(Paid<AccumulatingBonus>(std::vector<int64_t>{3, 0, 5}), (Units{3, 0, 5}));
}

TEST(Bonus, BoolPaysForEveryCountOfZero) {
    // The line pays when the counted value is zero, as for something that did not happen, and
    // repeats at every such count.
    EXPECT_EQ(Paid<BonusBool>(std::vector<int64_t>{0, 0, 0}), (Units{1, 1, 1}));
    EXPECT_EQ(Paid<BonusBool>(std::vector<int64_t>{1, 1, 0}), (Units{0, 0, 1}));
}

TEST(Bonus, OneTimePaysAtItsFirstCountOnly) {
    // Being counted is what pays here; the value, 0 or 5, makes no difference.
    EXPECT_EQ(Paid<OneTimeBonus>(std::vector<int64_t>{0, 0, 7}), (Units{1, 0, 0}));
    EXPECT_EQ(Paid<OneTimeBonus>(std::vector<int64_t>{5, 0}), (Units{1, 0}));
}

TEST(Bonus, TimeBallPaysEveryWholeIncrementAtEachCount) {
    // Unlike the accumulating line, the whole value is paid each time: 35 gives 3 units, not the 1
    // it grew by since 25.
    EXPECT_EQ(Paid<TimeBallBonus>(std::vector<int64_t>{25, 35, 9}, int64_t{10}), (Units{2, 3, 0}));
}

TEST(Bonus, ParTimePaysTheWholeSecondsEachLevelBeatsItsPar) {
    struct {
        float levelSeconds;
        int64_t points;
    } cases[] = {{100.2f, 190000}, {119.5f, 0}, {120.0f, 0}, {130.0f, 0}};
    for (const auto& c : cases) {
        // A new line per case, since the line remembers the total it last counted and would take
        // the next value as a continuation.
        ParTimeBonus line("TIME_BONUS", 10000, 120);
        line.Count(c.levelSeconds);
        EXPECT_EQ(line.ScoreAddition().LongValue(), c.points) << c.levelSeconds;
    }
    // Counted with the running total: the second level took 50 s.
    EXPECT_EQ(Paid<ParTimeBonus>(std::vector<float>{130.0f, 180.0f}, int64_t{120}), (Units{0, 70}));
}

TEST(BonusSumm, AddsThePointsOfItsLines) {
    AccumulatingBonus storms("SHARDSTORM_BONUS", 1000000);
    storms.Count(2);
    BonusSumm sum("TIME_BONUS");
    // Adding the same line twice counts it twice: 2 x 2000000. The name comes from the sum, not
    // from the lines added.
    sum.AddBonus(storms);
    sum.AddBonus(storms);
    EXPECT_EQ(sum.ScoreAddition().LongValue(), 4000000);
    EXPECT_EQ(sum.Name(), "TIME_BONUS");
}

TEST(ScoreData, TimesAreWholeMillisecondsAndKindsDoNotMix) {
    EXPECT_EQ(TimeScoreData(61.25f).Time, 61250);
    // 1.9 ms become 1: the fraction is cut off, not rounded.
    EXPECT_EQ(TimeScoreData(0.0019f).Time, 1);
    LevelTime level("LEVEL_1", 48.5f);
    EXPECT_EQ(level.ScoreAddition().LongValue(), 48500);

    TimeScoreData total(61.25f);
    total.Add(TimeScoreData(48.5f));
    // A bare integer is taken as milliseconds: 61250 + 48500 + 250 = 110000.
    total.Add(int64_t{250});
    EXPECT_EQ(total.LongValue(), 110000);
    ClassicScoreData points(10);
    points.Add(ClassicScoreData(5));
    EXPECT_EQ(points.LongValue(), 15);

    EXPECT_THROW(points.Add(TimeScoreData(1.0f)), Base::NotImplementedException);
    EXPECT_THROW(total.Add(ClassicScoreData(1)), Base::NotImplementedException);
    BonusSumm sum("TIME_BONUS");
    // A level time carries a time score, so a sum of points refuses it just as the point score
    // above does.
    EXPECT_THROW(sum.AddBonus(level), Base::NotImplementedException);
}

}  // namespace
