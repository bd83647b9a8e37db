#pragma once
// Reads the designers' rumble file into the rumble table: every pattern
// "entry" gives one strength row of one pattern. Runs when the rumble asset
// is rebuilt, never in play.
#include <optional>
#include <string_view>

#include "input/RumbleResources.h"

namespace Vitrel::Input::RumbleParser {

// Throws Base::FormatException when the text is not well-formed, a required
// element is missing, a name matches no pattern, an entry has fewer than
// two actuators or its index lies outside 1 to 3.
Rumbles ParseRumbles(std::string_view rumbleSettings);

// The pattern whose name begins the text; logs "Unhandled name " + name
// as an error and answers nothing when none does.
std::optional<RumblePattern> NameToPattern(std::string_view name);

// A number in any of the file's styles: white space around it, a sign
// before or after, thousands separators ",", "." as the decimal point, an
// exponent, a currency sign. Anything else reads 0.
float ReadNumber(std::string_view text);

// The asset's table becomes the file's; on a fault the error is logged,
// the table stays as it was and the answer is false.
bool ImportRumbles(RumbleResources& asset, std::string_view rumbleSettings);

}  // namespace Vitrel::Input::RumbleParser
