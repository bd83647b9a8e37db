#pragma once
// Finds the markup tags of a rich text without changing it: each tag is
// reported with where its '<', its value and its content start, so that the
// text generator can hide tag characters and apply styles. A nesting error
// or an unclosed tag yields no tags at all, so the whole text shows literally.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::UI {

enum class TagType : int32_t {
    Bold = 0,
    Italic = 1,
    Scale = 2,
    Color = 3,
    Image = 4,
    CustomStyle = 5,
    LessThan = 6,
    GreaterThan = 7,
    ZeroWidthSpace = 8,
    NonBreakingSpace = 9,
};

enum class TagMode : int32_t { Opening = 0, Closing = 1, SelfClosing = 2 };

// Indexes count UTF-16 code units of the text.
struct Tag {
    TagType Type = TagType::Bold;
    TagMode Mode = TagMode::Opening;
    int32_t TagStart = 0;        // the tag's '<'
    int32_t AttributeStart = 0;  // first unit after the name; '=' when there is a value
    int32_t ContentStart = 0;    // first unit after the tag's '>'

    std::string ToString() const;
    friend bool operator==(const Tag&, const Tag&) = default;
};

class SmartTextParser {
public:
    static constexpr std::array<std::u16string_view, 10> TagString = {
        u"b", u"i", u"s", u"c", u"img", u"cs", u"lt", u"gt", u"zwsp", u"nbsp"};
    // Units that end a tag name, and units trimmed from the end of a value.
    static constexpr std::u16string_view Delimiter = u" />=\n\r\t";
    static constexpr std::u16string_view WhiteSpaceDelimiter = u" \n\r\t";

    // Clears `result`, then appends the tags in text order (none when the
    // tags are not properly nested).
    static void Parse(std::u16string_view text, std::vector<Tag>& result);
    // The value after '=' with trailing white space dropped; empty when the
    // tag has no '='.
    static std::u16string GetAttributeValue(std::u16string_view text, const Tag& tag);

    static bool ParseTag(std::u16string_view text, int& curr, std::vector<Tag>& result);
    static bool ProcessStyleTag(TagType tagType, std::u16string_view text, int start, int count, TagMode mode,
                                int tagStart, int contentStart);
    static bool SubStrMatch(std::u16string_view text, int offset, int length, std::u16string_view comparer);

private:
    static std::vector<TagType> s_tagNestingStackCache;
    static Tag s_tagCache;
};

std::string ToString(TagType type);
std::string ToString(TagMode mode);

}  // namespace Corvane::UI
