/*
 * Compares the characters NumberToCharArray writes for integers and doubles with exact expected
 * text. An int goes in with a separator and a double with a precision, and each call returns a
 * buffer and sets a count that says how much of it belongs to the result. Tables cover grouping,
 * rounding and dropped zeros, and a last test covers values too wide for the buffer. Such a value
 * yields a count of zero and one console line, while the characters of the previous result stay in
 * place.
 */
#include "ui/menus/widgets/NumberToCharArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Console.h"

namespace Vitrel::UI {
namespace {

// The count alone marks the end of the text: a result of 32 characters fills the buffer and leaves
// no room for a terminator.
std::string Written(const char* buffer, int count) { return std::string(buffer, static_cast<size_t>(count)); }

TEST(NumberToCharArrayTest, IntegersGroupWithTheGivenSeparator) {
    struct Case {
        int value;
        char separator;
        const char* text;
    };
    // The lowest int has no positive counterpart in int, so its digits cannot be had by plain
    // negation. -100000 has exactly six digits, which would show a separator wrongly put between
    // the sign and the first group.
    const Case cases[] = {
        {1234567, ',', "1,234,567"}, {0, ',', "0"},         {999, ',', "999"},
        {1000, '.', "1.000"},        {-1234, ' ', "-1 234"}, {-100000, ',', "-100,000"},
        {std::numeric_limits<int>::min(), ',', "-2,147,483,648"},
        {std::numeric_limits<int>::max(), ',', "2,147,483,647"},
    };
    for (const Case& c : cases) {
        // If a call left the count at -1, the cast in Written would make it a huge length and
        // std::string would throw.
        int count = -1;
        const char* buffer = NumberToCharArray::ToCharArray(c.value, count, c.separator);
        EXPECT_EQ(Written(buffer, count), c.text) << c.value;
    }
}

TEST(NumberToCharArrayTest, DoublesKeepAtMostThePrecisionWithoutTrailingZeros) {
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    // 12.04 at one decimal rounds to 12.0 and then loses the zero and the point. 7.5 and 0.25 are
    // exact in binary, so both are true ties: 7.5 goes up to 8 and 0.25 down to 0.2, the even
    // digit each time.
    const Case cases[] = {
        {12.5, 1, "12.5"},
        {12.04, 1, "12"},
        {0.5, 1, "0.5"},
        {59.94, 1, "59.9"},
        {0.25, 1, "0.2"},  // the half goes to the even neighbour
        {0.05, 2, "0.05"},
        {10.05, 2, "10.05"},
        {100, 2, "100"},
        {2'500'000.5, 2, "2500000"},  // no decimals at or above one million
        {3'500'000.5, 2, "3500000"},
        {999'999.5, 2, "999999.5"},  // one decimal only: scaling stops at one million
        {0.001, 2, "0"},
        {0, 2, "0"},
        {-3.25, 2, "-3.25"},
        {7.5, 0, "8"},
        {1e20, 1, "100000000000000000000"},
    };
    for (const Case& c : cases) {
        int count = -1;
        const char* buffer = NumberToCharArray::ToCharArray(c.value, count, c.precision);
        EXPECT_EQ(Written(buffer, count), c.text) << c.value << " precision " << c.precision;
    }
}

TEST(NumberToCharArrayTest, AResultWiderThanTheBufferIsNotWrittenAndLogged) {
    std::vector<std::string> lines;
    auto previous = Corvane::Core::Console::SetSink(
        [&](Corvane::Core::ConsoleSeverity, const std::string& line) { lines.push_back(line); });

    // 2^104 has 32 digits and just fits.
    const double widest = std::ldexp(1.0, 104);
    int count = -1;
    const char* buffer = NumberToCharArray::ToCharArray(widest, count, 2);
    ASSERT_EQ(count, NumberToCharArray::BufferSize);
    EXPECT_EQ(Written(buffer, count), "20282409603651670423947251286016");
    EXPECT_TRUE(lines.empty());

    // -widest has the same 32 digits as the value that fits, but the minus sign makes 33
    // characters, one too many.
    const double unwritable[] = {-widest, 1e40, std::numeric_limits<double>::max(), 1e-35,
                                 std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (double value : unwritable) {
        // Puts a known '7' in the buffer, so that the check on buffer[0] can tell whether the
        // failing call wrote anything. The lines are cleared after it, which leaves just the
        // failing call to be counted.
        NumberToCharArray::ToCharArray(7, count, ',');
        lines.clear();
        // 1e-35 needs 35 decimals, which only a precision that large asks for.
        buffer = NumberToCharArray::ToCharArray(value, count, value == 1e-35 ? 60 : 2);
        EXPECT_EQ(count, 0) << value;
        EXPECT_EQ(buffer[0], '7') << value << ": the last result is left as it was";
        ASSERT_EQ(lines.size(), 1u) << value;
        EXPECT_NE(lines[0].find("does not fit"), std::string::npos) << lines[0];
    }
    // The sink in place refers to the local vector, so it has to be replaced before that vector
    // goes out of scope.
    Corvane::Core::Console::SetSink(std::move(previous));
}

}  // namespace
}  // namespace Vitrel::UI
