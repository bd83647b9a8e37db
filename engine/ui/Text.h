#pragma once
// A plain text label for debugging and placeholders. It draws one glyph
// quad per UTF-16 unit, left to right, from a dynamic font (the default
// fonts unless another is set), aligned in its rect; no shaping, no
// bidirectional reordering, no wrapping. When the font has no usable file
// it shows every visible character as a solid box on a monospace grid
// (advance 0.6 x font size, box 0.5 x 0.7, lines of font size x line
// spacing), so layouts and sizes stay right even without letters.
#include <memory>
#include <string>

#include "engine/ui/FontGraphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class Text : public FontGraphic, public ILayoutElement {
public:
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new Text(*this)); }
    const std::string& text() const { return m_Text; }
    void SetText(std::string value);
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int value);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor value);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float value);
    void SetVerticesDirty() override;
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
    // Puts the text's glyphs into the font's atlas.
    void RequestGlyphs() const;
    float lineHeight() const;
    void PopulateGlyphs(VertexHelper& vh, Font& font);
    void PopulateBoxes(VertexHelper& vh);

    std::string m_Text;
    int m_FontSize = 14;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    float m_LineSpacing = 1.0f;
};

}  // namespace Engine
