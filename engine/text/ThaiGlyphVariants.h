#pragma once
// Thai mark and consonant variants. The Thai shaping pass rewrites marks to
// the private-use code points U+F700..U+F71A (lowered, shifted left, with
// the tail cut); fonts that do not map those code points keep the same
// shapes as named glyph variants ("uni0E48.small", "uni0E34.narrow", ...).
// This table says which named glyph draws each code point, and which plain
// Thai character stands in when the font has no such glyph.
#include <string>

namespace Engine {

struct ThaiGlyphVariant {
    char16_t code;        // what the text holds
    char16_t base;        // the plain Thai character it is a form of
    const char* suffix;   // glyph name = "uni" + base in hex + suffix; null: the base glyph
    // When set, the glyph is moved sideways by the distance between the base
    // glyph and its variant with this suffix (a high tone mark shifted left).
    const char* shiftLikeSuffix;
};

class ThaiGlyphVariants {
public:
    // The variant for a code unit, or null when the code unit is not one of
    // the Thai forms the table knows.
    static const ThaiGlyphVariant* Find(char16_t code);
    static std::string GlyphName(char16_t base, const char* suffix);
};

}  // namespace Engine
