#pragma once

namespace Corvane::UI {

// Registers the UI library's authored types (palette, fonts, styles, image
// sets, the colour appliers and the density helpers). Safe to call more
// than once.
void RegisterContentTypes();

}  // namespace Corvane::UI
