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

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class Font;

class Text : public MaskableGraphic, public ILayoutElement {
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
    // The font drawn with: the one set, else the default fonts (shared by
    // every label that uses them).
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> value);

    std::shared_ptr<Texture> mainTexture() const override;
    std::shared_ptr<Material> defaultMaterial() const override;
    void SetVerticesDirty() override;
    void OnPopulateMesh(VertexHelper& vh) override;
    void OnEnable() override;
    void OnDisable() override;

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
    // The font when it can draw, else null (boxes).
    Font* GlyphFont() const;
    // Puts the text's glyphs into the font's atlas.
    void RequestGlyphs() const;
    float lineHeight() const;
    void OnFontTextureRebuilt(Font* rebuilt);
    void RebuildAfterFontChange();
    void PopulateGlyphs(VertexHelper& vh, Font& font);
    void PopulateBoxes(VertexHelper& vh);

    std::string m_Text;
    int m_FontSize = 14;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    float m_LineSpacing = 1.0f;
    mutable std::shared_ptr<Font> m_Font;
    mutable bool m_Requesting = false;
    bool m_WaitingForNextRebuild = false;
};

}  // namespace Engine
