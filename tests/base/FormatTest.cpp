#include "base/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Exceptions.h"

namespace {

enum class Colour { Red = 1, Green = 2 };
std::string ToString(Colour c) { return c == Colour::Red ? "Red" : "Green"; }
enum class Plain { A = 7 };
enum class Small : uint8_t { Nine = 9 };
std::string ToString(Small) { return "Nine"; }

struct FormatCase {
    std::string expected;
    std::string actual;
};

TEST(Format, CompositeCases) {
    const FormatCase cases[] = {
        {"3 of   ten", Base::Format("{0} of {1,5}", 3, "ten")},
        {"ten  |", Base::Format("{0,-5}|", "ten")},
        {"FF", Base::Format("{0:X2}", 255)},
        {"0f", Base::Format("{0:x2}", 15)},
        {"FFFFFFFF", Base::Format("{0:X}", -1)},
        {"FFFFFFFFFFFFFFFF", Base::Format("{0:X}", int64_t{-1})},
        {"1,234,567", Base::Format("{0:N0}", 1234567)},
        {"1,234,567", Base::Format("{0:#,0}", 1234567)},
        {"1,234.50", Base::Format("{0:N}", 1234.5)},
        {"-1,000", Base::Format("{0:#,0}", -1000)},
        {"{x}", Base::Format("{{x}}")},
        {"{3}", Base::Format("{{{0}}}", 3)},
        {"True False", Base::Format("{0} {1}", true, false)},
        {"007", Base::Format("{0:D3}", 7)},
        {"-007", Base::Format("{0:D3}", -7)},
        {"3.14", Base::Format("{0:F2}", 3.14159)},
        {"0.13", Base::Format("{0:F2}", 0.125)},
        {"3", Base::Format("{0:F0}", 2.5)},
        {"0.5", Base::Format("{0}", 0.5)},
        {"1E+15", Base::Format("{0}", 1e15)},
        {"123456789012345", Base::Format("{0}", 123456789012345.0)},
        {"1E-05", Base::Format("{0}", 1e-5)},
        {"0.0001", Base::Format("{0}", 1e-4)},
        {"0.1", Base::Format("{0}", 0.1f)},
        {"1E+07", Base::Format("{0}", 1e7f)},
        {"NaN", Base::Format("{0}", std::nan(""))},
        {"-Infinity", Base::Format("{0}", -std::numeric_limits<double>::infinity())},
        {"05.50", Base::Format("{0:00.00}", 5.5)},
        {"5.5", Base::Format("{0:0.##}", 5.5)},
        {"5", Base::Format("{0:0.##}", 5.0)},
        {"12.5 %", Base::Format("{0:0.#} %", 12.5)},
        {"50%", Base::Format("{0:0%}", 0.5)},
        {"1.23E+004", Base::Format("{0:E2}", 12345.0)},
        {"Red", Base::Format("{0}", Colour::Red)},
        {"2", Base::Format("{0:D}", Colour::Green)},
        {"Nine", Base::Format("{0}", Small::Nine)},
        {"9", Base::Format("{0:D}", Small::Nine)},
        {"7", Base::Format("{0}", Plain::A)},
        {"x", Base::Format("{0}", 'x')},
        {"", Base::Format("{0}", nullptr)},
        {"-9223372036854775808", Base::Format("{0}", std::numeric_limits<int64_t>::min())},
        {"18446744073709551615", Base::Format("{0}", std::numeric_limits<uint64_t>::max())},
        {"(5)", Base::Format("{0:0;(0)}", -5)},
        {"zero", Base::Format("{0:0;(0);zero}", 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual);
}

TEST(Format, NumbersTakeTheCurrentSeparatorsUntilTheInvariantOnesReturn) {
    // A multi-byte group separator, as some cultures use (narrow no-break space).
    const Base::NumberFormat spaced{"\u202F", ","};
    Base::NumberFormat::SetCurrent(&spaced);
    const FormatCase cases[] = {
        {"1\u202F234\u202F567", Base::Format("{0:N0}", 1234567)},
        {"1\u202F234,50", Base::Format("{0:N}", 1234.5)},
        {"-1\u202F000", Base::Format("{0:#,0}", -1000)},
        {"3,14", Base::Format("{0:F2}", 3.14159)},
        {"0,5", Base::Format("{0}", 0.5)},
        {"0,0001", Base::Format("{0}", 1e-4)},
        {"1,5E+15", Base::Format("{0}", 1.5e15)},
        {"1,23E+004", Base::Format("{0:E2}", 12345.0)},
        {"5,5", Base::Format("{0:0.##}", 5.5)},
        {"12,5 %", Base::Format("{0:0.#} %", 12.5)},
        {"1234567", Base::Format("{0:D}", 1234567)},
        {"FF", Base::Format("{0:X2}", 255)},
        {"2.50", Base::FormatDouble(2.5, "F2", Base::NumberFormat::Invariant())},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual);
    Base::NumberFormat::SetCurrent(nullptr);
    EXPECT_EQ("1,234.50", Base::Format("{0:N}", 1234.5));
}

TEST(Format, MalformedFormatsThrow) {
    const char* bad[] = {"{", "}", "{x}", "{0", "{0,}", "{1}", "a } b", "{0:{}"};
    for (const char* f : bad) EXPECT_THROW(Base::Format(f, 1), Base::FormatException) << f;
    EXPECT_THROW(Base::Format("{0}"), Base::FormatException);
}

TEST(Format, MissingArgumentMessage) {
    try {
        Base::Format("{2}", 1, 2);
        FAIL();
    } catch (const Base::FormatException& e) {
        EXPECT_STREQ(
            "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.",
            e.what());
    }
}

}  // namespace
