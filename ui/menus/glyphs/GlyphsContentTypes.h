#pragma once
// Content registration of the glyph handler and the glyph components.

namespace Vitrel::UI {

void RegisterGlyphsContentTypes();

}  // namespace Vitrel::UI
