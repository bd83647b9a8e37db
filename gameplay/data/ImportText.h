#pragma once
// How the editor's XML files write numbers, words and lists: decimals with
// "." whatever the process locale, plain decimal integers, true/false in any
// letter case, lists separated by single spaces. Required values that are
// missing or malformed throw Base::FormatException naming what was read;
// the Try forms answer nothing instead.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace Vitrel::Gameplay::ImportText {

std::optional<float> TryFloat(std::string_view text);
std::optional<int32_t> TryInt(std::string_view text);
std::optional<bool> TryBool(std::string_view text);

// Splits on single spaces; an empty piece (two spaces in a row, a leading
// or trailing space) is kept as an empty piece, which no number reads.
std::vector<std::string_view> SplitSpaces(std::string_view text);

// The attribute's text; throws when the node lacks it.
std::string_view RequiredAttribute(const pugi::xml_node& node, const char* name);
// The first descendant of that name; throws when there is none.
pugi::xml_node RequiredDescendant(const pugi::xml_node& node, const char* name);

float RequiredFloat(std::string_view text, std::string_view what);
int32_t RequiredInt(std::string_view text, std::string_view what);
// "true" or "false" in any letter case, nothing else.
bool RequiredBool(std::string_view text, std::string_view what);
// Exactly `count` decimals (or at least `count` when `extraAllowed`).
std::vector<float> RequiredFloats(std::string_view text, size_t count, bool extraAllowed, std::string_view what);
std::vector<int32_t> RequiredInts(std::string_view text, std::string_view what);

// Every descendant element of that name, in document order.
std::vector<pugi::xml_node> Descendants(const pugi::xml_node& node, std::string_view name);

// Parses a whole document; throws with pugixml's description and offset.
void LoadDocument(pugi::xml_document& document, std::string_view text, std::string_view what);

}  // namespace Vitrel::Gameplay::ImportText
