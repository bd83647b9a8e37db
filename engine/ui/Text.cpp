/*
 * Builds a label's mesh and preferred size from its text, using font glyphs when GlyphFont gives a
 * font and plain boxes otherwise. The setters mark vertices and, where the size can change, layout
 * as dirty; marking vertices also requests the glyphs early. Both drawing paths split the text
 * into lines, place the block by alignment and walk a pen along each line. Measuring and drawing
 * must skip and advance alike, or aligned text would shift.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include "base/Unicode.h"
#include "engine/text/Font.h"
#include "engine/ui/ImageGeometry.h"

namespace Engine {
namespace {
// Lines of the text as counts of code points, each with its visible positions.
std::vector<std::vector<bool>> Lines(const std::string& text) {
    // Starts with one line, so empty text yields one empty line and "a\n" yields two.
    std::vector<std::vector<bool>> lines(1);
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Reads the UTF-8 length from the lead byte: 0xC3 shifted right by 5 is 6, so it takes two
        // bytes. A stray byte counts as one, so the loop always advances.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            // Blanks take a cell but are marked invisible, so they widen the line without drawing
            // a box.
            lines.back().push_back(c != ' ' && c != '\t');
        }
        i += len;
    }
    return lines;
}

// Lines of the text as UTF-16 units, without line breaks.
std::vector<std::u16string> Lines16(const std::string& text) {
    std::vector<std::u16string> lines(1);
    for (char16_t c : Base::Utf8ToUtf16(text)) {
        if (c == u'\n')
            lines.emplace_back();
        else if (c != u'\r')
            lines.back().push_back(c);
    }
    return lines;
}

// Characters the font cannot supply add nothing, just as PopulateGlyphs skips them, so the
// measured width fits what is drawn.
float Width(const Font& font, std::u16string_view line, int size) {
    float width = 0.0f;
    for (char16_t c : line) {
        CharacterInfo info;
        if (font.GetCharacterInfo(c, info, size)) width += info.advance;
    }
    return width;
}

float AdvanceOfBox(int fontSize) { return static_cast<float>(fontSize) * 0.6f; }
}  // namespace

void Text::SetText(std::string value) {
    if (m_Text == value) return;
    m_Text = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFontSize(int value) {
    // Clamped before the comparison, so asking for 400 when the size is already 300 changes
    // nothing.
    value = std::clamp(value, 0, 300);
    if (m_FontSize == value) return;
    m_FontSize = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetAlignment(TextAnchor value) {
    if (m_Alignment == value) return;
    m_Alignment = value;
    // Alignment moves the glyphs but not the preferred size, so the layout stays valid.
    SetVerticesDirty();
}

void Text::SetLineSpacing(float value) {
    if (m_LineSpacing == value) return;
    m_LineSpacing = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::RequestGlyphs() const {
    Font* f = GlyphFont();
    if (!f || m_Text.empty() || m_FontSize <= 0) return;
    Requesting([&] { f->RequestCharactersInTexture(Base::Utf8ToUtf16(m_Text), m_FontSize); });
}

void Text::SetVerticesDirty() {
    // Requesting now, outside the graphic pass, lets other labels hear of a
    // repack while they can still be queued for a rebuild.
    if (IsActive()) RequestGlyphs();
    MaskableGraphic::SetVerticesDirty();
}

// Scales the font's own line height to the label's size: 40 at a font size of 32 becomes 20 at 16,
// and 30 with a spacing of 1.5. Without a font, 16 gives 16 x 1.5 = 24.
float Text::lineHeight() const {
    if (Font* f = GlyphFont())
        return f->lineHeight() * static_cast<float>(m_FontSize) / static_cast<float>(f->fontSize()) * m_LineSpacing;
    return static_cast<float>(m_FontSize) * m_LineSpacing;
}

float Text::preferredWidth() const {
    if (Font* f = GlyphFont()) {
        // Must come before measuring, since Width leaves out characters that have no info at this
        // size.
        RequestGlyphs();
        float widest = 0.0f;
        for (const auto& line : Lines16(m_Text)) widest = std::max(widest, Width(*f, line, m_FontSize));
        return widest;
    }
    size_t longest = 0;
    for (const auto& line : Lines(m_Text)) longest = std::max(longest, line.size());
    return static_cast<float>(longest) * AdvanceOfBox(m_FontSize);
}

float Text::preferredHeight() const {
    // Empty text needs its own case because Lines still returns one line for it. Counting with
    // Lines suits the font path too, as both splitters break only at '\n'.
    return m_Text.empty() ? 0.0f : static_cast<float>(Lines(m_Text).size()) * lineHeight();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // Cleared before the early return, so emptying the text also removes the old mesh.
    vh.Clear();
    if (m_Text.empty() || m_FontSize <= 0) return;
    if (Font* f = GlyphFont())
        PopulateGlyphs(vh, *f);
    else
        PopulateBoxes(vh);
}

void Text::PopulateGlyphs(VertexHelper& vh, Font& font) {
    RequestGlyphs();
    const Rect r = GetPixelAdjustedRect();
    const auto lines = Lines16(m_Text);
    // The arithmetic relies on the anchors being numbered row by row in threes: 5 gives 5 % 3 = 2,
    // right, and 5 / 3 = 1, middle. Reordering the enum would break it.
    const int a = static_cast<int>(m_Alignment);
    const float column = (a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float row = (a / 3) * 0.5f;     // 0 upper, 0.5 middle, 1 lower
    const float ascent = font.ascent() * static_cast<float>(m_FontSize) / static_cast<float>(font.fontSize());
    const float step = lineHeight();
    // In a rect 100 high, two lines of 20 centred start 30 below the top edge. Text taller than
    // the rect makes the difference negative and spills over instead of being cut.
    const float top = r.yMax() - (r.height - static_cast<float>(lines.size()) * step) * row;
    const Color32 c = m_Color;
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = r.x + (r.width - Width(font, lines[l], m_FontSize)) * column;
        // y grows upwards, so each further line subtracts another step.
        const float baseline = top - ascent - step * static_cast<float>(l);
        for (char16_t ch : lines[l]) {
            CharacterInfo info;
            if (!font.GetCharacterInfo(ch, info, m_FontSize)) continue;
            // A glyph without area, such as a space, gets no quad, but the pen still advances
            // below.
            if (info.maxX > info.minX && info.maxY > info.minY) {
                const float x0 = x + info.minX, x1 = x + info.maxX;
                const float y0 = baseline + info.minY, y1 = baseline + info.maxY;
                const Vector2 bl = info.uvBottomLeft(), tl = info.uvTopLeft(), tr = info.uvTopRight(),
                              br = info.uvBottomRight();
                // Taken before the vertices are added, so the triangles index this quad and not
                // the start of the mesh.
                const int i = vh.currentVertCount();
                vh.AddVert({x0, y0, 0}, c, {bl.x, bl.y, 0, 0});
                vh.AddVert({x0, y1, 0}, c, {tl.x, tl.y, 0, 0});
                vh.AddVert({x1, y1, 0}, c, {tr.x, tr.y, 0, 0});
                vh.AddVert({x1, y0, 0}, c, {br.x, br.y, 0, 0});
                vh.AddTriangle(i, i + 1, i + 2);
                vh.AddTriangle(i + 2, i + 3, i);
            }
            x += info.advance;
        }
    }
}

void Text::PopulateBoxes(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const auto lines = Lines(m_Text);
    const int a = static_cast<int>(m_Alignment);
    const float column = (a % 3) * 0.5f;
    const float row = (a / 3) * 0.5f;
    const float size = static_cast<float>(m_FontSize);
    const float step = lineHeight();
    const float blockHeight = static_cast<float>(lines.size()) * step;
    const float top = r.yMax() - (r.height - blockHeight) * row;
    const Color32 c = m_Color;
    for (size_t l = 0; l < lines.size(); ++l) {
        const float width = static_cast<float>(lines[l].size()) * AdvanceOfBox(m_FontSize);
        float x = r.x + (r.width - width) * column;
        // At size 10 with spacing 1, the box starts 1.5 above the bottom of its line and is 7
        // high, leaving 1.5 free above it as well.
        const float baseline = top - step * static_cast<float>(l + 1) + size * 0.15f;
        for (bool visible : lines[l]) {
            if (visible)
                ImageGeometry::AddQuad(vh, {x + size * 0.05f, baseline}, {x + size * 0.55f, baseline + size * 0.7f}, c,
                                       {0, 0}, {1, 1});
            // Moves by the full cell, seen or not. At size 10 the box covers 0.5 to 5.5 of a cell
            // 6 wide, so neighbours stay 1 apart.
            x += AdvanceOfBox(m_FontSize);
        }
    }
}

}  // namespace Engine
