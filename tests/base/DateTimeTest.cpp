#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "base/Exceptions.h"

namespace {

using Base::DateTime;
using Base::DateTimeKind;
using Base::TimeSpan;

// Runs a test body under a fixed local zone and restores the previous one.
class LocalZone {
public:
    explicit LocalZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) m_old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~LocalZone() {
        if (m_old) setenv("TZ", m_old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

TEST(DateTime, TicksOfKnownDates) {
    struct Case {
        DateTime date;
        int64_t ticks;
    };
    const Case cases[] = {
        {DateTime(1, 1, 1), 0},
        {DateTime(1970, 1, 1), 621'355'968'000'000'000},
        {DateTime(1601, 1, 1), 504'911'232'000'000'000},
        {DateTime(2000, 3, 1), 630'874'656'000'000'000},
        {DateTime(9999, 12, 31, 23, 59, 59, 999), DateTime::MaxTicks - 9'999},
    };
    for (const Case& c : cases) EXPECT_EQ(c.ticks, c.date.Ticks()) << c.date.ToString("o");
    EXPECT_EQ(DateTime::UnixEpochTicks, DateTime::UnixEpoch.Ticks());
    EXPECT_EQ(DateTimeKind::Utc, DateTime::UnixEpoch.Kind());
}

TEST(DateTime, ComponentsAndCalendar) {
    const DateTime d(2024, 2, 29, 13, 45, 30, 250, DateTimeKind::Utc);
    EXPECT_EQ(2024, d.Year());
    EXPECT_EQ(2, d.Month());
    EXPECT_EQ(29, d.Day());
    EXPECT_EQ(13, d.Hour());
    EXPECT_EQ(45, d.Minute());
    EXPECT_EQ(30, d.Second());
    EXPECT_EQ(250, d.Millisecond());
    EXPECT_EQ(60, d.DayOfYear());
    EXPECT_EQ(Base::DayOfWeek::Thursday, d.DayOfWeek());
    EXPECT_EQ(DateTime(2024, 2, 29), d.Date());
    EXPECT_EQ(DateTimeKind::Utc, d.Date().Kind());
    EXPECT_EQ(TimeSpan(0, 13, 45, 30, 250), d.TimeOfDay());
    EXPECT_EQ(Base::DayOfWeek::Monday, DateTime(1, 1, 1).DayOfWeek());
    EXPECT_EQ(366, DateTime(2000, 12, 31).DayOfYear());

    struct Leap {
        int year;
        bool leap;
    };
    for (const Leap& c : {Leap{1900, false}, Leap{2000, true}, Leap{2023, false}, Leap{2024, true}, Leap{2100, false}}) {
        EXPECT_EQ(c.leap, DateTime::IsLeapYear(c.year)) << c.year;
        EXPECT_EQ(c.leap ? 29 : 28, DateTime::DaysInMonth(c.year, 2)) << c.year;
    }
}

TEST(DateTime, InvalidConstructionThrows) {
    EXPECT_THROW(DateTime(2023, 2, 29), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 13, 1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 0, 1000), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), Base::ArgumentOutOfRangeException);
}

TEST(DateTime, Arithmetic) {
    const DateTime base(2023, 12, 31, 23, 59, 59, DateTimeKind::Utc);
    struct Case {
        DateTime actual;
        DateTime expected;
    };
    const Case cases[] = {
        {base.AddSeconds(1), DateTime(2024, 1, 1)},
        {base.AddMilliseconds(0.4), base},
        {base.AddMilliseconds(0.5), base.AddTicks(10'000)},
        {base.AddDays(-365), DateTime(2022, 12, 31, 23, 59, 59)},
        {base.AddHours(1.5), DateTime(2024, 1, 1, 1, 29, 59)},
        {base.AddMinutes(-59), DateTime(2023, 12, 31, 23, 0, 59)},
        {DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29)},
        {DateTime(2024, 3, 31).AddMonths(-13), DateTime(2023, 2, 28)},
        {DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28)},
        {DateTime(2024, 2, 29).AddYears(-4), DateTime(2020, 2, 29)},
        {base + TimeSpan(1, 0, 0, 0), DateTime(2024, 1, 1, 23, 59, 59)},
        {base - TimeSpan(0, 0, 59), DateTime(2023, 12, 31, 23, 59, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected.Ticks(), c.actual.Ticks()) << c.actual.ToString("o");
    EXPECT_EQ(DateTimeKind::Utc, base.AddDays(1).Kind());
    EXPECT_EQ(DateTimeKind::Utc, base.AddMonths(1).Kind());

    EXPECT_EQ(TimeSpan(0, 0, 0, 1), DateTime(2024, 1, 1) - base);
    EXPECT_EQ(TimeSpan::FromDays(366), DateTime(2025, 1, 1) - DateTime(2024, 1, 1));
    // Comparison ignores the kind.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
}

TEST(DateTime, ArithmeticOutOfRangeThrows) {
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddDays(std::nan("")), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddDays(1e300), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue - TimeSpan::MinValue, Base::ArgumentOutOfRangeException);
}

TEST(DateTime, UnixAndFileTime) {
    EXPECT_EQ(0, DateTime::UnixEpoch.ToUnixTimeSeconds());
    EXPECT_EQ(1, DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc).ToUnixTimeSeconds());
    EXPECT_EQ(-1, DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds());
    EXPECT_EQ(-500, DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeMilliseconds());
    EXPECT_EQ(DateTime(1970, 1, 2), DateTime::FromUnixTimeSeconds(86400));
    EXPECT_EQ(DateTimeKind::Utc, DateTime::FromUnixTimeSeconds(86400).Kind());
    EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40, 123), DateTime::FromUnixTimeMilliseconds(1'000'000'000'123));
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253'402'300'800), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62'135'596'801), Base::ArgumentOutOfRangeException);

    EXPECT_EQ(116'444'736'000'000'000, DateTime::UnixEpoch.ToFileTimeUtc());
    EXPECT_EQ(DateTime::UnixEpoch, DateTime::FromFileTimeUtc(116'444'736'000'000'000));
    EXPECT_THROW(DateTime(1600, 12, 31).ToFileTimeUtc(), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromFileTimeUtc(-1), Base::ArgumentOutOfRangeException);
}

TEST(DateTime, LocalZoneConversions) {
    LocalZone zone("XYZ-02");  // two hours east of UTC, no daylight saving
    const DateTime utc(2024, 6, 1, 22, 30, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(DateTime(2024, 6, 2, 0, 30, 0), local);
    EXPECT_EQ(DateTimeKind::Local, local.Kind());
    EXPECT_EQ(utc, local.ToUniversalTime());
    EXPECT_EQ(DateTimeKind::Utc, local.ToUniversalTime().Kind());
    EXPECT_EQ(TimeSpan(2, 0, 0), local.UtcOffset());
    EXPECT_EQ(TimeSpan::Zero, utc.UtcOffset());
    // Unspecified is local for ToUniversalTime and UTC for ToLocalTime.
    EXPECT_EQ(DateTime(2024, 6, 1, 20, 30, 0), DateTime(2024, 6, 1, 22, 30, 0).ToUniversalTime());
    EXPECT_EQ(local, DateTime(2024, 6, 1, 22, 30, 0).ToLocalTime());
    EXPECT_EQ(utc.ToUnixTimeSeconds(), local.ToUnixTimeSeconds());
    // Clamped at the ends of the range.
    EXPECT_EQ(DateTime::MaxValue, DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc).ToLocalTime());
    EXPECT_EQ(DateTime::MinValue, DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local).ToUniversalTime());

    EXPECT_EQ("2024-06-02T00:30:00.0000000+02:00", local.ToString("o"));
    EXPECT_EQ("+2 +02 +02:00", local.ToString("z zz zzz"));
    EXPECT_EQ("2024-06-01 22:30:00Z", local.ToString("u"));
    EXPECT_EQ("Sat, 01 Jun 2024 22:30:00 GMT", local.ToString("R"));
    EXPECT_EQ(local, DateTime::Parse("2024-06-01T23:30:00+01:00"));
    EXPECT_EQ(DateTimeKind::Local, DateTime::Parse("2024-06-01T23:30:00+01:00").Kind());
}

TEST(DateTime, Now) {
    const DateTime before = DateTime::UtcNow();
    const DateTime now = DateTime::Now();
    EXPECT_EQ(DateTimeKind::Utc, before.Kind());
    EXPECT_EQ(DateTimeKind::Local, now.Kind());
    EXPECT_GE(now.ToUniversalTime(), before);
    EXPECT_GT(before.Year(), 2000);
    EXPECT_EQ(TimeSpan::Zero, DateTime::Today().TimeOfDay());
}

TEST(DateTime, APinnedNowStepsWithTheTestAndClearingGoesBackToTheSystemClock) {
    const DateTime pinned(2024, 3, 5, 23, 59, 59, DateTimeKind::Utc);
    DateTime::SetUtcNowOverride(pinned);
    EXPECT_EQ(pinned, DateTime::UtcNow());
    EXPECT_EQ(DateTimeKind::Utc, DateTime::UtcNow().Kind());
    EXPECT_EQ(pinned, DateTime::Now().ToUniversalTime());
    DateTime::SetUtcNowOverride(pinned.AddSeconds(1));
    EXPECT_EQ(6, DateTime::UtcNow().Day());
    DateTime::ClearUtcNowOverride();
    EXPECT_GT(DateTime::UtcNow().Year(), 2024);
}

TEST(DateTime, Formatting) {
    const DateTime d(2024, 3, 5, 17, 4, 9, 120, DateTimeKind::Utc);
    const DateTime morning(2024, 12, 25, 0, 7, 3, 5);
    struct Case {
        DateTime date;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {d, "HH:mm:ss.fff", "17:04:09.120"},
        {d, "yyyy-MM-dd", "2024-03-05"},
        {d, "dd/MM/yyyy HH:mm", "05/03/2024 17:04"},
        {d, "dd-MM-yyyy HH:mm", "05-03-2024 17:04"},
        {d, "yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 17:04:09.120"},
        {d, "MMMM dd, yyyy H:mm:ss zzz", "March 05, 2024 17:04:09 +00:00"},
        {d, "MMM", "Mar"},
        {d, "dddd", "Tuesday"},
        {d, "ddd d M yy y", "Tue 5 3 24 24"},
        {d, "h:mm tt", "5:04 PM"},
        {morning, "hh:mm t", "12:07 A"},
        {morning, "H:m:s", "0:7:3"},
        {d, "'Day' d \"of\" MMMM", "Day 5 of March"},
        {d, "\\H\\H HH", "HH 17"},
        {d, "%d", "5"},
        {d, "%K", "Z"},
        {morning, "K|", "|"},
        {d, "ss.FFFF", "09.12"},
        {DateTime(2024, 3, 5, 17, 4, 9), "ss.FFF", "09"},
        {d, "fffffff", "1200000"},
        {d, "yyyyy g", "02024 A.D."},
        {d, "o", "2024-03-05T17:04:09.1200000Z"},
        {morning, "o", "2024-12-25T00:07:03.0050000"},
        {d, "s", "2024-03-05T17:04:09"},
        {d, "d", "03/05/2024"},
        {d, "D", "Tuesday, 05 March 2024"},
        {d, "f", "Tuesday, 05 March 2024 17:04"},
        {d, "g", "03/05/2024 17:04"},
        {d, "G", "03/05/2024 17:04:09"},
        {d, "M", "March 05"},
        {d, "Y", "2024 March"},
        {d, "t", "17:04"},
        {d, "T", "17:04:09"},
        {d, "u", "2024-03-05 17:04:09Z"},
        {d, "r", "Tue, 05 Mar 2024 17:04:09 GMT"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.date.ToString(c.format)) << c.format;
    EXPECT_EQ("03/05/2024 17:04:09", d.ToString());
    EXPECT_EQ("0001-01-01T00:00:00.0000000", DateTime().ToString("o"));
}

TEST(DateTime, FormattingWithOtherNames) {
    Base::DateTimeNames names = Base::DateTimeNames::Invariant();
    names.MonthNames[2] = "mars";
    names.AbbreviatedDayNames[2] = "mar.";
    names.PMDesignator = "p.m.";
    names.DateSeparator = ".";
    const DateTime d(2024, 3, 5, 17, 4, 9);
    EXPECT_EQ("mar. 5 mars 2024, 5 p.m.", d.ToString("ddd d MMMM yyyy, h tt", names));
    EXPECT_EQ("05.03.2024", d.ToString("dd/MM/yyyy", names));
    EXPECT_EQ("2024-03-05T17:04:09", d.ToString("s", names));
}

TEST(DateTime, BadFormatsThrow) {
    for (const char* format : {"x", "K", "ffffffff", "'open", "\\", "%", "%%"}) {
        EXPECT_THROW(DateTime(2024, 1, 1).ToString(format), Base::FormatException) << format;
    }
}

TEST(DateTime, ParseIsoForms) {
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    const Case cases[] = {
        {"2024-03-05", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
        {"2024-03-05T17:04", DateTime(2024, 3, 5, 17, 4, 0), DateTimeKind::Unspecified},
        {"2024-03-05T17:04:09", DateTime(2024, 3, 5, 17, 4, 9), DateTimeKind::Unspecified},
        {"2024-03-05 17:04:09.12", DateTime(2024, 3, 5, 17, 4, 9, 120), DateTimeKind::Unspecified},
        {"2024-03-05T17:04:09.1234567Z", DateTime(2024, 3, 5, 17, 4, 9).AddTicks(1'234'567), DateTimeKind::Utc},
        {"2024-03-05T17:04:09.123456789Z", DateTime(2024, 3, 5, 17, 4, 9).AddTicks(1'234'567), DateTimeKind::Utc},
        {"  2024-03-05T17:04:09Z ", DateTime(2024, 3, 5, 17, 4, 9), DateTimeKind::Utc},
        {"03/05/2024 17:04:09", DateTime(2024, 3, 5, 17, 4, 9), DateTimeKind::Unspecified},
        {"3/5/2024", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(c.expected.Ticks(), parsed.Ticks()) << c.text;
        EXPECT_EQ(c.kind, parsed.Kind()) << c.text;
    }
}

TEST(DateTime, ParseRejectsMalformedText) {
    for (const char* text : {"", "2024", "2024-3-05", "2024-02-30", "2023-02-29T00:00:00", "2024-03-05T24:00:00",
                             "2024-03-05T17:60", "2024-03-05T17:04:09.", "2024-03-05T17:04:09+1", "2024-03-05X",
                             "2024-03-05T17:04:09Zjunk", "0000-01-01", "13/01/2024", "2024-03-05T17:04:09+15:00",
                             "0001-01-01T00:00:00+01:00"}) {
        DateTime parsed(5);
        EXPECT_FALSE(DateTime::TryParse(text, parsed)) << text;
        EXPECT_EQ(5, parsed.Ticks()) << text;  // untouched on failure
        EXPECT_THROW(DateTime::Parse(text), Base::FormatException) << text;
    }
}

TEST(DateTime, RoundTripForm) {
    LocalZone zone("XYZ+05:30");
    for (const DateTime& d : {DateTime(2024, 3, 5, 17, 4, 9, DateTimeKind::Utc).AddTicks(1'234'567),
                              DateTime(1999, 12, 31, 23, 59, 59, 999, DateTimeKind::Local),
                              DateTime(2024, 2, 29, DateTimeKind::Unspecified), DateTime::MaxValue, DateTime::MinValue}) {
        const DateTime back = DateTime::Parse(d.ToString("o"));
        EXPECT_EQ(d.Ticks(), back.Ticks()) << d.ToString("o");
        EXPECT_EQ(d.Kind(), back.Kind()) << d.ToString("o");
    }
}

}  // namespace
