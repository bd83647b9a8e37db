/*
 * Loads the families' font files and finds, for a character and style, the face and glyph to draw
 * along with any bold, slant or shift still to be applied. The constructor fills all four style
 * slots of each family it keeps, so lookups never meet a slot without a face. Resolve picks the
 * order in which families are asked, and ResolveIn does the lookup within one family. Results
 * point to faces owned by this list and must not outlive it.
 */
#include "engine/text/FontFallbackList.h"

#include "engine/runtime/Debug.h"
#include "engine/text/ThaiGlyphVariants.h"

namespace Engine {

FontFallbackList::FontFallbackList(const std::vector<FontFamilyFiles>& families) {
    // Returns the face's index in m_faces, or -1 for an empty or unreadable path.
    auto load = [this](const std::string& path) -> int {
        if (path.empty()) return -1;
        std::string error;
        std::unique_ptr<FontFace> face = FontFace::Load(path, &error);
        if (!face) {
            Debug::LogError("Font file '" + path + "' could not be loaded: " + error);
            return -1;
        }
        m_faces.push_back(std::move(face));
        return static_cast<int>(m_faces.size()) - 1;
    };
    for (const FontFamilyFiles& files : families) {
        const int normal = load(files.normal);
        const int bold = load(files.bold);
        const int italic = load(files.italic);
        const int boldItalic = load(files.boldItalic);
        // The base every missing style is made from.
        const int base = normal >= 0 ? normal : bold >= 0 ? bold : italic >= 0 ? italic : boldItalic;
        // A family with no usable file is dropped, so m_families can be shorter than the input.
        if (base < 0) continue;
        Family f;
        f.ranges = files.preferredRanges;
        // A face already drawn in a style is not emboldened or slanted again.
        f.styles[0] = {base, false, false};
        // When boldItalic is the only file it is also the base, and nothing is added to it. With
        // only a normal file, this slot emboldens that one.
        f.styles[1] = bold >= 0 ? StyleSlot{bold, false, false} : StyleSlot{base, base != boldItalic, false};
        f.styles[2] = italic >= 0 ? StyleSlot{italic, false, false} : StyleSlot{base, false, base != boldItalic};
        // Without a bold italic file, the bold face is slanted first, then the italic one
        // emboldened; only a plain base gets both effects.
        if (boldItalic >= 0)
            f.styles[3] = {boldItalic, false, false};
        else if (bold >= 0)
            f.styles[3] = {bold, false, true};
        else if (italic >= 0)
            f.styles[3] = {italic, true, false};
        else
            f.styles[3] = {base, true, true};
        m_families.push_back(std::move(f));
    }
}

FontFallbackList::~FontFallbackList() = default;

const FontFace* FontFallbackList::primary() const {
    return m_families.empty() ? nullptr : m_faces[static_cast<size_t>(m_families[0].styles[0].face)].get();
}

// False sends the search on to the next family. The slot index is the style's value, so the slots
// must stay in FontStyle order.
bool FontFallbackList::ResolveIn(const Family& family, char16_t code, FontStyle style, int pixelSize,
                                 ResolvedGlyph& out) const {
    const StyleSlot& slot = family.styles[static_cast<int>(style) & 3];
    const FontFace* face = m_faces[static_cast<size_t>(slot.face)].get();
    out = {face, 0, slot.bold, slot.oblique, 0};
    const ThaiGlyphVariant* variant = ThaiGlyphVariants::Find(code);
    if (!variant) {
        out.glyph = face->GlyphIndex(code);
        return out.glyph != 0;
    }
    // A face that maps the private-use forms itself draws them its own way.
    if (code >= 0xF700) {
        out.glyph = face->GlyphIndex(code);
        if (out.glyph != 0) return true;
    }
    const uint32_t baseGlyph = face->GlyphIndex(variant->base);
    if (baseGlyph == 0) return false;  // not a Thai face
    out.glyph = baseGlyph;
    if (!variant->suffix) return true;
    const uint32_t named = face->GlyphByName(ThaiGlyphVariants::GlyphName(variant->base, variant->suffix).c_str());
    if (named == 0) return true;  // no variants by name: the plain form stands in
    out.glyph = named;
    if (variant->shiftLikeSuffix) {
        const uint32_t like =
            face->GlyphByName(ThaiGlyphVariants::GlyphName(variant->base, variant->shiftLikeSuffix).c_str());
        // Moves the glyph by the bearing difference between a sibling variant and the plain form:
        // bearings of -3 and -1 pixels give a shift of -2.
        if (like != 0) out.shiftX = face->BearingX(like, pixelSize) - face->BearingX(baseGlyph, pixelSize);
    }
    return out.glyph != 0;
}

// Families claiming the character are asked first, then all in list order, so a claimed character
// its own family lacks can still come from another. On failure `out` is reset, clearing what the
// failed tries left in it.
bool FontFallbackList::Resolve(char16_t code, FontStyle style, int pixelSize, ResolvedGlyph& out) const {
    for (const Family& f : m_families)
        for (const auto& [lo, hi] : f.ranges)
            if (code >= lo && code <= hi && ResolveIn(f, code, style, pixelSize, out)) return true;
    for (const Family& f : m_families)
        if (ResolveIn(f, code, style, pixelSize, out)) return true;
    out = {};
    return false;
}

// Ranges are skipped since they change only which family answers, not whether one does. The size
// affects only the shift, which is discarded.
bool FontFallbackList::Has(char16_t code) const {
    ResolvedGlyph unused;
    for (const Family& f : m_families)
        if (ResolveIn(f, code, FontStyle::Normal, 16, unused)) return true;
    return false;
}

}  // namespace Engine
