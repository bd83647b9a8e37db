#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include "engine/ui/ImageGeometry.h"

namespace Engine {
namespace {
// Lines of the text as counts of code points, each with its visible positions.
std::vector<std::vector<bool>> Lines(const std::string& text) {
    std::vector<std::vector<bool>> lines(1);
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back().push_back(c != ' ' && c != '\t');
        }
        i += len;
    }
    return lines;
}
}  // namespace

void Text::SetText(std::string value) {
    if (m_Text == value) return;
    m_Text = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFontSize(int value) {
    value = std::clamp(value, 0, 300);
    if (m_FontSize == value) return;
    m_FontSize = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetAlignment(TextAnchor value) {
    if (m_Alignment == value) return;
    m_Alignment = value;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float value) {
    if (m_LineSpacing == value) return;
    m_LineSpacing = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

float Text::preferredWidth() const {
    size_t longest = 0;
    for (const auto& line : Lines(m_Text)) longest = std::max(longest, line.size());
    return static_cast<float>(longest) * advance();
}

float Text::preferredHeight() const {
    return m_Text.empty() ? 0.0f : static_cast<float>(Lines(m_Text).size()) * lineHeight();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (m_Text.empty() || m_FontSize <= 0) return;
    Rect r = GetPixelAdjustedRect();
    auto lines = Lines(m_Text);
    int a = static_cast<int>(m_Alignment);
    float column = (a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    float row = (a / 3) * 0.5f;     // 0 upper, 0.5 middle, 1 lower
    float blockHeight = static_cast<float>(lines.size()) * lineHeight();
    float top = r.yMax() - (r.height - blockHeight) * row;
    Color32 c = m_Color;
    for (size_t l = 0; l < lines.size(); ++l) {
        float width = static_cast<float>(lines[l].size()) * advance();
        float x = r.x + (r.width - width) * column;
        float baseline = top - lineHeight() * static_cast<float>(l + 1) + m_FontSize * 0.15f;
        for (bool visible : lines[l]) {
            if (visible)
                ImageGeometry::AddQuad(vh, {x + m_FontSize * 0.05f, baseline}, {x + m_FontSize * 0.55f, baseline + m_FontSize * 0.7f},
                                       c, {0, 0}, {1, 1});
            x += advance();
        }
    }
}

}  // namespace Engine
