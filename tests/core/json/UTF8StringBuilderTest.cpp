/*
 * Checks a builder that writes UTF-8 into a byte vector owned by the caller. The builder starts at
 * a given offset and advances it with each add, so the tests judge it by both the offset and the
 * bytes in the vector. By default the vector grows on demand; with the third constructor argument
 * false, an add that does not fit must throw and leave everything as it was.
 */
#include "core/json/UTF8StringBuilder.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace {

using Corvane::Core::UTF8StringBuilder;

TEST(UTF8StringBuilder, EncodesCodePoints) {
    struct Case {
        char32_t codePoint;
        std::vector<uint8_t> bytes;
    };
    // The values sit on both sides of each change in encoded length, such as 0x7FF with two bytes
    // and 0x800 with three. 0x110000 lies past the last code point and must add nothing.
    const Case cases[] = {
        {0x41, {0x41}},
        {0x7F, {0x7F}},
        {0x80, {0xC2, 0x80}},
        {0x7FF, {0xDF, 0xBF}},
        {0x800, {0xE0, 0xA0, 0x80}},
        {0xFFFF, {0xEF, 0xBF, 0xBF}},
        {0x10000, {0xF0, 0x90, 0x80, 0x80}},
        {0x10FFFF, {0xF4, 0x8F, 0xBF, 0xBF}},
        {0x110000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.codePoint));
        std::vector<uint8_t> buffer;
        UTF8StringBuilder builder(buffer, 0);
        builder.AddCharacter(c.codePoint);
        EXPECT_EQ(builder.Offset(), static_cast<int64_t>(c.bytes.size()));
        EXPECT_EQ(UTF8StringBuilder::GetNumberOfEncodedBytes(c.codePoint), static_cast<int>(c.bytes.size()));
        // Growth may leave the vector longer than the text, so it is cut to the offset before the
        // comparison.
        buffer.resize(static_cast<size_t>(builder.Offset()));
        EXPECT_EQ(buffer, c.bytes);
    }
}

TEST(UTF8StringBuilder, AddsAtTheOffsetAndGrows) {
    std::vector<uint8_t> buffer(2, '#');
    // Starting at 1 keeps the first '#' and overwrites the second.
    UTF8StringBuilder builder(buffer, 1);
    builder.AddString(std::string_view("ab"));
    builder.AddPadding('\t', 3);
    const std::vector<uint8_t> tail{'x', 'y', 'z'};
    builder.AddSubstring(tail, 1, 2);
    builder.AddCharacter(static_cast<uint8_t>('!'));
    // 1 to start with, then 2 + 3 + 2 + 1 bytes added.
    EXPECT_EQ(builder.Offset(), 9);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 9), "#ab\t\t\tyz!");
}

TEST(UTF8StringBuilder, FixedBufferRefusesWhatDoesNotFit) {
    std::vector<uint8_t> buffer(4, '#');
    UTF8StringBuilder builder(buffer, 2, false);
    builder.AddCharacter(static_cast<uint8_t>('a'));
    EXPECT_THROW(builder.AddString(std::string_view("bc")), Base::IndexOutOfRangeException);
    // After 'a' one byte is left, and U+20AC needs three.
    EXPECT_THROW(builder.AddCharacter(char32_t{0x20AC}), Base::IndexOutOfRangeException);
    EXPECT_EQ(buffer.size(), 4u);
    // The last '#' proves that neither refused add wrote a first part before throwing.
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "##a#");
    EXPECT_EQ(builder.Offset(), 3);
}

}  // namespace
