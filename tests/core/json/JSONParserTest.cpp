// Nesting limits of the reader: deep input reads as null, never overflows.
#include "core/json/JSONParser.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "JSONPrint.h"

namespace {

using Corvane::Core::JSON;

// Depth 2 gives "[[]]": the innermost array is empty, so depth equals the number of brackets
// opened.
std::string NestedArrays(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// Depth 2 gives {"a":{"a":1}}. The innermost value is a number, so it adds no level of its own.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(static_cast<size_t>(depth), '}');
    return text;
}

TEST(JSONParser, ReadsNestingUpToTheLimit) {
    EXPECT_TRUE(JSON::Deserialise(NestedArrays(JSON::MaxDepth)).IsArray());
    const auto objects = JSON::Deserialise(NestedObjects(JSON::MaxDepth));
    ASSERT_TRUE(objects.IsObject());
    // Three steps down is the fourth object, so this needs MaxDepth to be at least 4.
    EXPECT_TRUE(objects["a"]["a"]["a"].IsObject());
}

TEST(JSONParser, DeeperInputIsMalformed) {
    struct Case {
        const char* name;
        std::string input;
    };
    // Going too deep discards the whole document, not just the deep part: in the last case the
    // shallow "ok" member is lost as well.
    const Case cases[] = {
        {"one past the limit", NestedArrays(JSON::MaxDepth + 1)},
        {"10,000 arrays", NestedArrays(10000)},
        {"10,000 objects", NestedObjects(10000)},
        {"10,000 unclosed arrays", std::string(10000, '[')},
        {"deep inside a shallow member", "{\"ok\":1,\"deep\":" + NestedArrays(10000) + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(JSON::Deserialise(c.input).IsNull());
    }
}

TEST(JSONParser, DepthCountsOnlyOpenContainers) {
    // Many siblings at a shallow depth are fine: the count goes back down.
    std::string text = "[";
    // This opens 20,000 inner arrays in total but never more than 11 at once, counting the outer
    // one. The comma after the last sibling adds no element, so the size stays 2000.
    for (int i = 0; i < 2000; ++i) text += NestedArrays(10) + ",";
    text += "]";
    const auto value = JSON::Deserialise(text);
    ASSERT_TRUE(value.IsArray());
    EXPECT_EQ(value.AsArray().size(), 2000u);
}

// Numbers read eight digits at a time and short decimals read by one
// division must give what a full conversion of the same text gives, bit
// for bit, at every length and where the input ends right after them.
TEST(JSONParser, NumbersReadExactlyAtEveryLength) {
    std::vector<std::string> texts;
    std::mt19937_64 random(5);
    // The first digit is 1 to 9, so a text has no leading zero and its length is its count of
    // significant digits. The fixed seed above makes every run read the same texts.
    const auto digits = [&random](size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i) text += static_cast<char>('0' + (i == 0 ? 1 + random() % 9 : random() % 10));
        return text;
    };
    // Twenty digits go past the 64-bit range, so the longest whole numbers also test wrapping.
    for (size_t whole = 1; whole <= 20; ++whole) {
        texts.push_back(digits(whole));
        texts.push_back("-" + digits(whole));
        texts.push_back(std::string(whole, '9'));
        for (size_t fraction = 1; whole + fraction <= 24; ++fraction) {
            texts.push_back(digits(whole) + "." + digits(fraction));
            texts.push_back("-" + digits(whole) + "." + digits(fraction));
        }
    }
    // Around the edges of exact division: 2^53 and 22 decimals.
    for (const char* text : {"9007199254740992.5", "9007199254740993.5", "900719925474099.25", "900719925474099.35",
                             "0.1234567890123456789012", "1.0000000000000000000001", "0.30000000000000004",
                             "4503599627370495.5", "-0.0", "0.5e3", "1.5E-2"})
        texts.push_back(text);

    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const bool isDouble = text.find_first_of(".eE") != std::string::npos;
        // Alone, the number ends where the input ends; inside the array a comma and more bytes
        // follow it. Both endings must give the same value.
        for (const std::string& input : {text, "[" + text + ",1]"}) {
            const auto read = JSON::Deserialise(input);
            // The explicit size_t selects access by position; a bare 0 could also pass for a null
            // key pointer.
            const auto& number = read.IsArray() ? read[size_t{0}] : read;
            if (isDouble) {
                double expected = 0;
                std::from_chars(text.data(), text.data() + text.size(), expected);
                ASSERT_TRUE(number.IsDouble());
                const double actual = number.AsDouble();
                // Comparing bytes tells -0.0 from 0.0, which == would call equal.
                EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << actual << " != " << expected;
            } else {
                // Integers wrap past 64 bits.
                uint64_t expected = 0;
                // Unsigned arithmetic keeps the result modulo 2^64, with defined overflow: twenty
                // nines come out as 7766279631452241919. The sign is skipped here and applied
                // afterwards by negating modulo 2^64.
                for (const char c : text)
                    if (c != '-') expected = expected * 10 + static_cast<uint64_t>(c - '0');
                if (text[0] == '-') expected = 0 - expected;
                ASSERT_TRUE(number.IsInteger());
                EXPECT_EQ(static_cast<uint64_t>(number.AsInteger()), expected);
            }
        }
    }
}

}  // namespace
