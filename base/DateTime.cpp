/*
 * Converts calendar dates, clock times, Unix times and file times to one count of 100-nanosecond
 * ticks and back, and does date arithmetic and zone conversion on that count. Calendar fields pass
 * through a day number relative to 1970, which is shifted to start at 0001-01-01 and scaled to
 * ticks. Public entry points check their ranges first and then build the result through the
 * unchecked constructor. The local zone comes from the C library, and the current time from the
 * system clock unless a pinned value is set.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "base/Exceptions.h"

namespace Base {
namespace {

constexpr int64_t kDaysTo1970 = 719'162;
// The whole range in milliseconds, 315,537,897,600,000. AddScaled stays below it, so its product
// with the ticks per millisecond fits in 64 bits.
constexpr int64_t kMaxMillis = (DateTime::MaxTicks + 1) / TimeSpan::TicksPerMillisecond;
const char* const kUnrepresentable = "The added or subtracted value results in an un-representable DateTime.";

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from 1 March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year from 1 March. For 1970-01-01 the shifted year is 1969, so era is 4, yoe 369
    // and doy 306; doe becomes 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    // Division truncates towards zero, so a negative day is moved down first to land in the era
    // that contains it.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365, or the last day of a leap cycle would spill
    // into the next year. Day 146096 of an era becomes 145999 and gives year 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0. For doy 306 this is 10, which gives day 1 and, through 10 -
    // 9, January; the year then moves up by one again.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970); }

int64_t DateToTicks(int year, int month, int day) {
    // The day is tested last because DaysInMonth throws its own errors for a bad year or month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    // 0001-01-01 is day -719162 from 1970, so the sum is 0 and the date has zero ticks.
    return (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970) *
           TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks; }

// Rounds towards negative infinity where plain division rounds towards zero: -1 by 12 gives -1,
// not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The local zone's offset from UTC, in ticks, at a UTC instant.
int64_t LocalOffsetAtUtc(int64_t utcTicks) {
    const int64_t utcSeconds = FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // Reads the local fields back as if they were UTC; the difference from the real UTC seconds is
    // the offset, daylight saving included. tm_year counts from 1900 and tm_mon from 0.
    const int64_t localSeconds =
        DaysFromCivil(int64_t{local.tm_year} + 1900, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday)) * 86400 +
        local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return (localSeconds - utcSeconds) * TimeSpan::TicksPerSecond;
}

// The offset for a local wall-clock time: guess with the offset at the same
// ticks read as UTC, then correct once (enough across a DST change).
int64_t LocalOffsetAtLocal(int64_t localTicks) {
    const int64_t guess = LocalOffsetAtUtc(localTicks);
    // If the clock goes from UTC-5 to UTC-4 at 07:00 UTC, local 03:30 first guesses -5 hours, is
    // looked up again at 08:30 UTC and gets -4 hours.
    const int64_t offset = LocalOffsetAtUtc(localTicks - guess);
    return offset;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
    // The delegated constructor has already checked the other fields, and 999 ms on top of
    // 23:59:59 still stays within MaxTicks.
    m_ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

namespace {
// Ticks of the pinned UTC time; -1 while the system clock is used.
std::atomic<int64_t> s_pinnedUtcTicks{-1};
}  // namespace

void DateTime::SetUtcNowOverride(DateTime utc) { s_pinnedUtcTicks.store(utc.m_ticks, std::memory_order_release); }
void DateTime::ClearUtcNowOverride() { s_pinnedUtcTicks.store(-1, std::memory_order_release); }

DateTime DateTime::UtcNow() {
    // A valid tick count is not negative, so -1 cannot be mistaken for a pinned time. The value is
    // loaded once, so a concurrent clear cannot change it between test and use.
    if (const int64_t pinned = s_pinnedUtcTicks.load(std::memory_order_acquire); pinned >= 0)
        return DateTime(pinned, DateTimeKind::Utc, Unchecked{});
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
    return DateTime(Clamp(UnixEpochTicks + ticks), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilOf(m_ticks).year; }
int DateTime::Month() const { return CivilOf(m_ticks).month; }
int DateTime::Day() const { return CivilOf(m_ticks).day; }

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(m_ticks);
    // Whole days since 1 January, plus one: 1 March 2024 is 60 days on and gives 61.
    return static_cast<int>((m_ticks - DateToTicks(c.year, 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Base::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind, Unchecked{}); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against the room left on either side instead of adding first, so the test itself
    // cannot overflow.
    if (ticks > MaxTicks - m_ticks || ticks < -m_ticks) throw ArgumentOutOfRangeException(kUnrepresentable);
    return DateTime(m_ticks + ticks, m_kind, Unchecked{});
}

DateTime DateTime::Subtract(TimeSpan span) const {
    // INT64_MIN has no positive counterpart, so it must be refused before the negation.
    if (span.Ticks() == INT64_MIN) throw ArgumentOutOfRangeException(kUnrepresentable);
    return AddTicks(-span.Ticks());
}

DateTime DateTime::AddScaled(double value, int millisecondsPerUnit) const {
    // Adds half a millisecond away from zero, and the cast below then cuts off the fraction: 1.5
    // ms becomes 2, and -1.5 ms becomes -2.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Also rejects NaN, whose comparisons are all false.
    if (!(millis > -static_cast<double>(kMaxMillis) && millis < static_cast<double>(kMaxMillis)))
        throw ArgumentOutOfRangeException("Value to add was out of range.");
    return AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000)
        throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
    const Civil c = CivilOf(m_ticks);
    // Counts months in one number so that carries need no special cases. January 2024 plus one
    // month is 24289, which splits into year 2024 and month 2.
    const int64_t index = int64_t{c.year} * 12 + (c.month - 1) + months;
    const int64_t year = FloorDiv(index, 12);
    const int month = static_cast<int>(index - year * 12) + 1;
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException(kUnrepresentable);
    // 31 January 2024 plus one month lands on 29 February; the time of day is added back unchanged
    // below.
    const int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
    return DateTime(DateToTicks(static_cast<int>(year), month, day) + m_ticks % TimeSpan::TicksPerDay, m_kind,
                    Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
    // The limit keeps years * 12 inside what AddMonths accepts. 29 February moves to the 28th when
    // the target year is not a leap year.
    if (years < -10'000 || years > 10'000) throw ArgumentOutOfRangeException("Years value must be between +/-10000.");
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    // A local time is UTC plus the offset, so the offset is subtracted here and added in
    // ToLocalTime. Clamping keeps values near either end of the range valid for the unchecked
    // constructor.
    return DateTime(Clamp(m_ticks - LocalOffsetAtLocal(m_ticks)), DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    return DateTime(Clamp(m_ticks + LocalOffsetAtUtc(m_ticks)), DateTimeKind::Local, Unchecked{});
}

TimeSpan DateTime::UtcOffset() const {
    if (m_kind == DateTimeKind::Utc) return TimeSpan::Zero;
    return TimeSpan(LocalOffsetAtLocal(m_ticks));
}

int64_t DateTime::ToUnixTimeSeconds() const {
    const int64_t utc = m_kind == DateTimeKind::Local ? ToUniversalTime().m_ticks : m_ticks;
    // Floors, so half a second before 1970 is second -1 and not 0.
    return FloorDiv(utc - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    const int64_t utc = m_kind == DateTimeKind::Local ? ToUniversalTime().m_ticks : m_ticks;
    return FloorDiv(utc - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    // UnixEpochTicks is a whole number of days, so the lower bound is exact; the upper one is cut
    // down to the last whole second.
    constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < kMin || seconds > kMax)
        throw ArgumentOutOfRangeException("Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < kMin || milliseconds > kMax)
        throw ArgumentOutOfRangeException("Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc, Unchecked{});
}

int64_t DateTime::ToFileTimeUtc() const {
    const int64_t utc = m_kind == DateTimeKind::Local ? ToUniversalTime().m_ticks : m_ticks;
    if (utc < FileTimeEpochTicks) throw ArgumentOutOfRangeException("Not a valid Win32 FileTime.");
    return utc - FileTimeEpochTicks;
}

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) {
    // Subtracts the epoch from the limit instead of adding it to the argument, which could
    // overflow for a huge file time.
    if (fileTime < 0 || fileTime > MaxTicks - FileTimeEpochTicks)
        throw ArgumentOutOfRangeException("Not a valid Win32 FileTime.");
    return DateTime(fileTime + FileTimeEpochTicks, DateTimeKind::Utc, Unchecked{});
}

}  // namespace Base
