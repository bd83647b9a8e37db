#pragma once
// A calendar date and time of day in 100-nanosecond ticks since
// 0001-01-01 00:00:00, tagged with the zone it was read in (its Kind).
// Comparison and subtraction look at ticks only, whatever the kinds.
//
//   Base::DateTime(2024, 3, 5, 17, 4, 9, 120).ToString("yyyy-MM-dd HH:mm:ss.fff")
//       -> "2024-03-05 17:04:09.120"
//
// Formatting uses the invariant culture unless a DateTimeNames table is
// given; localisation passes its own month, day and AM/PM names.
#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace Base {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// The culture-dependent words and separators of the pattern formatter.
struct DateTimeNames {
    std::array<std::string, 12> MonthNames;  // January first
    std::array<std::string, 12> AbbreviatedMonthNames;
    std::array<std::string, 7> DayNames;  // Sunday first
    std::array<std::string, 7> AbbreviatedDayNames;
    std::string AMDesignator;
    std::string PMDesignator;
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";

    static const DateTimeNames& Invariant();
};

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t FileTimeEpochTicks = 504'911'232'000'000'000;  // 1601-01-01

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01 00:00:00 UTC

    constexpr DateTime() = default;
    // Out-of-range arguments throw ArgumentOutOfRangeException.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();     // local
    static DateTime UtcNow();
    static DateTime Today();   // local, midnight
    // Pins UtcNow (and so Now and Today) to `utc` for the whole process, so
    // that tests can step the clock a second at a time; ClearUtcNowOverride
    // goes back to the system clock. Any thread may read the pinned time.
    static void SetUtcNowOverride(DateTime utc);
    static void ClearUtcNowOverride();
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_ticks, kind); }

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Base::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    // Results outside MinValue..MaxValue throw ArgumentOutOfRangeException.
    // The floating-point forms round to the nearest millisecond.
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime Subtract(TimeSpan span) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    DateTime AddMilliseconds(double value) const { return AddScaled(value, 1); }
    DateTime AddSeconds(double value) const { return AddScaled(value, 1000); }
    DateTime AddMinutes(double value) const { return AddScaled(value, 60'000); }
    DateTime AddHours(double value) const { return AddScaled(value, 3'600'000); }
    DateTime AddDays(double value) const { return AddScaled(value, 86'400'000); }
    DateTime AddMonths(int months) const;  // the day is clamped to the new month's length
    DateTime AddYears(int years) const;

    // Zone conversions through the process's local time zone. Unspecified
    // counts as local for ToUniversalTime and as UTC for ToLocalTime; results
    // are clamped to the representable range.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // The offset this value is shown with by "z" and "K": zero for UTC, the
    // local zone's offset at that moment otherwise.
    TimeSpan UtcOffset() const;

    // Unix time, floored; a local value is converted to UTC first and an
    // unspecified one is taken as UTC. The From* forms give UTC values.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    // Windows file time: ticks since 1601-01-01 UTC.
    int64_t ToFileTimeUtc() const;
    static DateTime FromFileTimeUtc(int64_t fileTime);

    // Default form "MM/dd/yyyy HH:mm:ss". `format` is a standard form
    // ("d", "D", "f", "F", "g", "G", "M", "o", "r", "s", "t", "T", "u", "U",
    // "Y") or a custom pattern ("dd/MM/yyyy HH:mm", "MMMM dd, yyyy H:mm:ss zzz").
    // A bad pattern throws FormatException.
    std::string ToString() const;
    std::string ToString(std::string_view format, const DateTimeNames& names = DateTimeNames::Invariant()) const;

    // ISO 8601 forms, including the round-trip form "o": "yyyy-MM-dd",
    // "yyyy-MM-ddTHH:mm[:ss[.fffffff]]" (a space may stand for the 'T'), with
    // an optional "Z" (UTC result) or "+hh:mm" offset (converted to a local
    // result); without either the kind is Unspecified. The invariant
    // "MM/dd/yyyy[ HH:mm[:ss]]" is read too. Anything else throws
    // FormatException (Parse) or returns false (TryParse).
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);

    friend bool operator==(DateTime a, DateTime b) { return a.m_ticks == b.m_ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.m_ticks <=> b.m_ticks; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

private:
    struct Unchecked {};
    constexpr DateTime(int64_t ticks, DateTimeKind kind, Unchecked) : m_ticks(ticks), m_kind(kind) {}
    DateTime AddScaled(double value, int millisecondsPerUnit) const;

    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::MaxValue{MaxTicks, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::UnixEpoch{UnixEpochTicks, DateTimeKind::Utc, Unchecked{}};

}  // namespace Base
