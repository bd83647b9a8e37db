#pragma once
// Which rich texts draw with which font, so that a font atlas repack
// re-dirties only the texts of that font. The font-texture notification is
// listened to only while some text is tracked. A text is tracked under one
// font at a time and is always untracked before it is destroyed.
#include <unordered_map>
#include <vector>

namespace Engine {
class Font;
}

namespace Corvane::UI {

class SmartText;

class FontUpdateTracker {
public:
    // Lists the text under its active font (once); no font, no entry. A text
    // listed under another font moves.
    static void TrackText(SmartText* text);
    static void UntrackText(SmartText* text);
    // Tells every text listed for the font, in list order.
    static void RebuildForFont(Engine::Font* font);
    static bool IsTracked(const SmartText* text);
    static int TrackedFontCount() { return static_cast<int>(m_Tracked.size()); }

private:
    static std::unordered_map<Engine::Font*, std::vector<SmartText*>> m_Tracked;
};

}  // namespace Corvane::UI
