#pragma once
// The style the text generator draws with at a point of the text: markup
// tags push changed copies of it and closing tags pop them.
#include <string>

#include "engine/text/FontStyle.h"
#include "engine/ui/Color32.h"

namespace Corvane::UI {

struct Style {
    Engine::FontStyle FontStyle = Engine::FontStyle::Normal;
    int FontSize = 0;
    int GlyphHeight = 0;       // the height inline images are scaled to
    int CharacterSpacing = 0;  // pixels added to every advance
    Engine::Color32 Color = Engine::Color32::white();

    // Images follow the font size; the spacing setting is a fraction of it.
    void UpdateGlyphHeightAndCharacterSpacing(float characterSpacing) {
        GlyphHeight = FontSize;
        CharacterSpacing = static_cast<int>(static_cast<float>(FontSize) * characterSpacing);
    }

    std::string ToString() const;
};

}  // namespace Corvane::UI
