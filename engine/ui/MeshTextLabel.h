#pragma once
// A text label drawn as one mesh of glyph quads from a dynamic font (the
// default fonts unless another is set; nothing without a usable one), for
// scores, times, names and menu texts. Its text may hold the tags of
// MeshTextMarkup.h (fixed advances, bold, colour). Lines break at line
// breaks only; each line goes through the line hook, where the game
// reorders and shapes right-to-left and Thai text. A tag colour replaces
// the label's colour and keeps its alpha multiplied by the label's.
//
// Sizes are in the label's own units (its rect's). With auto-sizing on, the
// text is drawn at the largest whole size from fontSizeMin to fontSizeMax
// at which every line fits the rect (fontSizeMin when none does), and fixed
// advances shrink with it; the preferred size is always measured at
// fontSize.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderMath.h"
#include "engine/ui/FontGraphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MeshTextLayout.h"
#include "engine/ui/MeshTextLineHook.h"
#include "engine/ui/MeshTextMarkup.h"
#include "engine/ui/MeshTextStyle.h"

namespace Engine {

class MeshTextLabel : public FontGraphic, public ILayoutElement {
public:
    std::unique_ptr<Component> CloneComponent() const override {
        return std::unique_ptr<Component>(new MeshTextLabel(*this));
    }

    const std::string& text() const { return m_text; }
    void SetText(std::string value);
    // Off: tags are shown as written.
    bool richText() const { return m_richText; }
    void SetRichText(bool value);
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float value);
    bool enableAutoSizing() const { return m_enableAutoSizing; }
    void SetEnableAutoSizing(bool value);
    float fontSizeMin() const { return m_fontSizeMin; }
    void SetFontSizeMin(float value);
    float fontSizeMax() const { return m_fontSizeMax; }
    void SetFontSizeMax(float value);
    // The size the text is drawn at now.
    float fontSizeUsed() const;
    MeshTextFontStyles fontStyle() const { return m_fontStyle; }
    void SetFontStyle(MeshTextFontStyles value);
    MeshTextAlignment alignment() const { return m_alignment; }
    void SetAlignment(MeshTextAlignment value);

    // The lines' box in the label's local space: each line from its pen
    // start to its end, from the top of the first line to the bottom of the
    // last. Zero-sized at the aligned point when there is no text.
    Bounds textBounds() const;
    // The bottom-left corner of the first character's box (its pen position,
    // its line's bottom) in local space; the bounds' corner without text.
    Vector2 firstCharacterBottomLeft() const;
    // Lays the text out and rebuilds the mesh now, not at the next canvas
    // rebuild, for code that measures the label right after setting it.
    void ForceMeshUpdate();

    // The hook every label passes its lines through; returns the previous
    // one. Empty draws lines as they are.
    static MeshTextLineHook SetLineHook(MeshTextLineHook hook);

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

protected:
    void OnFontChanged() override { Invalidate(); }

private:
    // Marks what was laid out as old; the next reader lays out again.
    void Invalidate();
    // Sets a field that the layout depends on.
    template <typename T>
    void Change(T& field, T value, bool layoutToo);
    // Brings the layout up to date with the text, settings, rect and atlas.
    void EnsureLayout() const;
    void Build(MeshTextLayout& layout, Font& font, float size) const;
    float ChooseSize(Font& font, const Rect& rect) const;
    const MeshTextLayout& Measured() const;

    std::string m_text;
    bool m_richText = true;
    float m_fontSize = 36.0f;
    bool m_enableAutoSizing = false;
    float m_fontSizeMin = 18.0f;
    float m_fontSizeMax = 72.0f;
    MeshTextFontStyles m_fontStyle = MeshTextFontStyles::Normal;
    MeshTextAlignment m_alignment = MeshTextAlignment::TopLeft;

    // What the layout was made from, to tell when it is old.
    struct Made {
        bool valid = false;
        const Font* font = nullptr;
        int atlasVersion = -1;
        int hookVersion = -1;
        Vector2 rectSize;  // only auto-sizing depends on it
    };
    mutable bool m_charsStale = true;
    mutable std::vector<MeshTextChar> m_chars;
    mutable MeshTextMarkup m_markup;
    mutable MeshTextLayout m_layout;
    mutable float m_sizeUsed = 0.0f;
    mutable Made m_made;
    // The text at fontSize, for the preferred size while auto-sizing draws
    // at another size.
    mutable MeshTextLayout m_measure;
    mutable Made m_measureMade;
    mutable MeshTextLayout::Placement m_placement;
};

}  // namespace Engine
