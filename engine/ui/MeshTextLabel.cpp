#include "engine/ui/MeshTextLabel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Unicode.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

constexpr float kLargestSize = 300.0f;

MeshTextLineHook& LineHook() {
    static MeshTextLineHook s_hook;
    return s_hook;
}
// Grows with every hook set, so labels lay out again with the new one.
int s_hookVersion = 0;

float ClampSize(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, kLargestSize); }

}  // namespace

MeshTextLineHook MeshTextLabel::SetLineHook(MeshTextLineHook hook) {
    MeshTextLineHook previous = std::move(LineHook());
    LineHook() = std::move(hook);
    ++s_hookVersion;
    return previous;
}

void MeshTextLabel::Invalidate() {
    m_made.valid = false;
    m_measureMade.valid = false;
}

template <typename T>
void MeshTextLabel::Change(T& field, T value, bool layoutToo) {
    if (field == value) return;
    field = std::move(value);
    Invalidate();
    SetVerticesDirty();
    if (layoutToo) SetLayoutDirty();
}

void MeshTextLabel::SetText(std::string value) {
    if (m_text != value) m_charsStale = true;
    Change(m_text, std::move(value), true);
}

void MeshTextLabel::SetRichText(bool value) {
    if (m_richText != value) m_charsStale = true;
    Change(m_richText, value, true);
}

void MeshTextLabel::SetFontSize(float value) { Change(m_fontSize, ClampSize(value), true); }
// The preferred size is measured at the font size: auto-sizing leaves it alone.
void MeshTextLabel::SetEnableAutoSizing(bool value) { Change(m_enableAutoSizing, value, false); }
void MeshTextLabel::SetFontSizeMin(float value) { Change(m_fontSizeMin, ClampSize(value), false); }
void MeshTextLabel::SetFontSizeMax(float value) { Change(m_fontSizeMax, ClampSize(value), false); }
void MeshTextLabel::SetFontStyle(MeshTextFontStyles value) { Change(m_fontStyle, value, true); }

void MeshTextLabel::SetAlignment(MeshTextAlignment value) {
    if (m_alignment == value) return;
    m_alignment = value;
    SetVerticesDirty();
}

float MeshTextLabel::fontSizeUsed() const {
    EnsureLayout();
    return m_sizeUsed;
}

void MeshTextLabel::Build(MeshTextLayout& layout, Font& font, float size) const {
    MeshTextLayout::Settings settings;
    settings.size = size;
    settings.styles = m_fontStyle;
    settings.monoScale = m_fontSize > 0.0f ? size / m_fontSize : 1.0f;
    settings.hook = &LineHook();
    layout.Build(m_chars, font, settings);
}

float MeshTextLabel::ChooseSize(Font& font, const Rect& rect) const {
    if (!m_enableAutoSizing) {
        Build(m_layout, font, m_fontSize);
        return m_fontSize;
    }
    // Whole sizes, so an auto-sized label asks its font for few of them.
    const float lo = std::max(1.0f, std::round(m_fontSizeMin));
    const float hi = std::max(lo, std::round(m_fontSizeMax));
    const auto fits = [&] { return m_layout.width() <= rect.width + 1e-3f && m_layout.height() <= rect.height + 1e-3f; };
    Build(m_layout, font, hi);
    if (fits()) return hi;
    // Text grows about in step with its size: start from the size that
    // scale gives, then move by whole sizes past the rounding of the glyphs.
    // The last size built is the one drawn.
    const float inf = std::numeric_limits<float>::infinity();
    const float w = m_layout.width(), h = m_layout.height();
    float factor = std::min(w > 0.0f ? rect.width / w : inf, h > 0.0f ? rect.height / h : inf);
    if (!(factor > 0.0f)) factor = 0.0f;  // a rect of no size, or none at all
    float size = std::clamp(std::floor(hi * factor), lo, hi - 1.0f);
    Build(m_layout, font, size);
    if (fits()) {
        for (; size + 1.0f < hi; size += 1.0f) {
            Build(m_layout, font, size + 1.0f);
            if (!fits()) {
                Build(m_layout, font, size);
                break;
            }
        }
        return size;
    }
    while (size > lo) {
        size -= 1.0f;
        Build(m_layout, font, size);
        if (fits()) break;
    }
    return size;
}

void MeshTextLabel::EnsureLayout() const {
    Font* f = GlyphFont();
    if (!f) {
        m_layout.Clear();
        m_sizeUsed = m_fontSize;
        m_made.valid = false;
        return;
    }
    const Rect rect = GetPixelAdjustedRect();
    const Vector2 rectSize = m_enableAutoSizing ? rect.size() : Vector2{};
    if (m_made.valid && m_made.font == f && m_made.atlasVersion == f->atlasVersion() &&
        m_made.hookVersion == s_hookVersion && m_made.rectSize == rectSize)
        return;
    if (m_charsStale) {
        m_markup.Parse(Base::Utf8ToUtf16(m_text), m_richText, m_chars);
        m_charsStale = false;
        m_measureMade.valid = false;
    }
    Requesting([&] { m_sizeUsed = ChooseSize(*f, rect); });
    m_made = {true, f, f->atlasVersion(), s_hookVersion, rectSize};
}

const MeshTextLayout& MeshTextLabel::Measured() const {
    EnsureLayout();
    Font* f = GlyphFont();
    if (!f || !m_enableAutoSizing || m_sizeUsed == m_fontSize) return m_layout;
    // Only sizes are read from it, which a repack leaves alone; a repack
    // its requests cause is news to the drawn layout, so it is heard.
    if (!m_measureMade.valid || m_measureMade.font != f || m_measureMade.hookVersion != s_hookVersion) {
        Build(m_measure, *f, m_fontSize);
        m_measureMade = {true, f, 0, s_hookVersion, {}};
    }
    return m_measure;
}

float MeshTextLabel::preferredWidth() const { return Measured().width(); }

float MeshTextLabel::preferredHeight() const { return Measured().height(); }

Bounds MeshTextLabel::textBounds() const {
    EnsureLayout();
    m_layout.Place(GetPixelAdjustedRect(), m_alignment, m_placement);
    const Rect& r = m_placement.bounds;
    Bounds b;
    b.SetMinMax({r.xMin(), r.yMin(), 0.0f}, {r.xMax(), r.yMax(), 0.0f});
    return b;
}

Vector2 MeshTextLabel::firstCharacterBottomLeft() const {
    EnsureLayout();
    m_layout.Place(GetPixelAdjustedRect(), m_alignment, m_placement);
    return m_placement.firstCharacterBottomLeft;
}

void MeshTextLabel::ForceMeshUpdate() {
    EnsureLayout();
    if (IsActive() && canvas()) UpdateGeometry();
}

void MeshTextLabel::SetVerticesDirty() {
    // Laying out now, outside the graphic pass, lets other labels hear of a
    // repack while they can still be queued for a rebuild.
    if (IsActive()) EnsureLayout();
    MaskableGraphic::SetVerticesDirty();
}

void MeshTextLabel::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    EnsureLayout();
    if (m_layout.glyphs().empty()) return;
    m_layout.Place(GetPixelAdjustedRect(), m_alignment, m_placement);
    const Color32 base = m_Color;
    const float step = m_layout.lineHeight();
    for (const MeshTextLayout::Glyph& g : m_layout.glyphs()) {
        const MeshTextChar& c = m_chars[static_cast<size_t>(g.source)];
        const Color32 colour =
            c.hasColor ? Color32{c.color.r, c.color.g, c.color.b, static_cast<uint8_t>(c.color.a * base.a / 255)} : base;
        const float x = m_placement.lineX[static_cast<size_t>(g.line)];
        const float y = m_placement.firstBaseline - step * static_cast<float>(g.line);
        const int i = vh.currentVertCount();
        vh.AddVert({x + g.x0, y + g.y0, 0}, colour, {g.uvBottomLeft.x, g.uvBottomLeft.y, 0, 0});
        vh.AddVert({x + g.x0, y + g.y1, 0}, colour, {g.uvTopLeft.x, g.uvTopLeft.y, 0, 0});
        vh.AddVert({x + g.x1, y + g.y1, 0}, colour, {g.uvTopRight.x, g.uvTopRight.y, 0, 0});
        vh.AddVert({x + g.x1, y + g.y0, 0}, colour, {g.uvBottomRight.x, g.uvBottomRight.y, 0, 0});
        vh.AddTriangle(i, i + 1, i + 2);
        vh.AddTriangle(i + 2, i + 3, i);
    }
}

}  // namespace Engine
