#pragma once
// The font and layout settings of a rich-text graphic, as authored. A global
// font name, when set, wins over the font field (the global font list picks
// the font per language). Loaded data is clamped to what the generator can
// draw (Clamp).
#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/FontStyle.h"
#include "engine/ui/TextAnchor.h"

namespace Corvane::UI {

struct FontData {
    static constexpr int MaxFontSize = 300;

    std::string m_GlobalFont;
    std::shared_ptr<Engine::Font> m_Font;
    int m_FontSize = 14;
    Engine::FontStyle m_FontStyle = Engine::FontStyle::Normal;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;
    bool m_AlignByGeometry = false;
    Engine::TextAnchor m_Alignment = Engine::TextAnchor::UpperLeft;
    bool m_RichText = true;
    int m_HorizontalOverflow = 0;  // Wrap, Overflow, clip, ellipsis
    int m_VerticalOverflow = 0;    // Truncate, Overflow
    float m_LineSpacing = 1.0f;
    float m_CharacterSpacing = 0.0f;  // a fraction of the font size
    bool m_UnruntWordFit = false;
    float m_UnruntRatio = 0.2f;

    static FontData defaultFontData() { return {}; }
    // Sizes into 0..300, the unrunt ratio into 0..0.9.
    void Clamp();
};

}  // namespace Corvane::UI
