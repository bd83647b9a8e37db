/*
 * Converts by tick arithmetic against the epoch, dividing or multiplying by TicksPerSecond.
 */
#include "core/DateTimeExtensions.h"

namespace Corvane::Core {

int64_t DateTimeExtensions::ToEpochTimestamp(Base::DateTime dateTime) {
    // Half a second before the epoch gives 0, not -1.
    return (dateTime.Ticks() - EpochTimeStamp.Ticks()) / Base::TimeSpan::TicksPerSecond;
}

Base::DateTime DateTimeExtensions::ToDateTime(int64_t seconds) {
    return Base::DateTime(EpochTimeStamp.Ticks() + seconds * Base::TimeSpan::TicksPerSecond, Base::DateTimeKind::Utc);
}

}  // namespace Corvane::Core
