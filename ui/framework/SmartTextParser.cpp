/*
 * Scans rich text for markup tags and then checks that they nest. Parse calls ParseTag until no
 * complete tag remains; ParseTag cuts out the name and offers it to ProcessStyleTag type by type,
 * which compares through SubStrMatch and leaves a match in s_tagCache for ParseTag to append. That
 * cache and the nesting stack are static and shared, so two parses must not overlap.
 * GetAttributeValue later cuts a value out of the same text by the tag's indexes.
 */
#include "ui/framework/SmartTextParser.h"

#include "base/Format.h"

namespace Corvane::UI {

std::vector<TagType> SmartTextParser::s_tagNestingStackCache;
Tag SmartTextParser::s_tagCache;

std::string ToString(TagType type) {
    // The order follows the numbering of TagType; a value past the end is printed as its number.
    static const char* const names[] = {"Bold",        "Italic",   "Scale",       "Color",          "Image",
                                        "CustomStyle", "LessThan", "GreaterThan", "ZeroWidthSpace", "NonBreakingSpace"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(names) ? names[index] : std::to_string(static_cast<int32_t>(type));
}

std::string ToString(TagMode mode) {
    switch (mode) {
        case TagMode::Opening: return "Opening";
        case TagMode::Closing: return "Closing";
        case TagMode::SelfClosing: return "SelfClosing";
    }
    return std::to_string(static_cast<int32_t>(mode));
}

std::string Tag::ToString() const {
    // The UI:: qualifier is needed because the member ToString hides the free overloads inside
    // Tag.
    return Base::Format("[Tag type={0} mode={1} tagStart={2} attributeStart={3} contentStart={4}]", UI::ToString(Type),
                        UI::ToString(Mode), TagStart, AttributeStart, ContentStart);
}

namespace {

char16_t AsciiLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c; }

// Index of the first unit at or after `start` that is in `set`, or -1.
int IndexOfAny(std::u16string_view text, int start, std::u16string_view set) {
    for (int i = start; i < static_cast<int>(text.size()); ++i) {
        if (set.find(text[static_cast<size_t>(i)]) != std::u16string_view::npos) return i;
    }
    return -1;
}

int IndexOf(std::u16string_view text, char16_t c, int start) {
    if (start < 0 || start >= static_cast<int>(text.size())) return -1;
    const size_t found = text.find(c, static_cast<size_t>(start));
    return found == std::u16string_view::npos ? -1 : static_cast<int>(found);
}

}  // namespace

bool SmartTextParser::SubStrMatch(std::u16string_view text, int offset, int length, std::u16string_view comparer) {
    // Comparing the lengths first keeps a longer name such as "bold" from matching "b" by its
    // first letter.
    if (length != static_cast<int>(comparer.size()) || offset < 0 ||
        static_cast<size_t>(offset) + comparer.size() > text.size()) {
        return false;
    }
    for (size_t i = 0; i < comparer.size(); ++i) {
        if (AsciiLower(text[static_cast<size_t>(offset) + i]) != AsciiLower(comparer[i])) return false;
    }
    return true;
}

bool SmartTextParser::ProcessStyleTag(TagType tagType, std::u16string_view text, int start, int count, TagMode mode,
                                      int tagStart, int contentStart) {
    const std::u16string_view name = TagString[static_cast<size_t>(tagType)];
    if (!SubStrMatch(text, start, count, name)) return false;
    s_tagCache = Tag{tagType, mode, tagStart, start + static_cast<int>(name.size()), contentStart};
    return true;
}

bool SmartTextParser::ParseTag(std::u16string_view text, int& curr, std::vector<Tag>& result) {
    const int tagStart = IndexOf(text, u'<', curr);
    if (tagStart < 0) return false;
    const int close = IndexOf(text, u'>', tagStart + 1);
    if (close < 0) return false;

    // This test comes before the one for a leading slash, so "</>" counts as self-closing with an
    // empty name and matches no type.
    const bool slashBeforeClose = text[static_cast<size_t>(close - 1)] == u'/';
    TagMode mode = TagMode::Opening;
    int nameStart = tagStart + 1;
    if (slashBeforeClose) {
        mode = TagMode::SelfClosing;
    } else if (text[static_cast<size_t>(tagStart + 1)] == u'/') {
        mode = TagMode::Closing;
        nameStart = tagStart + 2;
    }
    // '>' is itself a delimiter and one exists at `close`, so the search cannot return -1 here. In
    // "<c=red>" the name starts at 1, the '=' at 2 ends it, and contentStart is 7.
    const int nameLength = IndexOfAny(text, nameStart, Delimiter) - nameStart;
    const int contentStart = close + 1;

    static constexpr TagType styleTypes[] = {TagType::Bold, TagType::Italic, TagType::Scale, TagType::Color};
    static constexpr TagType selfClosingTypes[] = {TagType::Image, TagType::LessThan, TagType::GreaterThan,
                                                   TagType::ZeroWidthSpace, TagType::NonBreakingSpace};
    bool matched = false;
    for (TagType type : styleTypes) {
        if ((matched = ProcessStyleTag(type, text, nameStart, nameLength, mode, tagStart, contentStart))) break;
    }
    // Without the slash before '>' these names stay unknown, so "<lt>" is left as literal text.
    if (!matched && slashBeforeClose) {
        for (TagType type : selfClosingTypes) {
            if ((matched = ProcessStyleTag(type, text, nameStart, nameLength, mode, tagStart, contentStart))) break;
        }
    }
    if (!matched) {
        matched = ProcessStyleTag(TagType::CustomStyle, text, nameStart, nameLength, mode, tagStart, contentStart);
    }

    // In "<<b>" the first '<' gives the unknown name "<b"; resuming at index 1 lets the real tag
    // be found.
    if (matched) {
        result.push_back(s_tagCache);
        curr = contentStart;
    } else {
        // The '<' stays literal; scanning resumes inside the unknown tag.
        curr = nameStart;
    }
    return true;
}

void SmartTextParser::Parse(std::u16string_view text, std::vector<Tag>& result) {
    result.clear();
    if (text.empty()) return;
    int curr = 0;
    // A '<' with no later '>' ends the scan, but the tags found before it are kept.
    while (ParseTag(text, curr, result) && curr < static_cast<int>(text.size())) {
    }
    if (result.empty()) return;

    s_tagNestingStackCache.clear();
    bool nested = true;
    for (const Tag& tag : result) {
        if (tag.Mode == TagMode::Opening) {
            s_tagNestingStackCache.push_back(tag.Type);
        } else if (tag.Mode == TagMode::Closing) {
            // A closing tag must match the innermost open one: "<b><i></b></i>" fails at "</b>"
            // because Italic is on top. Self-closing tags never touch the stack.
            if (s_tagNestingStackCache.empty() || s_tagNestingStackCache.back() != tag.Type) {
                nested = false;
                break;
            }
            s_tagNestingStackCache.pop_back();
        }
    }
    if (!nested || !s_tagNestingStackCache.empty()) result.clear();
}

std::u16string SmartTextParser::GetAttributeValue(std::u16string_view text, const Tag& tag) {
    const int length = static_cast<int>(text.size());
    if (tag.AttributeStart < 0 || tag.AttributeStart >= length || text[static_cast<size_t>(tag.AttributeStart)] != u'=') {
        return {};
    }
    // Steps back from the content over '>' or "/>" to the last unit of the value. For "<c=red>",
    // ContentStart 7 gives 5, and the value is units 3 to 5.
    int last = tag.ContentStart - (tag.Mode == TagMode::SelfClosing ? 3 : 2);
    if (last >= length) last = length - 1;
    while (last > tag.AttributeStart && WhiteSpaceDelimiter.find(text[static_cast<size_t>(last)]) != std::u16string_view::npos) {
        --last;
    }
    const int first = tag.AttributeStart + 1;
    // "<c=>" ends up here with last 2 and first 3.
    if (last < first) return {};
    return std::u16string(text.substr(static_cast<size_t>(first), static_cast<size_t>(last - first + 1)));
}

}  // namespace Corvane::UI
