#pragma once
// The engine texture and material a dynamic font is drawn with. The texture
// is white with the atlas coverage as alpha, so the material's and the
// vertices' colours tint the text. It follows the CPU atlas: all of it after
// a repack, glyph by glyph between repacks; the pixels reach the device at
// the next draw, once, however many requests came in between.
#include <memory>
#include <string>

#include "engine/text/GlyphAtlas.h"

namespace Engine {

class Material;
class Texture2D;

class FontTexture {
public:
    explicit FontTexture(std::string fontName);
    ~FontTexture();
    FontTexture(const FontTexture&) = delete;
    FontTexture& operator=(const FontTexture&) = delete;

    // Made on first use when a render device exists; null before that.
    const std::shared_ptr<Texture2D>& texture(const GlyphAtlas& atlas, int atlasVersion);
    // The canvas shader over texture(), so UI masks apply to text; one
    // object for the font's whole life. Null while texture() is.
    const std::shared_ptr<Material>& material(const GlyphAtlas& atlas, int atlasVersion);

    // A glyph was written into the atlas at `rect` without a repack.
    void GlyphWritten(const GlyphAtlas& atlas, int atlasVersion, const AtlasRect& rect);
    // Brings the texture up to the atlas after a request (a full copy when
    // the atlas was repacked since the last one).
    void Update(const GlyphAtlas& atlas, int atlasVersion);

    // Destroys the texture and material with their font.
    void Destroy();

private:
    void CopyAll(const GlyphAtlas& atlas);
    void CopyRect(const GlyphAtlas& atlas, const AtlasRect& rect);

    std::string m_fontName;
    std::shared_ptr<Texture2D> m_texture;
    std::shared_ptr<Material> m_material;
    int m_copiedVersion = -1;  // atlas version the texture holds
};

}  // namespace Engine
