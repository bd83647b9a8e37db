#pragma once

namespace Corvane::UI {

// Registers the UI library's authored types (palette, fonts, styles, image
// sets and the colour appliers). Safe to call more than once.
void RegisterContentTypes();

}  // namespace Corvane::UI
