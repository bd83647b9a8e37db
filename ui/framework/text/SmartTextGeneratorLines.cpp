// The walk without wrapping (lines end only at line feeds; when drawing,
// clip and ellipsis cut lines wider than the box) and the smallest advance
// that the orphan-avoiding width search steps by.
#include <algorithm>
#include <climits>

#include "ui/framework/text/SmartTextGenerator.h"

namespace Corvane::UI {

// Both walks read characters through GetNextChar once BeginWalk has requested the glyphs and reset
// the static walk state, and each exit after that hands the style stack back to its pool. The
// unwrapped walk collects one line at a time in the shared line cache; when rendering it also
// fixes the display order, and it does so before the callback, which may read line, skip list and
// order. A measuring walk adds no markers, builds no order and reports uncut widths.
void SmartTextGenerator::TextWalker(int baseFontSize, LayoutMode layoutMode, ProcessLineDelegate processLineCallback) {
    if (!m_settings.font || !m_bidiContext) return;
    Engine::Font& font = *m_settings.font;
    const bool rendering = layoutMode == LayoutMode::Rendering;
    const float width = m_settings.generationExtents.x;
    const int overflow = m_settings.horizontalOverflow;
    const int length = static_cast<int>(WalkText().size());
    SimpleDynamicArray<CharData>& line = s_lineCharInfoCache;

    const bool withEllipsis = overflow == SmartTextGenerationSettings::Ellipsis;
    const auto baseStyle = static_cast<Engine::FontStyle>(m_settings.fontStyle & 3);
    if (withEllipsis) font.RequestCharactersInTexture(u"\u2026", baseFontSize, baseStyle);
    BeginWalk(baseFontSize);
    // Read after the text's own requests: one of them may have repacked the
    // atlas and moved the ellipsis.
    CharData ellipsis;
    Engine::CharacterInfo glyph;
    if (withEllipsis && font.GetCharacterInfo(u'\u2026', glyph, baseFontSize, baseStyle)) {
        if (rendering) {
            ellipsis.Set(-1, glyph, m_settings.color);
        } else {
            ellipsis.SetForLayoutOnly(glyph);
        }
    }
    int lineStart = 0;
    float lineWidth = 0, lineHeight = 0;
    while (s_currChar < length) {
        const char16_t ch = GetNextChar(baseFontSize);
        // The read has already moved past the character. For a tag this is the index of its
        // closing '>': a tag at 4 to 6 gives 6, with 4 and 5 already in the skip list.
        const int i = s_currChar - 1;
        if (ch == u'\n') {
            if (rendering) {
                AddToDynamicArray(line, CharData::Marker(i, u'\n'));
                GenerateDisplayOrder(lineStart, s_currChar);
            }
        } else if (IsSkippedCharacter(ch)) {
            s_skipList.push_back(i);
            continue;
        } else {
            CharData data;
            float charHeight = 0;
            // On failure MeasureChar has put the index in the skip list itself, so adding it here
            // would record it twice.
            if (!MeasureChar(ch, i, layoutMode, data, charHeight)) continue;
            lineWidth += data.Advance;
            if (!rendering || lineWidth <= width || overflow == SmartTextGenerationSettings::Wrap ||
                overflow == SmartTextGenerationSettings::Overflow) {
                AddToDynamicArray(line, data);
                lineHeight = std::max(lineHeight, charHeight);
                continue;
            }
            // Drawing a line that overflows: this character is not shown.
            lineWidth -= data.Advance;
            int cut = i;
            if (overflow == SmartTextGenerationSettings::Ellipsis) {
                // Makes room for the ellipsis: with a box of 100, an ellipsis of 12 and a line of
                // 95 ending in advances 8 and 6, the width drops to 89, then 81. An emptied line
                // stops the loop, so the ellipsis may still be wider than a very narrow box.
                while (lineWidth > width - ellipsis.Advance && line.Length() > 0) {
                    const CharData& last = line[line.Length() - 1];
                    lineWidth -= last.Advance;
                    cut = last.CharIndex;
                    line.RemoveLast();
                }
                // The ellipsis takes over the index of the first character it replaces; the cut
                // then moves one past it, as the order's end index is exclusive.
                ellipsis.CharIndex = cut;
                AddToDynamicArray(line, ellipsis);
                ++cut;
                lineWidth += ellipsis.Advance;
            }
            // Without a further line feed this is the last line, so reading stops at the cut and
            // the end-of-text marker lands there.
            if (!FastForwardToNewLineChar(baseFontSize)) {
                s_currChar = cut;
                break;
            }
            if (rendering) GenerateDisplayOrder(lineStart, cut);
        }
        // The line ends here.
        lineStart = s_currChar;
        if (!ProcessLineCallback(processLineCallback, lineWidth, lineHeight)) {
            ReleaseStyleStack();
            return;
        }
        s_skipList.clear();
        line.Clear();
        lineWidth = lineHeight = 0;
    }
    if (rendering) {
        // Runs for empty text and after a final line feed too, so "a" plus a line feed yields two
        // lines.
        AddToDynamicArray(line, CharData::Marker(s_currChar, CharData::EndOfTextCode));
        ++s_currChar;
        GenerateDisplayOrder(lineStart, s_currChar);
    }
    ProcessLineCallback(processLineCallback, lineWidth, lineHeight);
    ReleaseStyleStack();
}

int SmartTextGenerator::GetSmallestCharWidth(int baseFontSize) {
    if (!m_settings.font || !m_bidiContext) return INT_MAX;
    const int length = static_cast<int>(WalkText().size());
    BeginWalk(baseFontSize);
    int smallest = INT_MAX;
    while (s_currChar < length) {
        const char16_t ch = GetNextChar(baseFontSize);
        if (ch == u'\n' || IsSkippedCharacter(ch)) continue;
        const Style& style = TopStyle();
        float advance = 0;
        if (ch == 0) {
            const auto* entry = DrawableImage(s_lastImageIndex);
            if (!entry) continue;
            // Truncated as in MeasureChar, to match the advance used in layout.
            advance =
                static_cast<float>(static_cast<int>(entry->GetSpriteWidth(static_cast<float>(style.GlyphHeight))));
        } else {
            Engine::CharacterInfo glyph;
            if (!m_settings.font->GetCharacterInfo(ch, glyph, style.FontSize, style.FontStyle)) continue;
            advance = glyph.advance;
        }
        // Negative spacing can swallow an advance: 9 with spacing -12 gives -3, which is ignored
        // so that the result stays positive.
        const int w = static_cast<int>(static_cast<float>(style.CharacterSpacing) + advance);
        if (w > 0) smallest = std::min(smallest, w);
    }
    s_skipList.clear();
    ReleaseStyleStack();
    return smallest;
}

}  // namespace Corvane::UI
