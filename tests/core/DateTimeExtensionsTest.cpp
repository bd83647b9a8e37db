#include "core/DateTimeExtensions.h"

#include <gtest/gtest.h>

#include "core/OfflineTimeModel.h"

namespace Corvane::Core {
namespace {

using Base::DateTime;
using Base::DateTimeKind;

TEST(DateTimeExtensions, EpochSecondsBothWays) {
    const struct {
        DateTime date;
        int64_t seconds;
    } cases[] = {
        {DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc), 1},
        {DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc), 86400},
        {DateTime(2026, 12, 27, 20, 0, 0, DateTimeKind::Utc), 1798401600},
        {DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc), -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtensions::ToEpochTimestamp(c.date), c.seconds);
        const DateTime back = DateTimeExtensions::ToDateTime(c.seconds);
        EXPECT_EQ(back.Ticks(), c.date.Ticks());
        EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    }
    // Fractions are cut towards zero; the kind is not looked at.
    EXPECT_EQ(DateTimeExtensions::ToEpochTimestamp(DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Local).AddSeconds(0.9)), 1);
    EXPECT_EQ(DateTimeExtensions::ToEpochTimestamp(DateTime(1970, 1, 1, DateTimeKind::Utc).AddSeconds(-0.5)), 0);
}

TEST(OfflineTimeModel, CountsDownToItsFinishTime) {
    const int64_t now = DateTimeExtensions::ToEpochTimestamp(DateTime::UtcNow());
    OfflineTimeModel past = now - 10;
    EXPECT_EQ(past.RemainingSeconds(), 0);
    EXPECT_TRUE(past.IsComplete());

    OfflineTimeModel future = now + 3600;
    EXPECT_GE(future.RemainingSeconds(), 3598);
    EXPECT_LE(future.RemainingSeconds(), 3600);
    EXPECT_FALSE(future.IsComplete());

    EXPECT_EQ(past.CompareTo(future), -1);
    EXPECT_EQ(future.CompareTo(static_cast<const ITimeModel&>(past)), 1);
    EXPECT_EQ(future.CompareTo(OfflineTimeModel(now + 3600)), 0);
}

}  // namespace
}  // namespace Corvane::Core
