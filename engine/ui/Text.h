#pragma once
// A plain text label for debugging and placeholders. Until the font layer
// draws glyphs it shows every visible character as a solid box on a
// monospace grid (advance 0.6 x font size, box 0.5 x 0.7, lines of font
// size x line spacing), aligned in its rect, so layouts and sizes are right
// even though the letters are not readable.
#include <string>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class Text : public MaskableGraphic, public ILayoutElement {
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string value);
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int value);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor value);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float value);

    void OnPopulateMesh(VertexHelper& vh) override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

private:
    float advance() const { return m_FontSize * 0.6f; }
    float lineHeight() const { return m_FontSize * m_LineSpacing; }

    std::string m_Text;
    int m_FontSize = 14;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    float m_LineSpacing = 1.0f;
};

}  // namespace Engine
