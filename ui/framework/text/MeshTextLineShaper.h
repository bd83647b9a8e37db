#pragma once
// The game's line hook for the engine's mesh text labels: each line gets
// the same shaping (Arabic joining forms and ligatures, Thai glyph
// variants) and bidirectional reordering as smart text, its direction found
// from the text itself, so a right-to-left name reads right in any
// language. Lines without right-to-left or Thai characters pass unchanged.
#include <string_view>

#include "engine/ui/MeshTextLineHook.h"

namespace Corvane::UI {

class MeshTextLineShaper {
public:
    static void ShapeLine(std::u16string_view line, Engine::MeshTextShapedLine& shaped);
    // Makes it the hook of every mesh text label.
    static void Install();
};

}  // namespace Corvane::UI
