/*
 * Supplies the font's texture and material to the graphic and keeps it in step with the font's
 * atlas. While enabled it listens to the static textureRebuilt event; a rebuild of its own font
 * marks vertices and material dirty, either at once or, during the graphic pass, from a one-time
 * willRenderCanvases callback. Disabling removes both subscriptions.
 */
#include "engine/ui/FontGraphic.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace Engine {

const std::shared_ptr<Font>& FontGraphic::font() const {
    // The default is looked up on first use and then kept, which is why m_Font is mutable.
    if (!m_Font) m_Font = DefaultFonts::Shared();
    return m_Font;
}

void FontGraphic::SetFont(std::shared_ptr<Font> value) {
    // Replaced before the comparison, so passing null while the default fonts are in use changes
    // nothing.
    if (!value) value = DefaultFonts::Shared();
    if (m_Font == value) return;
    m_Font = std::move(value);
    OnFontChanged();
    SetAllDirty();
}

Font* FontGraphic::GlyphFont() const {
    Font* f = font().get();
    // A font without a usable file has no line height.
    return f && !f->IsDestroyed() && f->lineHeight() > 0.0f ? f : nullptr;
}

std::shared_ptr<Texture> FontGraphic::mainTexture() const {
    if (Font* f = GlyphFont())
        if (auto t = f->texture()) return t;
    // With no drawable font, or one that has no texture yet, the base class decides.
    return MaskableGraphic::mainTexture();
}

std::shared_ptr<Material> FontGraphic::defaultMaterial() const {
    if (Font* f = GlyphFont())
        if (auto m = f->material()) return m;
    return MaskableGraphic::defaultMaterial();
}

void FontGraphic::OnEnable() {
    MaskableGraphic::OnEnable();
    Font::textureRebuilt.Add(Base::Delegate<void(Font*)>(this, &FontGraphic::OnFontTextureRebuilt));
}

void FontGraphic::OnDisable() {
    // An equal delegate is built again for removal, so object and method must match those given in
    // OnEnable.
    Font::textureRebuilt.Remove(Base::Delegate<void(Font*)>(this, &FontGraphic::OnFontTextureRebuilt));
    if (m_WaitingForNextRebuild) {
        Canvas::willRenderCanvases.Remove(Base::Action(this, &FontGraphic::RebuildAfterFontChange));
        m_WaitingForNextRebuild = false;
    }
    MaskableGraphic::OnDisable();
}

void FontGraphic::OnFontTextureRebuilt(Font* rebuilt) {
    // Another font's rebuild is ignored, as is one raised while this graphic runs its own request.
    if (rebuilt != m_Font.get() || m_Requesting) return;
    // During the graphic pass nothing can be queued, so wait for the next one.
    if (CanvasUpdateRegistry::IsRebuildingGraphics()) {
        // The flag keeps a second rebuild in the same pass from adding the callback twice.
        if (!m_WaitingForNextRebuild) {
            m_WaitingForNextRebuild = true;
            Canvas::willRenderCanvases.Add(Base::Action(this, &FontGraphic::RebuildAfterFontChange));
        }
        return;
    }
    // Only marked: this runs inside another graphic's glyph request, where
    // asking the font for more is no place.
    MaskableGraphic::SetVerticesDirty();
    SetMaterialDirty();
}

void FontGraphic::RebuildAfterFontChange() {
    // Removes itself first, so it runs once per wait.
    Canvas::willRenderCanvases.Remove(Base::Action(this, &FontGraphic::RebuildAfterFontChange));
    m_WaitingForNextRebuild = false;
    SetVerticesDirty();
    SetMaterialDirty();
}

}  // namespace Engine
