// Glyph output: the visual order of each laid-out line, its quads and
// image rectangles, and the records editable fields place their caret by.
#include <string>

#include "base/Unicode.h"
#include "core/Log.h"
#include "ui/framework/BidiLineReordering.h"
#include "ui/framework/LogID.h"
#include "ui/framework/text/SmartTextGenerator.h"

namespace Corvane::UI {

namespace {

// White space has no ink; nor has the zero-width space, which a line-end
// marker may stand for.
bool IsWhiteSpace(int c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

Engine::UIVertex GlyphVertex(float x, float y, Engine::Vector2 uv, Engine::Color32 colour, int charNumber) {
    Engine::UIVertex v;
    v.position = {x, y, 0.0f};
    v.color = colour;
    v.uv0 = {uv.x, uv.y, 0.0f, 0.0f};
    v.uv1 = {static_cast<float>(charNumber), 0.0f, 0.0f, 0.0f};
    v.normal = {0.0f, 0.0f, 0.0f};
    v.tangent = {0.0f, 0.0f, 0.0f, 0.0f};
    return v;
}

}  // namespace

void SmartTextGenerator::GenerateDisplayOrder(int startIndex, int endIndex) {
    const SimpleDynamicArray<CharData>& line = s_lineCharInfoCache;
    const int count = line.Length();
    BidiContext& context = *m_bidiContext;
    if (context.IsBidi) {
        const int8_t level = context.GetParagraphLevel(startIndex);
        BidiLineReordering::ResolveDisplayOrder({&context, startIndex, endIndex}, level, s_skipList, s_displayOrder);
        // The end-of-text marker stands past the text, or after a cut on an
        // index the line hides, where the reordering does not look: it sits
        // at the far end of its paragraph.
        if (static_cast<int>(s_displayOrder.size()) == count - 1 && line[count - 1].IsEndOfTextMarker()) {
            const bool rtl = (level & 1) != 0;
            if (rtl) {
                s_displayOrder.insert(s_displayOrder.begin(), {count - 1, true});
            } else {
                s_displayOrder.emplace_back(count - 1, false);
            }
        }
        if (static_cast<int>(s_displayOrder.size()) != count) LogDisplayOrderMismatch();
    } else {
        s_displayOrder.clear();
        for (int j = 0; j < count; ++j) s_displayOrder.emplace_back(j, false);
    }

    // Each text index maps to its visible-character record; a hidden index
    // to the record of the next shown character. Records of earlier lines
    // count, so lines after tags map right too.
    if (SimpleDynamicArray<int>* rawToVisible = m_cachedInputFieldRawTextToVisibleTextCharIndex.get()) {
        int visible = m_cachedInputFieldVisibleTextCharData->Length();
        size_t pending = 0;
        const int end = std::min(endIndex, rawToVisible->Length());
        for (int k = std::max(startIndex, 0); k < end; ++k) {
            while (pending < s_skipList.size() && s_skipList[pending] < k) ++pending;
            const bool skipped = pending < s_skipList.size() && s_skipList[pending] == k;
            (*rawToVisible)[k] = skipped ? visible : visible++;
        }
    }
}

void SmartTextGenerator::LogDisplayOrderMismatch() const {
    std::u16string codes;
    for (const CharData& c : s_lineCharInfoCache)
        codes.push_back(c.IsImage() ? u'\uFFFC' : static_cast<char16_t>(c.Index));
    Core::Log::Error(LogID::UI(), "Unexpected display order length when trying to render text: {0}",
                     Base::Utf16ToUtf8(codes));
}

void SmartTextGenerator::DrawLine(float x, float y, float lineHeight, float descentOffset) {
    const SimpleDynamicArray<CharData>& line = s_lineCharInfoCache;
    const int count = line.Length();
    // A line whose order does not cover it exactly is drawn in logical
    // order (the mismatch was logged when the order was made).
    const bool ordered = static_cast<int>(s_displayOrder.size()) == count;
    m_verts.EnsureCapacity(m_verts.Length() + 4 * count);

    SimpleDynamicArray<InputFieldCharData>* visible = m_cachedInputFieldVisibleTextCharData.get();
    SimpleDynamicArray<int>* renderToVisible = m_cachedInputFieldRenderToVisibleTextCharIndex.get();
    const int vb = visible ? visible->Length() : 0;
    if (visible) {
        visible->Resize(vb + count);
        renderToVisible->Resize(vb + count);
    }

    float pen = x;
    for (int p = 0; p < count; ++p) {
        const int j = ordered ? s_displayOrder[static_cast<size_t>(p)].first : p;
        const bool rtl = ordered && s_displayOrder[static_cast<size_t>(p)].second;
        const CharData& c = line[j];
        const int n = m_charCount + j;
        if (c.IsImage()) {
            if (const auto* entry = DrawableImage(-c.Index)) {
                ImageRect rect{entry->Image, {}, n, c.Color};
                const Engine::Vector2 size = entry->GetSpriteMeshInfo(static_cast<float>(c.Size), rect.MeshInfo);
                rect.MeshInfo.Offset.x += pen - size.x * entry->Pivot.x;
                rect.MeshInfo.Offset.y += y - size.y * entry->Pivot.y;
                m_images.push_back(rect);
            }
        } else if (!IsWhiteSpace(c.Index)) {
            m_verts.Add(GlyphVertex(pen + c.MinX, y + c.MaxY, c.UVTopLeft(), c.Color, n));
            m_verts.Add(GlyphVertex(pen + c.MaxX, y + c.MaxY, c.UVTopRight(), c.Color, n));
            m_verts.Add(GlyphVertex(pen + c.MaxX, y + c.MinY, c.UVBottomRight(), c.Color, n));
            m_verts.Add(GlyphVertex(pen + c.MinX, y + c.MinY, c.UVBottomLeft(), c.Color, n));
        }
        const float before = pen;
        pen += c.Advance;
        if (visible) {
            (*renderToVisible)[vb + p] = vb + j;
            (*visible)[vb + j] = {c.CharIndex, vb + p, rtl, before, pen};
        }
    }
    if (m_cachedInputFieldLineData) {
        m_cachedInputFieldLineData->Add({vb, vb + count, y - descentOffset, y - descentOffset + lineHeight});
    }
    m_charCount += count;
}

}  // namespace Corvane::UI
