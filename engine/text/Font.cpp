/*
 * Rasterises glyphs on request into one atlas texture and remembers each glyph's metrics and
 * texture coordinates. RequestCharactersInTexture renders what is new and places it; when the
 * atlas is full, Repack lays everything out again through PackInto, growing the atlas if needed,
 * and announces it with textureRebuilt. GetCharacterInfo only looks up, so characters must be
 * requested first, and looked up again after a rebuild.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cstddef>

#include "base/Assert.h"
#include "engine/runtime/Debug.h"

namespace Engine {

// One event for all fonts; the argument tells listeners which font was rebuilt.
Base::Event<Font*> Font::textureRebuilt;

Font::Font(std::string name, const std::vector<FontFamilyFiles>& families, int fontSize, FontAtlasSettings atlas)
    : m_name(std::move(name)),
      m_fontSize(fontSize > 0 ? fontSize : 16),
      m_settings(atlas),
      m_files(families),
      m_atlas(std::max(1, std::min(atlas.initialWidth, atlas.maxSize)), std::max(1, std::min(atlas.initialHeight, atlas.maxSize))),
      m_texture(m_name) {
    // Keeps the limit at least as large as the atlas. With a maxSize of 0 the atlas is still
    // created 1 by 1, and the limit becomes 1.
    m_settings.maxSize = std::max({m_settings.maxSize, m_atlas.width(), m_atlas.height()});
    if (const FontFace* primary = m_files.primary()) {
        m_ascent = primary->Ascent(m_fontSize);
        m_lineHeight = primary->LineHeight(m_fontSize);
    } else {
        Debug::LogError("Font '" + m_name + "' has no usable font file; its text draws nothing");
    }
}

Font::~Font() = default;

void Font::DestroyNow() {
    m_texture.Destroy();
    m_glyphs.clear();
    m_missing.clear();
    EndObjectLifetime();
}

// Packs the character into bits 0 to 15, the size into 16 to 47 and the style into 48 and 49. 'A'
// (65) at size 16 with style bits 0 gives 16 * 65536 + 65 = 1048641. Going through uint32_t stops
// a negative size from spilling into the style bits.
uint64_t Font::Key(char16_t c, int size, FontStyle style) {
    return static_cast<uint64_t>(c) | (static_cast<uint64_t>(static_cast<uint32_t>(size)) << 16) |
           (static_cast<uint64_t>(static_cast<int32_t>(style) & 3) << 48);
}

// Asks the font files, not the atlas, so true does not mean the glyph has been requested yet.
bool Font::HasCharacter(char16_t c) const { return m_files.Has(c); }

bool Font::GetCharacterInfo(char16_t c, CharacterInfo& info, int size, FontStyle style) const {
    auto it = m_glyphs.find(Key(c, NormalSize(size), style));
    if (it == m_glyphs.end()) return false;
    info = it->second.info;
    return true;
}

bool Font::Rasterise(char16_t c, int size, FontStyle style, Pending& out) {
    ResolvedGlyph resolved;
    if (!m_files.Resolve(c, style, size, resolved)) return false;
    if (!resolved.face->Render(resolved.glyph, size, resolved.bold, resolved.oblique, out.bitmap)) return false;
    const GlyphBitmap& bm = out.bitmap;
    CharacterInfo& info = out.info;
    info.index = c;
    info.size = size;
    info.style = style;
    info.advance = bm.advance;
    // The box is measured from the pen position. With left 1, top 10, a bitmap of 8 by 12 and no
    // shift, x runs from 1 to 9 and y from -2 to 10, so the glyph reaches 2 below the baseline.
    info.minX = static_cast<float>(bm.left) + resolved.shiftX;
    info.maxX = info.minX + static_cast<float>(bm.width);
    info.maxY = static_cast<float>(bm.top);
    info.minY = info.maxY - static_cast<float>(bm.height);
    return true;
}

void Font::Place(uint64_t key, const CharacterInfo& info, const AtlasRect& rect) {
    Glyph& g = m_glyphs[key];
    g.info = info;
    g.rect = rect;
    // Coordinates are fractions of the current atlas size, so m_atlas must already be the atlas
    // that holds rect. A glyph at x 64, 16 wide, in a 256 wide atlas spans 0.25 to 0.3125.
    const float w = static_cast<float>(m_atlas.width());
    const float h = static_cast<float>(m_atlas.height());
    g.info.uvMin = {rect.x / w, rect.y / h};
    g.info.uvMax = {(rect.x + rect.width) / w, (rect.y + rect.height) / h};
    g.info.flipped = false;
}

void Font::RequestCharactersInTexture(std::u16string_view characters, int size, FontStyle style) {
    size = NormalSize(size);
    style = static_cast<FontStyle>(static_cast<int32_t>(style) & 3);
    if (m_files.empty() || characters.empty()) return;

    std::vector<Pending> pending;
    for (char16_t c : characters) {
        const uint64_t key = Key(c, size, style);
        // Characters that failed before are remembered in m_missing, so they are not rasterised
        // again on every request.
        if (m_glyphs.count(key) || m_missing.count(key)) continue;
        // Catches a character repeated within this request, which is in neither set yet.
        if (std::any_of(pending.begin(), pending.end(), [key](const Pending& p) { return p.key == key; })) continue;
        Pending p;
        p.key = key;
        if (!Rasterise(c, size, style, p)) {
            m_missing.insert(key);
            continue;
        }
        // Glyphs beyond this limit are marked missing here, so they never reach the packing and
        // cannot make the atlas grow.
        const int limit = m_settings.maxSize - GlyphAtlas::kPadding;
        if (p.bitmap.width > limit || p.bitmap.height > limit) {
            Debug::LogWarning("Font '" + m_name + "': a glyph at size " + std::to_string(size) +
                              " is larger than the font texture can hold; it is not drawn");
            m_missing.insert(key);
            continue;
        }
        pending.push_back(std::move(p));
    }

    for (size_t i = 0; i < pending.size(); ++i) {
        AtlasRect rect;
        if (!m_atlas.Allocate(pending[i].bitmap.width, pending[i].bitmap.height, rect)) {
            // Glyphs before i are already in m_glyphs, and Repack collects them from there;
            // leaving them in would pack them twice. If the third of five fails, the first two are
            // erased and three are passed on.
            pending.erase(pending.begin(), pending.begin() + static_cast<ptrdiff_t>(i));
            Repack(std::move(pending), characters, size, style);
            m_texture.Update(m_atlas, m_atlasVersion);
            return;
        }
        m_atlas.WriteTopDown(rect, pending[i].bitmap.rows.data(), pending[i].bitmap.width);
        m_texture.GlyphWritten(m_atlas, m_atlasVersion, rect);
        Place(pending[i].key, pending[i].info, rect);
    }
}

bool Font::PackInto(std::vector<Pending>& glyphs, int width, int height, bool dropWhatDoesNotFit) {
    GlyphAtlas atlas(width, height);
    std::vector<AtlasRect> rects(glyphs.size());
    std::vector<bool> placed(glyphs.size(), false);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // Tries the layout on a separate atlas. A failed attempt returns before m_atlas or
        // m_glyphs is touched, so the caller can retry the same glyphs at another size.
        placed[i] = atlas.Allocate(glyphs[i].bitmap.width, glyphs[i].bitmap.height, rects[i]);
        if (!placed[i] && !dropWhatDoesNotFit) return false;
    }
    m_atlas = std::move(atlas);
    m_glyphs.clear();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (!placed[i]) continue;
        m_atlas.WriteTopDown(rects[i], glyphs[i].bitmap.rows.data(), glyphs[i].bitmap.width);
        Place(glyphs[i].key, glyphs[i].info, rects[i]);
    }
    return true;
}

void Font::Repack(std::vector<Pending> extra, std::u16string_view characters, int size, FontStyle style) {
    // Every glyph already in the atlas, read back, plus the new ones.
    std::vector<Pending> all;
    all.reserve(m_glyphs.size() + extra.size());
    for (const auto& [key, g] : m_glyphs) {
        Pending p;
        p.key = key;
        p.info = g.info;
        p.bitmap.width = g.rect.width;
        p.bitmap.height = g.rect.height;
        // The bitmaps are not kept after placing, so the pixels come from the old atlas; this has
        // to happen before PackInto replaces it.
        p.bitmap.rows = m_atlas.ReadTopDown(g.rect);
        all.push_back(std::move(p));
    }
    for (Pending& p : extra) all.push_back(std::move(p));
    // Tallest first packs shelves tightly; the key keeps the order stable.
    std::sort(all.begin(), all.end(), [](const Pending& a, const Pending& b) {
        return a.bitmap.height != b.bitmap.height ? a.bitmap.height > b.bitmap.height : a.key < b.key;
    });

    int width = m_atlas.width();
    int height = m_atlas.height();
    // The current size is tried first, since sorting all glyphs by height may make room without
    // growing.
    bool packed = PackInto(all, width, height, false);
    while (!packed && (width < m_settings.maxSize || height < m_settings.maxSize)) {
        // Doubles one side at a time, width first. From 256 by 256 with a limit of 1024 the sizes
        // are 512x256, 512x512, 1024x512 and 1024x1024.
        if (width <= height && width < m_settings.maxSize)
            width = std::min(width * 2, m_settings.maxSize);
        else
            height = std::min(height * 2, m_settings.maxSize);
        packed = PackInto(all, width, height, false);
    }
    if (!packed) {
        // At the largest size: keep only what this request asked for; the
        // texts that lose glyphs request them again when told of the rebuild.
        std::unordered_set<uint64_t> wanted;
        for (char16_t c : characters) wanted.insert(Key(c, size, style));
        all.erase(std::remove_if(all.begin(), all.end(), [&](const Pending& p) { return !wanted.count(p.key); }),
                  all.end());
        if (!PackInto(all, width, height, false)) {
            if (!m_warnedFull) {
                Debug::LogWarning("Font '" + m_name + "': the characters of one request do not fit the font texture; "
                                  "some are not drawn");
                m_warnedFull = true;
            }
            // Places what it can. Glyphs left out are not added to m_missing, so a later request
            // tries them again.
            PackInto(all, width, height, true);
        }
    }
    // Any glyph may have moved, so coordinates taken earlier are stale. The version rises before
    // the event, so listeners already see the new one.
    ++m_atlasVersion;
    textureRebuilt.Invoke(this);
}

}  // namespace Engine
