#pragma once
// The font files behind one dynamic font: an ordered list of families, each
// with up to four style files, searched in order for a character so that
// one font can draw Latin, Arabic, Thai and CJK text. A family may claim
// code point ranges (its script); for those it is asked before the others,
// so a script is drawn from one family even when an earlier one covers
// part of it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/FontFace.h"
#include "engine/text/FontStyle.h"

namespace Engine {

struct FontFamilyFiles {
    // Paths; an empty or unreadable style is synthesised from the others.
    std::string normal;
    std::string bold;
    std::string italic;
    std::string boldItalic;
    std::vector<std::pair<char32_t, char32_t>> preferredRanges;  // inclusive
};

struct ResolvedGlyph {
    const FontFace* face = nullptr;
    uint32_t glyph = 0;
    bool bold = false;     // embolden the outline
    bool oblique = false;  // shear the outline
    float shiftX = 0;      // move the drawn glyph sideways, in pixels
};

class FontFallbackList {
public:
    // Loads every file; each one that cannot be read is logged once.
    explicit FontFallbackList(const std::vector<FontFamilyFiles>& families);
    ~FontFallbackList();

    bool empty() const { return m_families.empty(); }
    // The first family's base face, whose metrics are the font's; null
    // when nothing could be loaded.
    const FontFace* primary() const;

    bool Resolve(char16_t code, FontStyle style, int pixelSize, ResolvedGlyph& out) const;
    bool Has(char16_t code) const;

private:
    struct StyleSlot {
        int face = -1;
        bool bold = false;
        bool oblique = false;
    };
    struct Family {
        StyleSlot styles[4];
        std::vector<std::pair<char32_t, char32_t>> ranges;
    };
    bool ResolveIn(const Family& family, char16_t code, FontStyle style, int pixelSize, ResolvedGlyph& out) const;

    std::vector<std::unique_ptr<FontFace>> m_faces;
    std::vector<Family> m_families;
};

}  // namespace Engine
