#pragma once
// The base of the canvas graphics that draw glyphs from a dynamic font (the
// default fonts unless another is set). It follows the font's atlas: a
// repack its own glyph requests did not cause leaves the texture
// coordinates in its mesh stale, so it marks itself for a rebuild, or,
// during the graphic pass where nothing can be queued, waits for the next.
#include <memory>

#include "engine/ui/MaskableGraphic.h"

namespace Engine {

class Font;

class FontGraphic : public MaskableGraphic {
public:
    // The font drawn with: the one set, else the shared default fonts.
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> value);

    std::shared_ptr<Texture> mainTexture() const override;
    std::shared_ptr<Material> defaultMaterial() const override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    FontGraphic() = default;
    FontGraphic(const FontGraphic& other) : MaskableGraphic(other), m_Font(other.m_Font) {}

    // The font when it can draw, else null.
    Font* GlyphFont() const;
    // Called when another font is set, before the graphic is marked dirty.
    virtual void OnFontChanged() {}
    // Runs `request`, which asks the font for glyphs: the repack it may
    // cause is no news, as the glyphs are read afterwards.
    template <typename F>
    void Requesting(F&& request) const {
        m_Requesting = true;
        request();
        m_Requesting = false;
    }

private:
    void OnFontTextureRebuilt(Font* rebuilt);
    void RebuildAfterFontChange();

    mutable std::shared_ptr<Font> m_Font;
    mutable bool m_Requesting = false;
    bool m_WaitingForNextRebuild = false;
};

}  // namespace Engine
