/*
 * Mirrors the CPU glyph atlas into an engine texture and makes the material that draws with it.
 * m_copiedVersion ties the two together: while it equals the atlas version, single glyphs are
 * copied as they are written, and when it differs, Update copies the whole atlas. The material is
 * made after the texture and points to it.
 */
#include "engine/text/FontTexture.h"

#include "base/Assert.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace Engine {

FontTexture::FontTexture(std::string fontName) : m_fontName(std::move(fontName)) {}

FontTexture::~FontTexture() = default;

const std::shared_ptr<Texture2D>& FontTexture::texture(const GlyphAtlas& atlas, int atlasVersion) {
    // Before rendering exists there is nothing to draw with; the texture is
    // made by the first request after a device appears.
    if (!m_texture && IRenderDevice::Current()) {
        m_texture = Texture2D::Create(atlas.width(), atlas.height());
        m_texture->SetName(m_fontName + " Texture");
        // No atlas version is -1, so the Update below fills the new texture completely.
        m_copiedVersion = -1;
    }
    Update(atlas, atlasVersion);
    return m_texture;
}

const std::shared_ptr<Material>& FontTexture::material(const GlyphAtlas& atlas, int atlasVersion) {
    // m_material is still null here unless both objects were made before.
    if (!texture(atlas, atlasVersion)) return m_material;
    if (!m_material) {
        m_material = Material::Create(BuiltinShaders::kCanvas);
        if (!VITREL_CHECK(m_material)) return m_material;
        m_material->SetName(m_fontName + " Material");
        // Set once: a repack resizes this same texture object, so the link holds.
        m_material->SetMainTexture(m_texture);
    }
    return m_material;
}

// The glyph must already be in the atlas, since its pixels are read from there.
void FontTexture::GlyphWritten(const GlyphAtlas& atlas, int atlasVersion, const AtlasRect& rect) {
    // A texture behind the atlas gets the full copy in Update instead.
    if (!m_texture || m_copiedVersion != atlasVersion) return;
    CopyRect(atlas, rect);
}

void FontTexture::Update(const GlyphAtlas& atlas, int atlasVersion) {
    if (!m_texture || m_copiedVersion == atlasVersion) return;
    CopyAll(atlas);
    m_copiedVersion = atlasVersion;
}

void FontTexture::CopyAll(const GlyphAtlas& atlas) {
    // The sizes must match before copying, because atlas coordinates are used directly as texture
    // coordinates.
    if (m_texture->width() != atlas.width() || m_texture->height() != atlas.height())
        m_texture->Resize(atlas.width(), atlas.height());
    CopyRect(atlas, {0, 0, atlas.width(), atlas.height()});
}

void FontTexture::CopyRect(const GlyphAtlas& atlas, const AtlasRect& rect) {
    // Glyphs without ink have an empty rectangle and need no upload.
    if (rect.width <= 0 || rect.height <= 0) return;
    // Both have their row 0 at the bottom.
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            m_texture->SetPixel(x, y, {1, 1, 1, atlas.GetPixel(x, y) / 255.0f});
    m_texture->Apply();
}

// The material goes first because it refers to the texture. With both pointers cleared, Update and
// GlyphWritten do nothing.
void FontTexture::Destroy() {
    if (m_material) Object::DestroyImmediate(m_material.get());
    if (m_texture) Object::DestroyImmediate(m_texture.get());
    m_material.reset();
    m_texture.reset();
}

}  // namespace Engine
