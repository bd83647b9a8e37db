/*
 * Turns parsed characters into lines of glyph quads, then works out where those lines sit in a
 * rect. Build has ShapeLines split the text and pass each line through the hook, requests the
 * glyphs from the font, and lays quads along a pen. m_codes holds the codes to draw, m_sources the
 * index in chars each came from, and m_lineEnds where each line stops in both. Quads are relative
 * to their line's start and baseline, so Place can serve another rect or alignment without a new
 * Build.
 */
#include "engine/ui/MeshTextLayout.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/runtime/Debug.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Maps one code unit to exactly one, which keeps m_logical and m_logicalSources the same length.
// Half of a surrogate pair is no character by itself and passes through unchanged.
char16_t Upper(char16_t c) {
    if (c < 0x80) return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
    if (IsSurrogate(c)) return c;
    const UChar32 upper = u_toupper(c);
    // A simple mapping that leaves the basic plane keeps the character.
    return upper <= 0xFFFF ? static_cast<char16_t>(upper) : c;
}

// Sources must match the glyphs in number and lie within the line, since they are used as indexes
// later. They may repeat, skip or reorder characters, and an empty answer passes too and leaves
// the line blank.
bool Valid(const MeshTextShapedLine& shaped, size_t lineLength) {
    if (shaped.sources.size() != shaped.glyphs.size()) return false;
    for (int s : shaped.sources)
        if (s < 0 || static_cast<size_t>(s) >= lineLength) return false;
    return true;
}

}  // namespace

void MeshTextLayout::Clear() {
    m_glyphs.clear();
    m_lines.clear();
    m_lineHeight = 0.0f;
    m_ascent = 0.0f;
}

float MeshTextLayout::width() const {
    float widest = 0.0f;
    for (const Line& line : m_lines) widest = std::max(widest, line.width);
    return widest;
}

void MeshTextLayout::ShapeLines(const std::vector<MeshTextChar>& chars, bool upperCase, const MeshTextLineHook* hook) {
    m_codes.clear();
    m_sources.clear();
    m_lineEnds.clear();
    if (chars.empty()) return;
    // The <= gives text that ends in a line break its empty last line: "a\n" has size 2, so begin
    // takes 0 and then 2, and m_lineEnds becomes {1, 1}.
    for (size_t begin = 0; begin <= chars.size();) {
        size_t end = begin;
        while (end < chars.size() && chars[end].code != u'\n') ++end;
        m_logical.clear();
        m_logicalSources.clear();
        for (size_t i = begin; i < end; ++i) {
            if (chars[i].code == u'\r') continue;
            m_logical.push_back(upperCase ? Upper(chars[i].code) : chars[i].code);
            m_logicalSources.push_back(static_cast<int>(i));
        }
        bool shaped = false;
        if (hook && *hook && !m_logical.empty()) {
            m_shaped.Clear();
            (*hook)(m_logical, m_shaped);
            shaped = Valid(m_shaped, m_logical.size());
            if (!shaped) {
                static bool s_reported = false;
                if (!s_reported) {
                    s_reported = true;
                    Debug::LogError("The mesh text line hook answered glyphs that do not match their line; "
                                    "lines are drawn unshaped");
                }
            }
        }
        if (shaped) {
            m_codes += m_shaped.glyphs;
            // The hook counts from the start of its line, so its sources are turned into indexes
            // in chars. In "ab\ncd", source 1 of the second line becomes 4.
            for (int s : m_shaped.sources) m_sources.push_back(m_logicalSources[static_cast<size_t>(s)]);
        } else {
            m_codes += m_logical;
            m_sources.insert(m_sources.end(), m_logicalSources.begin(), m_logicalSources.end());
        }
        m_lineEnds.push_back(m_codes.size());
        begin = end + 1;
    }
}

void MeshTextLayout::Build(const std::vector<MeshTextChar>& chars, Font& font, const Settings& settings) {
    Clear();
    ShapeLines(chars, HasFlag(settings.styles, MeshTextFontStyles::UpperCase), settings.hook);
    if (m_lineEnds.empty()) return;

    // The font is asked for whole pixel sizes and scale makes up the difference: size 36.4 uses
    // glyphs of 36 scaled by about 1.011. The minimum of 1 keeps the division valid at size 0.
    const int pixels = std::max(1, static_cast<int>(std::lround(settings.size)));
    const float scale = settings.size / static_cast<float>(pixels);
    const bool allBold = HasFlag(settings.styles, MeshTextFontStyles::Bold);
    const int italic = HasFlag(settings.styles, MeshTextFontStyles::Italic) ? 2 : 0;
    const auto styleOf = [&](size_t k) {
        return static_cast<FontStyle>((allBold || chars[static_cast<size_t>(m_sources[k])].bold ? 1 : 0) | italic);
    };

    for (auto& r : m_request) r.clear();
    for (size_t k = 0; k < m_codes.size(); ++k) m_request[static_cast<int>(styleOf(k))].push_back(m_codes[k]);
    // All styles are requested before any glyph is read, because a request can repack the atlas
    // and make UVs read earlier stale.
    for (int s = 0; s < 4; ++s)
        if (!m_request[s].empty()) font.RequestCharactersInTexture(m_request[s], pixels, static_cast<FontStyle>(s));

    const float toSize = settings.size / static_cast<float>(font.fontSize());
    m_ascent = font.ascent() * toSize;
    m_lineHeight = font.lineHeight() * toSize;

    // The text's first character is the lowest source; a hook may have
    // folded it into another glyph, so the lowest one drawn stands for it.
    int firstSource = INT_MAX, firstLine = -1;
    float firstX = 0.0f;
    size_t k = 0;
    for (size_t l = 0; l < m_lineEnds.size(); ++l) {
        float pen = 0.0f;
        for (; k < m_lineEnds[l]; ++k) {
            const MeshTextChar& c = chars[static_cast<size_t>(m_sources[k])];
            CharacterInfo info;
            const bool has = font.GetCharacterInfo(m_codes[k], info, pixels, styleOf(k));
            const float advance = has ? info.advance * scale : 0.0f;
            const bool mono = c.monoAdvance > 0.0f;
            const float cell = mono ? c.monoAdvance * settings.monoScale : advance;
            // A missing glyph takes no room unless a fixed advance reserves its cell.
            if (!has && !mono) continue;
            // With a reversed line, "abc" drawn as c, b, a, source 0 comes last, so firstX is the
            // combined advance of c and b.
            if (m_sources[k] < firstSource) {
                firstSource = m_sources[k];
                firstLine = static_cast<int>(l);
                firstX = pen;
            }
            // A fixed advance centres the glyph in its cell.
            const float x = pen + (mono ? (cell - advance) * 0.5f : 0.0f);
            // Glyphs without area, such as spaces, move the pen but add no quad.
            if (has && info.maxX > info.minX && info.maxY > info.minY)
                m_glyphs.push_back({x + info.minX * scale, info.minY * scale, x + info.maxX * scale, info.maxY * scale,
                                    info.uvBottomLeft(), info.uvTopLeft(), info.uvTopRight(), info.uvBottomRight(),
                                    m_sources[k], static_cast<int>(l)});
            pen += cell;
        }
        // A firstX of -1 marks a line without the text's first character; at most one line is
        // given a real value below.
        m_lines.push_back({pen, -1.0f});
    }
    if (firstLine >= 0) m_lines[static_cast<size_t>(firstLine)].firstX = firstX;
}

void MeshTextLayout::Place(const Rect& rect, MeshTextAlignment alignment, Placement& out) const {
    const float across = HorizontalPlace(alignment);
    const float blockHeight = height();
    // The free height is shared out by the alignment: a rect 100 high, a block of 60 and a place
    // of 0.5 put the top 20 below yMax. A block taller than the rect makes this negative and
    // overhangs.
    const float top = rect.yMax() - (rect.height - blockHeight) * VerticalPlace(alignment);
    out.firstBaseline = top - m_ascent;
    out.lineX.clear();
    float left = rect.x + rect.width * across, right = left;
    for (const Line& line : m_lines) {
        const float x = rect.x + (rect.width - line.width) * across;
        out.lineX.push_back(x);
        // The first line replaces the aligned point that left and right start from, which stands
        // only when there are no lines.
        if (out.lineX.size() == 1) {
            left = x;
            right = x + line.width;
        } else {
            left = std::min(left, x);
            right = std::max(right, x + line.width);
        }
    }
    out.bounds = Rect::MinMaxRect(left, top - blockHeight, right, top);
    out.firstCharacterBottomLeft = {left, top - blockHeight};
    for (size_t l = 0; l < m_lines.size(); ++l)
        if (m_lines[l].firstX >= 0.0f)
            out.firstCharacterBottomLeft = {out.lineX[l] + m_lines[l].firstX,
                                            top - static_cast<float>(l + 1) * m_lineHeight};
}

}  // namespace Engine
