#pragma once
// What must hold for any text given to the markup parser: every tag it
// reports lies inside the text, starts at a '<' and ends just after a '>',
// tags follow each other without overlapping, they are properly nested (or
// none is reported), and each attribute value lies inside its tag. Shared
// by the mutation test and the libFuzzer entry point.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/framework/SmartTextParser.h"

namespace MarkupFuzz {

// Bytes as UTF-16 units, one each (the parser only looks at ASCII units).
inline std::u16string AsText(std::span<const uint8_t> input) { return std::u16string(input.begin(), input.end()); }

// Empty when the text passed; otherwise what went wrong.
inline std::string CheckMarkup(const std::u16string& text) {
    using namespace Corvane::UI;
    std::vector<Tag> tags;
    SmartTextParser::Parse(text, tags);
    const int length = static_cast<int>(text.size());
    int previousEnd = 0;
    std::vector<TagType> open;
    for (const Tag& tag : tags) {
        if (tag.TagStart < previousEnd || tag.ContentStart > length || tag.AttributeStart <= tag.TagStart ||
            tag.AttributeStart >= tag.ContentStart || text[static_cast<size_t>(tag.TagStart)] != u'<' ||
            text[static_cast<size_t>(tag.ContentStart - 1)] != u'>') {
            return "tag out of place: " + tag.ToString();
        }
        previousEnd = tag.ContentStart;
        if (tag.Mode == TagMode::Opening) open.push_back(tag.Type);
        if (tag.Mode == TagMode::Closing) {
            if (open.empty() || open.back() != tag.Type) return "tags reported that are not nested: " + tag.ToString();
            open.pop_back();
        }
        const std::u16string value = SmartTextParser::GetAttributeValue(text, tag);
        const size_t first = static_cast<size_t>(tag.AttributeStart) + 1;
        if (!value.empty() && (first + value.size() > static_cast<size_t>(tag.ContentStart - 1) ||
                               text.compare(first, value.size(), value) != 0)) {
            return "attribute value outside its tag: " + tag.ToString();
        }
    }
    if (!open.empty()) return "an unclosed tag was reported";
    return {};
}

}  // namespace MarkupFuzz
