/*
 * Formats a style as one readable line, with the font style as its number and the character
 * spacing left out.
 */
#include "ui/framework/text/TextStyle.h"

#include "base/Format.h"

namespace Corvane::UI {

std::string Style::ToString() const {
    const std::string colour = Base::Format("RGBA({0}, {1}, {2}, {3})", Color.r, Color.g, Color.b, Color.a);
    return Base::Format("[Style style={0} size={1} glyphHeight={2} color={3}]", static_cast<int>(FontStyle), FontSize,
                        GlyphHeight, colour);
}

}  // namespace Corvane::UI
