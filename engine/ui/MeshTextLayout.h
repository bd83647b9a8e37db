#pragma once
// Lays out a mesh text label's characters at one size: lines split at line
// breaks (no wrapping), each line upper-cased when asked and passed through
// the line hook, glyphs requested from the font and read back. Positions
// are kept per line (x from the line's pen start, y from its baseline), so
// one layout serves every rect and alignment; Place() answers where the
// lines go in a rect.
#include <string>
#include <vector>

#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector2.h"
#include "engine/text/CharacterInfo.h"
#include "engine/ui/MeshTextLineHook.h"
#include "engine/ui/MeshTextMarkup.h"
#include "engine/ui/MeshTextStyle.h"

namespace Engine {

class Font;

class MeshTextLayout {
public:
    struct Settings {
        float size = 36.0f;
        MeshTextFontStyles styles = MeshTextFontStyles::Normal;
        // Fixed advances are authored at the label's font size: an
        // auto-sized label scales them with its text.
        float monoScale = 1.0f;
        const MeshTextLineHook* hook = nullptr;
    };
    struct Glyph {
        float x0, y0, x1, y1;  // ink box, from the line's pen start and baseline
        Vector2 uvBottomLeft, uvTopLeft, uvTopRight, uvBottomRight;
        int source;  // index into the characters: its tags' colour
        int line;
    };
    struct Line {
        float width = 0.0f;     // sum of the advances
        float firstX = -1.0f;   // pen x of the text's first character when it is on this line, else -1
    };
    // Where the lines sit in a rect.
    struct Placement {
        std::vector<float> lineX;  // pen start of each line
        float firstBaseline = 0.0f;
        Rect bounds;              // the lines' advance boxes, top of the first to the bottom of the last
        Vector2 firstCharacterBottomLeft;
    };

    // Lays out `chars` with `font` (which must be able to draw); glyphs the
    // font has none of take no room unless a fixed advance gives them one.
    void Build(const std::vector<MeshTextChar>& chars, Font& font, const Settings& settings);
    void Clear();

    const std::vector<Glyph>& glyphs() const { return m_glyphs; }
    const std::vector<Line>& lines() const { return m_lines; }
    float width() const;
    float height() const { return static_cast<float>(m_lines.size()) * m_lineHeight; }
    float lineHeight() const { return m_lineHeight; }

    void Place(const Rect& rect, MeshTextAlignment alignment, Placement& out) const;

private:
    void ShapeLines(const std::vector<MeshTextChar>& chars, bool upperCase, const MeshTextLineHook* hook);

    // Every line shaped, one after another: the glyph codes and the
    // character each stands for; m_lineEnds[i] ends line i.
    std::u16string m_codes;
    std::vector<int> m_sources;
    std::vector<size_t> m_lineEnds;
    std::u16string m_logical;
    std::vector<int> m_logicalSources;  // the character of each unit of m_logical
    MeshTextShapedLine m_shaped;
    std::u16string m_request[4];  // by font style

    std::vector<Glyph> m_glyphs;
    std::vector<Line> m_lines;
    float m_lineHeight = 0.0f;
    float m_ascent = 0.0f;
};

}  // namespace Engine
