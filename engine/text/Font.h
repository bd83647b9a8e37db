#pragma once
// A dynamic font: glyphs are rasterised on request, at any pixel size and
// style, into one atlas shared by all of them. Text code requests a
// string's characters before laying it out, then reads each character's
// glyph information. When the atlas has to be repacked (it grew, or was
// cleared to make room) `textureRebuilt` is raised once for the font, and
// every glyph information read earlier is stale: its texture coordinates
// no longer hold. The font's texture and material (for drawing) follow the
// atlas.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Object.h"
#include "engine/text/CharacterInfo.h"
#include "engine/text/FontFallbackList.h"
#include "engine/text/FontStyle.h"
#include "engine/text/FontTexture.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

struct FontAtlasSettings {
    int initialWidth = 256;
    int initialHeight = 256;
    int maxSize = 2048;  // the atlas grows by doubling up to this side
};

class Font final : public Object {
public:
    Font(std::string name, const std::vector<FontFamilyFiles>& families, int fontSize = 16, FontAtlasSettings atlas = {});
    ~Font() override;

    static std::shared_ptr<Font> CreateDynamicFont(std::string name, const std::vector<FontFamilyFiles>& families,
                                                   int fontSize = 16, FontAtlasSettings atlas = {}) {
        return std::make_shared<Font>(std::move(name), families, fontSize, atlas);
    }

    // Raised with the font whose atlas was repacked, once per repack.
    static Base::Event<Font*> textureRebuilt;

    const std::string& name() const override { return m_name; }
    bool dynamic() const { return true; }
    // The font's own size, and its ascent and line height at that size, in
    // pixels (from the first family of the fallback list).
    int fontSize() const { return m_fontSize; }
    float ascent() const { return m_ascent; }
    float lineHeight() const { return m_lineHeight; }

    // Whether some file of the fallback list draws the character.
    bool HasCharacter(char16_t c) const;

    // Puts the characters into the atlas at a pixel size (0: the font's
    // own) and style. Characters no file draws are skipped.
    void RequestCharactersInTexture(std::u16string_view characters, int size = 0, FontStyle style = FontStyle::Normal);
    // The glyph of a requested character; false when it is not in the atlas
    // at that size and style.
    bool GetCharacterInfo(char16_t c, CharacterInfo& info, int size = 0, FontStyle style = FontStyle::Normal) const;

    const GlyphAtlas& atlas() const { return m_atlas; }
    // Grows by one at every repack.
    int atlasVersion() const { return m_atlasVersion; }

    // The atlas as an engine texture: white, with the glyph coverage as
    // alpha. Made when first asked for once a render device exists (null
    // before that, and once the font is destroyed), then kept in step with
    // the atlas by every request.
    std::shared_ptr<Texture2D> texture() const {
        return IsDestroyed() ? nullptr : m_texture.texture(m_atlas, m_atlasVersion);
    }
    // The material text is drawn with: the canvas shader over texture(). The
    // same object across repacks, so graphics holding it stay valid; null
    // while texture() is.
    std::shared_ptr<Material> material() const {
        return IsDestroyed() ? nullptr : m_texture.material(m_atlas, m_atlasVersion);
    }

protected:
    void DestroyNow() override;

private:
    struct Glyph {
        CharacterInfo info;
        AtlasRect rect;
    };
    struct Pending {
        uint64_t key;
        CharacterInfo info;
        GlyphBitmap bitmap;
    };
    static uint64_t Key(char16_t c, int size, FontStyle style);
    int NormalSize(int size) const { return size > 0 ? size : m_fontSize; }
    bool Rasterise(char16_t c, int size, FontStyle style, Pending& out);
    void Place(uint64_t key, const CharacterInfo& info, const AtlasRect& rect);
    bool PackInto(std::vector<Pending>& glyphs, int width, int height, bool dropWhatDoesNotFit);
    void Repack(std::vector<Pending> extra, std::u16string_view characters, int size, FontStyle style);

    std::string m_name;
    int m_fontSize;
    float m_ascent = 0;
    float m_lineHeight = 0;
    FontAtlasSettings m_settings;
    FontFallbackList m_files;
    GlyphAtlas m_atlas;
    int m_atlasVersion = 0;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
    std::unordered_set<uint64_t> m_missing;  // no file draws it, or it is too large
    bool m_warnedFull = false;
    // Made lazily from the const accessors above.
    mutable FontTexture m_texture;
};

}  // namespace Engine
