/*
 * Runs SmartTextParser::Parse over small markup strings and compares the whole tag list, positions
 * included, with a table. GetAttributeValue is then tried on the first tag of each text, since it
 * needs both the text and a parsed tag. The last test fixes the wording of Tag::ToString.
 */
#include "ui/framework/SmartTextParser.h"

#include <gtest/gtest.h>

#include "base/Unicode.h"

using Corvane::UI::SmartTextParser;
using Corvane::UI::Tag;
using Corvane::UI::TagMode;
using Corvane::UI::TagType;

namespace {

constexpr TagMode O = TagMode::Opening;
constexpr TagMode C = TagMode::Closing;
constexpr TagMode SC = TagMode::SelfClosing;

// A tag lists type, mode, index of '<', index just after the name, and index just after '>'. In
// "<b>bold</b>" the closing tag starts at 7, its name ends before 10 and content resumes at 11.
struct ParseCase {
    std::u16string text;
    std::vector<Tag> tags;
};

TEST(SmartTextParser, FindsTagsWithTheirPositions) {
    // Crossed or unpaired tags empty the whole list, as in "<b>x<i>y</b></i>", where each tag has
    // a partner but the nesting is wrong. A stray '<' is harmless: in "<<b>x</b>" the tag simply
    // starts at 1.
    const ParseCase cases[] = {
        {u"<b>bold</b>", {{TagType::Bold, O, 0, 2, 3}, {TagType::Bold, C, 7, 10, 11}}},
        {u"<B>x</B>", {{TagType::Bold, O, 0, 2, 3}, {TagType::Bold, C, 4, 7, 8}}},
        {u"<i>x</i>", {{TagType::Italic, O, 0, 2, 3}, {TagType::Italic, C, 4, 7, 8}}},
        {u"<s=1.5>x</s>", {{TagType::Scale, O, 0, 2, 7}, {TagType::Scale, C, 8, 11, 12}}},
        {u"<cs=Title>x</cs>", {{TagType::CustomStyle, O, 0, 3, 10}, {TagType::CustomStyle, C, 11, 15, 16}}},
        {u"<img=KEY/>", {{TagType::Image, SC, 0, 4, 10}}},
        {u"<img=KEY>", {}},
        {u"<lt/>", {{TagType::LessThan, SC, 0, 3, 5}}},
        {u"<lt>", {}},
        {u"a<gt/><zwsp/><nbsp/>",
         {{TagType::GreaterThan, SC, 1, 4, 6}, {TagType::ZeroWidthSpace, SC, 6, 11, 13}, {TagType::NonBreakingSpace, SC, 13, 18, 20}}},
        // A style tag written self-closing is accepted and has no partner.
        {u"<b/>x", {{TagType::Bold, SC, 0, 2, 4}}},
        {u"<b>x<i>y</b></i>", {}},
        {u"<b>x", {}},
        {u"x</b>", {}},
        {u"<b><i>x</i></b>",
         {{TagType::Bold, O, 0, 2, 3}, {TagType::Italic, O, 3, 5, 6}, {TagType::Italic, C, 7, 10, 11}, {TagType::Bold, C, 11, 14, 15}}},
        {u"<x>y", {}},
        {u"<<b>x</b>", {{TagType::Bold, O, 1, 3, 4}, {TagType::Bold, C, 5, 8, 9}}},
        {u"a < b <b>c</b>", {{TagType::Bold, O, 6, 8, 9}, {TagType::Bold, C, 10, 13, 14}}},
        {u"a < b", {}},
        {u"", {}},
        {u"<", {}},
        {u"<>", {}},
        {u"</>", {}},
        {u"<c=red", {}},
    };
    std::vector<Tag> result;
    for (const ParseCase& c : cases) {
        result.push_back({});  // Parse must clear what the caller left in the list
        SmartTextParser::Parse(c.text, result);
        EXPECT_EQ(result, c.tags) << Base::Utf16ToUtf8(c.text);
    }
}

struct ValueCase {
    std::u16string text;
    std::u16string value;
};

TEST(SmartTextParser, AttributeValues) {
    // The value starts right after '=', keeps leading spaces and loses trailing white space, so
    // "<c= red >" gives " red". A space before the '=' means no value is found.
    const ValueCase cases[] = {
        {u"<img=KEY/>", u"KEY"},
        {u"<c= red >x</c>", u" red"},
        {u"<c =red>x</c>", u""},
        {u"<c=#FF0000\t\n>x</c>", u"#FF0000"},
        {u"<c=\"red\">x</c>", u"\"red\""},
        {u"<c=   >x</c>", u""},
        {u"<img=/>", u""},
        {u"<img= a b />", u" a b"},
        {u"<b>x</b>", u""},
    };
    std::vector<Tag> tags;
    for (const ValueCase& c : cases) {
        SmartTextParser::Parse(c.text, tags);
        // Stops the test here, as front() on an empty vector is undefined.
        ASSERT_FALSE(tags.empty()) << Base::Utf16ToUtf8(c.text);
        EXPECT_EQ(SmartTextParser::GetAttributeValue(c.text, tags.front()), c.value) << Base::Utf16ToUtf8(c.text);
    }
}

TEST(SmartTextParser, TagTextForm) {
    const Tag tag{TagType::Image, TagMode::SelfClosing, 0, 4, 10};
    EXPECT_EQ(tag.ToString(), "[Tag type=Image mode=SelfClosing tagStart=0 attributeStart=4 contentStart=10]");
}

}  // namespace
