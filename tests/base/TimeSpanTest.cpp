#include "base/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Exceptions.h"

namespace {

using Base::TimeSpan;

TEST(TimeSpan, FactoriesAndComponents) {
    const TimeSpan span(1, 2, 3, 4, 5);  // 1 d 02:03:04.005
    EXPECT_EQ(937'840'050'000, span.Ticks());
    EXPECT_EQ(1, span.Days());
    EXPECT_EQ(2, span.Hours());
    EXPECT_EQ(3, span.Minutes());
    EXPECT_EQ(4, span.Seconds());
    EXPECT_EQ(5, span.Milliseconds());
    EXPECT_DOUBLE_EQ(93'784.005, span.TotalSeconds());
    EXPECT_DOUBLE_EQ(1.5, TimeSpan::FromHours(36).TotalDays());

    const TimeSpan negative = -TimeSpan(0, 1, 30);
    EXPECT_EQ(-1, negative.Minutes());
    EXPECT_EQ(-30, negative.Seconds());
    EXPECT_EQ(TimeSpan(0, 1, 30), negative.Duration());
}

TEST(TimeSpan, FloatingFactoriesRoundToMilliseconds) {
    struct Case {
        TimeSpan actual;
        int64_t ticks;
    };
    const Case cases[] = {
        {TimeSpan::FromSeconds(1.5), 15'000'000},
        {TimeSpan::FromSeconds(0.0004), 0},
        {TimeSpan::FromSeconds(0.0005), 10'000},
        {TimeSpan::FromSeconds(-0.0005), -10'000},
        {TimeSpan::FromMilliseconds(2.4), 20'000},
        {TimeSpan::FromMinutes(1.25), 750'000'000},
        {TimeSpan::FromDays(-1), -TimeSpan::TicksPerDay},
        {TimeSpan::FromTicks(7), 7},
    };
    for (const Case& c : cases) EXPECT_EQ(c.ticks, c.actual.Ticks());
}

TEST(TimeSpan, OutOfRangeThrows) {
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), Base::ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), Base::OverflowException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), Base::OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), Base::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), Base::OverflowException);
    EXPECT_THROW(-TimeSpan::MinValue, Base::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), Base::OverflowException);
    EXPECT_THROW(TimeSpan(2'000'000'000, 0, 0, 0, 0), Base::ArgumentOutOfRangeException);
    EXPECT_EQ(TimeSpan(-1), TimeSpan::Zero - TimeSpan(1));
}

TEST(TimeSpan, Formatting) {
    struct Case {
        TimeSpan span;
        const char* format;
        const char* expected;
    };
    const TimeSpan full(1, 2, 3, 4, 56);
    const Case cases[] = {
        {TimeSpan::Zero, "", "00:00:00"},
        {TimeSpan(0, 1, 30), "c", "00:01:30"},
        {full, "c", "1.02:03:04.0560000"},
        {-full, "c", "-1.02:03:04.0560000"},
        {TimeSpan(1), "c", "00:00:00.0000001"},
        {TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
        {full, "g", "1:2:03:04.056"},
        {TimeSpan(0, 1, 30), "g", "0:01:30"},
        {full, "G", "1:02:03:04.0560000"},
        {TimeSpan(0, 5, 7), "mm\\:ss", "05:07"},
        {full, "hh\\:mm\\:ss", "02:03:04"},
        {full, "hh':'mm':'ss'.'fff", "02:03:04.056"},
        {-full, "d\\.hh\\:mm", "1.02:03"},
        {full, "dddd", "0001"},
        {full, "%m", "3"},
        {full, "s\\.FFF", "4.056"},
        {TimeSpan(0, 0, 4), "s\\.FFF", "4."},
        {full, "ff", "05"},
        {full, "\"total \"d", "total 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.span.ToString(c.format)) << c.format;
    EXPECT_EQ("00:01:30", TimeSpan(0, 1, 30).ToString());
}

TEST(TimeSpan, BadPatternsThrow) {
    for (const char* format : {"x", "mm:ss", "hhh", "ffffffff", "'open", "\\", "%", "%%", "%'"}) {
        EXPECT_THROW(TimeSpan(0, 1, 2).ToString(format), Base::FormatException) << format;
    }
}

}  // namespace
