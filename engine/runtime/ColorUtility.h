#pragma once
// Colours written as text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex
// digits of either case) or one of the usual colour names ("red", "cyan",
// "grey"/"gray", ...). Short forms repeat each digit ("#F0A" = "#FF00AA");
// forms without alpha are opaque.
#include <string_view>

#include "engine/runtime/Color.h"

namespace Engine {

struct ColorUtility {
    // True and `out` set on success; false and `out` untouched otherwise.
    static bool TryParseHtmlString(std::string_view text, Color& out);
};

}  // namespace Engine
