// Reader and writer cases of the JSON codec, one table each.
#include "core/json/JSON.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/Exceptions.h"
#include "JSONPrint.h"

namespace {

using Corvane::Core::JSON;
using Corvane::Core::JSONArray;
using Corvane::Core::JSONObject;
using Corvane::Core::JSONValue;

// Members are set in list order, which the write cases depend on because they compare whole texts.
JSONValue Object(std::initializer_list<std::pair<const char*, JSONValue>> members) {
    JSONObject object;
    for (const auto& [name, value] : members) object.Set(name, value);
    return JSONValue(std::move(object));
}

// Elements convert to JSONValue one by one, so a single list can mix numbers, strings, nulls and
// containers.
JSONValue Array(std::initializer_list<JSONValue> elements) { return JSONValue(JSONArray(elements)); }

// These constants spell out UTF-8 bytes, so the expected values do not depend on the encoding of
// the source.
const std::string kBom = "\xEF\xBB\xBF";
const std::string kEAcute = "\xC3\xA9";            // U+00E9
const std::string kGrinning = "\xF0\x9F\x98\x80";  // U+1F600
// The reader puts this in place of a surrogate escape that has no partner.
const std::string kReplacement = "\xEF\xBF\xBD";   // U+FFFD

// An expected JSONValue() is null, the result for malformed input as well as for a literal null.
struct ReadCase {
    const char* name;
    std::string input;
    JSONValue expected;
};

// Leniency depends on where the trouble is. Stray or missing commas are skipped over, and a bad
// number such as "-." becomes a null element. A container that is never closed or holds a broken
// member turns the whole document into null. A top-level scalar instead keeps what was read before
// the trouble: "1e" gives 1, but "[1e]" gives null.
TEST(JSON, ReadsLeniently) {
    const double inf = std::numeric_limits<double>::infinity();
    // Some cases worth tracing: {"a":1,"b":3,"a":2} gives a = 2 ahead of b = 3, since the later
    // value takes over the first position. In {"a":],"b":2} the bracket is no value, so a stays
    // null and reading goes on to b. 9223372036854775808 is 2^63 and wraps to the smallest int64.
    // A stray byte 0x80 is taken as U+0080 and becomes C2 80, while a sequence cut off by the end
    // is dropped, leaving "a".
    const ReadCase cases[] = {
        {"later duplicate wins", R"({"a":1,"a":2})", Object({{"a", 2}})},
        {"duplicate keeps first position", R"({"a":1,"b":3,"a":2})", Object({{"a", 2}, {"b", 3}})},
        {"double comma in array", "[1,,2]", Array({1, 2})},
        {"space separates elements", "[1 2]", Array({1, 2})},
        {"stray commas in object", R"({,"a":1,})", Object({{"a", 1}})},
        {"member without colon", R"({"a" 1})", JSONValue()},
        {"member without value stays null", R"({"a":],"b":2})", Object({{"a", nullptr}, {"b", 2}})},
        {"unterminated array", "[1,2", JSONValue()},
        {"double", "1.5", 1.5},
        {"integer", "15", 15},
        {"negative zero integer", "-0", 0},
        {"exponent without point", "1e5", 100000.0},
        {"exponents without point in array", "[1e5,1E-5,1E+15,0e1,-2e2]", Array({100000.0, 1e-5, 1e15, 0.0, -200.0})},
        {"exponent without digits stops", "1e", 1},
        {"exponent without digits in array", "[1e]", JSONValue()},
        {"signed exponent without digits in array", "[1E+]", JSONValue()},
        {"exponent after point", "[1.5e3,2.5E-1]", Array({1500.0, 0.25})},
        {"double beyond range", "[1.5e999,-1.0e999,1.0e-999]", Array({inf, -inf, 0.0})},
        {"integer wraps", "9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"smallest integer", "-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"lone minus", "-", 0},
        {"unreadable number reads null", "[-.,1]", Array({nullptr, 1})},
        {"infinity word is not a number", "[-inf.0]", Array({nullptr})},
        {"literal case matters", "tRUE", JSONValue()},
        {"capitalised literal", "True", JSONValue()},
        {"literal at end of data", "true", true},
        {"number at end of data", "123", 123},
        {"literals", "[false,null,true]", Array({false, nullptr, true})},
        {"white space", " \t\r\n 5", 5},
        {"trailing text ignored", "{} x", Object({})},
        {"unknown escape dropped", R"("a\qb")", "ab"},
        {"simple escapes", R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {"unicode escape", R"("\u00e9")", kEAcute},
        {"upper-case hex escape", R"("\u00E9")", kEAcute},
        {"surrogate pair escapes", R"("\ud83d\ude00")", kGrinning},
        {"lone surrogate escape", R"("\ud83dx")", kReplacement + "x"},
        {"raw UTF-8", "\"" + kEAcute + kGrinning + "\"", kEAcute + kGrinning},
        {"stray continuation byte", "\"\x80\"", "\xC2\x80"},
        {"sequence cut by end", "\"a\xE2\x82", "a"},
        {"byte 0xFF ends string", "[\"a\xFF\"]", JSONValue()},
        {"short unicode escape", R"(["\u12"])", JSONValue()},
        {"non-hex unicode escape", R"({"a":"\uZZZZ","b":1})", JSONValue()},
        {"escape cut by end", R"("\u00)", JSONValue()},
        {"unterminated string", R"("abc)", "abc"},
        {"byte-order mark", kBom + "{}", JSONValue()},
        {"empty input", "", JSONValue()},
        {"stray closer", "]", JSONValue()},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JSON::Deserialise(c.input), c.expected);
    }
}

// The two flags go to both writer entry points unchanged, in this order.
struct WriteCase {
    const char* name;
    JSONValue value;
    bool applyFormatting;
    bool disableCharacterReEncoding;
    std::string expected;
};

TEST(JSON, WritesExactBytes) {
    // Doubles write the fewest digits that read back as the same value, so 0.1 + 0.2 needs
    // 0.30000000000000004, while the float 0.1f gives 0.1 and not its widened double digits. Plain
    // notation holds down to 0.0001 and below 1e15; 0.00001 becomes 1E-5 and 1e15 becomes 1E+15.
    // Negative zero loses its sign. When formatted, an array opens on a new line, even at top
    // level or after its key, whereas an object opens on the current line; empty containers keep a
    // blank line inside.
    const WriteCase cases[] = {
        {"escaped non-ASCII", Object({{"k", kEAcute}}), false, false, R"({"k":"\u00e9"})"},
        {"raw non-ASCII", Object({{"k", kEAcute}}), false, true, "{\"k\":\"" + kEAcute + "\"}"},
        {"pair escapes", kGrinning, false, false, R"("\ud83d\ude00")"},
        {"raw four-byte", kGrinning, false, true, "\"" + kGrinning + "\""},
        {"short escapes, slash kept", "\"\\\b\f\n\r\t/", false, false, R"("\"\\\b\f\n\r\t/")"},
        {"other controls escaped", "\x01\x7F", false, false, R"("\u0001\u007f")"},
        {"other controls raw", "\x01\x7F", false, true, "\"\x01\x7F\""},
        {"small double", 0.0001, false, false, "0.0001"},
        {"smaller double", 0.00001, false, false, "1E-5"},
        {"1E-5 literal", 1E-5, false, false, "1E-5"},
        {"large double", 1e15, false, false, "1E+15"},
        {"1E+15 literal", 1E+15, false, false, "1E+15"},
        {"whole double", 100.0, false, false, "100"},
        {"fifteen digits", 123456789012345.0, false, false, "123456789012345"},
        {"exponent with digits", 1.5e20, false, false, "1.5E+20"},
        {"negative small", -1.25e-7, false, false, "-1.25E-7"},
        {"fraction", 12345.678, false, false, "12345.678"},
        {"six decimals", 123.456789, false, false, "123.456789"},
        {"seven decimals", 0.1234567, false, false, "0.1234567"},
        {"sum with a long tail", 0.1 + 0.2, false, false, "0.30000000000000004"},
        {"one step above a tenth", std::nextafter(0.1, 1.0), false, false, "0.10000000000000002"},
        {"third", 1.0 / 3, false, false, "0.3333333333333333"},
        {"millionth", 1e-6, false, false, "1E-6"},
        {"half a millionth", 5e-7, false, false, "5E-7"},
        {"negative small fraction", -0.000123, false, false, "-0.000123"},
        {"negative halves", -12.5, false, false, "-12.5"},
        {"zeros inside", 1200.5, false, false, "1200.5"},
        {"zeros after", 2.5e8, false, false, "250000000"},
        {"six decimals below a billion", 999999999.999999, false, false, "999999999.999999"},
        {"half above a billion", 1e9 + 0.5, false, false, "1000000000.5"},
        {"negative zero", -0.0, false, false, "0"},
        {"float shortest", 0.1f, false, false, "0.1"},
        {"infinity", std::numeric_limits<double>::infinity(), false, false, "Infinity"},
        {"negative infinity", -std::numeric_limits<double>::infinity(), false, false, "-Infinity"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), false, false, "NaN"},
        {"integer", 100, false, false, "100"},
        {"smallest integer", std::numeric_limits<int64_t>::min(), false, false, "-9223372036854775808"},
        {"compact array", Array({1, "x", nullptr, true, false}), false, false, R"([1,"x",null,true,false])"},
        {"compact nested", Object({{"a", Array({1})}, {"b", Object({})}}), false, false, R"({"a":[1],"b":{}})"},
        {"formatted example", Object({{"a", Array({1})}}), true, false, "{\n\t\"a\": \n\t[\n\t\t1\n\t]\n}"},
        {"formatted empty object", Object({}), true, false, "{\n\n}"},
        {"formatted empty array", Array({}), true, false, "\n[\n\n]"},
        {"formatted nested object", Object({{"a", Object({{"b", 1}})}, {"c", 2}}), true, false,
         "{\n\t\"a\": {\n\t\t\"b\": 1\n\t},\n\t\"c\": 2\n}"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JSON::Serialise(c.value, c.applyFormatting, c.disableCharacterReEncoding), c.expected);
        // The string and byte entry points must agree byte for byte, so each case runs through
        // both.
        const std::vector<uint8_t> bytes =
            JSON::SerialiseToUtf8(c.value, c.applyFormatting, c.disableCharacterReEncoding);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.expected);
    }
}

TEST(JSON, WholeDoubleReadsBackAsInteger) {
    // The double 100.0 writes as "100", and text without a point or exponent reads as an integer,
    // so the number's type does not survive the trip.
    EXPECT_EQ(JSON::Deserialise(JSON::Serialise(100.0)), JSONValue(100));
}

// The writer's exponent forms read back as the same doubles, and the
// members beside them are kept.
TEST(JSON, ExponentNumbersRoundTripInsideAnObject) {
    // Each double here is written with an exponent, which makes it read back as a double. A value
    // such as 100.0 would return as an integer instead.
    const JSONValue document = Object({{"before", "x"}, {"small", 1E-5}, {"large", 1E+15}, {"list", Array({1.5e20, -1.25e-7})}, {"after", 3}});
    // The formatted pass also checks that the added tabs and line breaks are skipped when reading.
    for (const bool formatted : {false, true}) {
        SCOPED_TRACE(formatted);
        EXPECT_EQ(JSON::Deserialise(JSON::Serialise(document, formatted)), document);
    }
}

TEST(JSON, StringThatIsNotUtf8IsAnArgumentError) {
    // In order: a lead byte with nothing after it, an encoded surrogate (U+D800), an overlong form
    // of U+0000, a continuation byte with no lead, and a value past U+10FFFF. The writer is
    // stricter than the reader, which accepts a stray 0x80.
    for (const char* bad : {"\xC3", "\xED\xA0\x80", "\xC0\x80", "a\x80", "\xF4\x90\x80\x80"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(JSON::Serialise(JSONValue(bad)), Base::ArgumentException);
        // Raw mode must validate too, rather than copy the bytes through.
        EXPECT_THROW(JSON::Serialise(JSONValue(bad), false, true), Base::ArgumentException);
    }
}

TEST(JSON, ReadsASubrange) {
    const std::string text = "xx[1,2]yy";
    // The span only views the string's bytes, so text has to outlive it.
    const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // The arguments are start and length: five bytes from position 2 are exactly "[1,2]", and the
    // letters on either side must not affect the result.
    EXPECT_EQ(JSON::Deserialise(bytes, 2, 5), Array({1, 2}));
    // A number ending at the end of the range ends there.
    EXPECT_EQ(JSON::Deserialise(bytes, 3, 1), JSONValue(1));
}

TEST(JSON, WritesIntoTheCallersBufferWithoutGrowingIt) {
    // The '#' filler shows which bytes the writer left alone.
    std::vector<uint8_t> buffer(16, '#');
    // The result is the end position in the buffer, not the number of bytes written: offset 3 plus
    // the five bytes of "[1,2]" gives 8.
    EXPECT_EQ(JSON::SerialiseToUtf8(Array({1, 2}), buffer, 3), 3 + 5);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "###[1,2]########");

    std::vector<uint8_t> small(4, '#');
    // Five bytes do not fit into four, and a caller's buffer is never enlarged, so the write
    // throws and the size stays 4.
    EXPECT_THROW(JSON::SerialiseToUtf8(Array({1, 2}), small), Base::IndexOutOfRangeException);
    EXPECT_EQ(small.size(), 4u);
}

}  // namespace
