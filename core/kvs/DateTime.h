#pragma once
// The save store's date-time: 100-nanosecond ticks since 0001-01-01 00:00:00
// and a kind saying whether the ticks are UTC, local time or unspecified.
// It is a plain tick count so that it converts one to one to and from any
// other tick-based date-time of the program.
#include <cstdint>

namespace Corvane::Core::KVS {

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    // Ticks of 1970-01-01 00:00:00 UTC.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // Ticks of 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks_, DateTimeKind kind_) : ticks(ticks_), kind(kind_) {}

    static constexpr DateTime FromUtcTicks(int64_t t) { return DateTime(t, DateTimeKind::Utc); }
    static constexpr DateTime FromUnixSeconds(int64_t seconds, int64_t nanoseconds = 0) {
        return DateTime(UnixEpochTicks + seconds * TicksPerSecond + nanoseconds / 100, DateTimeKind::Utc);
    }

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }

    // Local times are shifted by the machine's offset at that instant; UTC
    // and unspecified values keep their ticks and are marked UTC.
    DateTime ToUniversalTime() const;

    // Equal instants: the kind is not compared.
    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
};

}  // namespace Corvane::Core::KVS
