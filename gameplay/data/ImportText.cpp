/*
 * Reads text taken from XML into numbers, booleans, lists and nodes, in two layers. The Try
 * functions return an empty optional unless the whole text is one value; the Required functions
 * build on them and turn that empty result into an exception through Malformed. The list readers
 * split first and pass pieces to the single-value reader, so one bad piece they read rejects the
 * list. Views returned here point into the caller's text or the pugixml document, which must
 * outlive them.
 */
#include "gameplay/data/ImportText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Vitrel::Gameplay::ImportText {

namespace {

[[noreturn]] void Malformed(std::string_view what, std::string_view text) {
    throw Base::FormatException(Base::Format("{0}: '{1}' does not read", std::string(what), std::string(text)));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // can hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<float> TryFloat(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale; the whole text must be the number.
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // ptr stops at the first character that is not part of the number, so "1.5x" fails here, as do
    // " 1" and "+1", which from_chars does not accept.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<int32_t> TryInt(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12.0" stops at the "." and 2147483648 sets ec as out of range; both give nothing.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<bool> TryBool(std::string_view text) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::vector<std::string_view> SplitSpaces(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t space = text.find(' ', start);
        if (space == std::string_view::npos) {
            // After a trailing space start equals text.size(), which substr accepts, giving the
            // empty last piece. Empty text likewise gives one empty piece, not an empty list.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, space - start));
        start = space + 1;
    }
}

std::string_view RequiredAttribute(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        throw Base::FormatException(Base::Format("<{0}> lacks the attribute \"{1}\"", node.name(), name));
    // An attribute that is present but empty passes; its absence is what throws.
    return attribute.value();
}

pugi::xml_node RequiredDescendant(const pugi::xml_node& node, const char* name) {
    const pugi::xml_node found = node.find_node([name](const pugi::xml_node& n) {
        return std::string_view(n.name()) == name;
    });
    if (!found) throw Base::FormatException(Base::Format("<{0}> lacks the element <{1}>", node.name(), name));
    return found;
}

float RequiredFloat(std::string_view text, std::string_view what) {
    if (auto value = TryFloat(text)) return *value;
    Malformed(what, text);
}

int32_t RequiredInt(std::string_view text, std::string_view what) {
    if (auto value = TryInt(text)) return *value;
    Malformed(what, text);
}

bool RequiredBool(std::string_view text, std::string_view what) {
    if (auto value = TryBool(text)) return *value;
    Malformed(what, text);
}

std::vector<float> RequiredFloats(std::string_view text, size_t count, bool extraAllowed, std::string_view what) {
    const auto pieces = SplitSpaces(text);
    // With count 2 and extraAllowed, "1 2 x" gives 1 and 2, since the loop below does not read the
    // third piece.
    if (pieces.size() < count || (!extraAllowed && pieces.size() != count)) Malformed(what, text);
    std::vector<float> values;
    for (size_t i = 0; i < count; ++i) values.push_back(RequiredFloat(pieces[i], what));
    return values;
}

std::vector<int32_t> RequiredInts(std::string_view text, std::string_view what) {
    std::vector<int32_t> values;
    for (std::string_view piece : SplitSpaces(text)) values.push_back(RequiredInt(piece, what));
    return values;
}

std::vector<pugi::xml_node> Descendants(const pugi::xml_node& node, std::string_view name) {
    struct Collector : pugi::xml_tree_walker {
        std::string_view name;
        std::vector<pugi::xml_node> found;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element && std::string_view(n.name()) == name) found.push_back(n);
            return true;
        }
    } collector;
    collector.name = name;
    // traverse is not const, so it runs on a copy of the handle, which refers to the same node.
    // The walk visits what lies below that node, not the node itself.
    pugi::xml_node start = node;
    start.traverse(collector);
    return std::move(collector.found);
}

void LoadDocument(pugi::xml_document& document, std::string_view text, std::string_view what) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw Base::FormatException(Base::Format("{0} is not well-formed XML: {1} at offset {2}", std::string(what),
                                                 result.description(), static_cast<int64_t>(result.offset)));
}

}  // namespace Vitrel::Gameplay::ImportText
