#include "core/kvs/DateTime.h"

#include <ctime>

namespace Corvane::Core::KVS {

DateTime DateTime::ToUniversalTime() const {
    if (kind != DateTimeKind::Local) return DateTime(ticks, DateTimeKind::Utc);
    // Read the local wall-clock fields as if they were UTC, then let mktime
    // find the instant those fields name in the local zone.
    const int64_t wallSeconds = ticks / TicksPerSecond - UnixEpochTicks / TicksPerSecond;
    const int64_t fraction = ticks % TicksPerSecond;
    const std::time_t wall = static_cast<std::time_t>(wallSeconds);
    std::tm fields{};
    if (!gmtime_r(&wall, &fields)) return DateTime(ticks, DateTimeKind::Utc);
    fields.tm_isdst = -1;
    const std::time_t instant = std::mktime(&fields);
    if (instant == static_cast<std::time_t>(-1)) return DateTime(ticks, DateTimeKind::Utc);
    const int64_t utc = UnixEpochTicks + static_cast<int64_t>(instant) * TicksPerSecond + fraction;
    if (utc < 0 || utc > MaxTicks) return DateTime(ticks, DateTimeKind::Utc);
    return DateTime(utc, DateTimeKind::Utc);
}

}  // namespace Corvane::Core::KVS
