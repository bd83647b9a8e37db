#include "engine/text/ThaiGlyphVariants.h"

#include <cstdio>

namespace Engine {
namespace {

// Thai fonts draw the plain tone marks low, just above the consonant, and
// keep a raised ".small" form for stacking above an upper vowel. Shaped text
// uses the opposite convention: a plain tone mark is the raised one and the
// lowered form has its own code point. Both are mapped here.
constexpr ThaiGlyphVariant kVariants[] = {
    // Plain tone marks: above an upper vowel.
    {0x0E48, 0x0E48, ".small", nullptr},
    {0x0E49, 0x0E49, ".small", nullptr},
    {0x0E4A, 0x0E4A, ".small", nullptr},
    {0x0E4B, 0x0E4B, ".small", nullptr},
    {0x0E4C, 0x0E4C, ".small", nullptr},
    // Tho than and yo ying without their tails, above a lower vowel.
    {0xF700, 0x0E10, ".less", nullptr},
    {0xF70F, 0x0E0D, ".less", nullptr},
    // Upper vowels shifted left, after a consonant with a rising tail.
    {0xF701, 0x0E34, ".narrow", nullptr},
    {0xF702, 0x0E35, ".narrow", nullptr},
    {0xF703, 0x0E36, ".narrow", nullptr},
    {0xF704, 0x0E37, ".narrow", nullptr},
    {0xF710, 0x0E31, ".narrow", nullptr},
    {0xF711, 0x0E4D, ".narrow", nullptr},
    {0xF712, 0x0E47, ".narrow", nullptr},
    // Tone marks lowered and shifted left: the fonts' shifted form is low.
    {0xF705, 0x0E48, ".narrow", nullptr},
    {0xF706, 0x0E49, ".narrow", nullptr},
    {0xF707, 0x0E4A, ".narrow", nullptr},
    {0xF708, 0x0E4B, ".narrow", nullptr},
    {0xF709, 0x0E4C, ".narrow", nullptr},
    // Tone marks lowered: the fonts' plain glyph.
    {0xF70A, 0x0E48, nullptr, nullptr},
    {0xF70B, 0x0E49, nullptr, nullptr},
    {0xF70C, 0x0E4A, nullptr, nullptr},
    {0xF70D, 0x0E4B, nullptr, nullptr},
    {0xF70E, 0x0E4C, nullptr, nullptr},
    // Tone marks raised and shifted left: the raised form moved by the
    // distance between the plain and the shifted low form.
    {0xF713, 0x0E48, ".small", ".narrow"},
    {0xF714, 0x0E49, ".small", ".narrow"},
    {0xF715, 0x0E4A, ".small", ".narrow"},
    {0xF716, 0x0E4B, ".small", ".narrow"},
    {0xF717, 0x0E4C, ".small", ".narrow"},
    // Lower vowels pushed further down, below a consonant with a descender.
    {0xF718, 0x0E38, ".small", nullptr},
    {0xF719, 0x0E39, ".small", nullptr},
    {0xF71A, 0x0E3A, ".small", nullptr},
};

}  // namespace

const ThaiGlyphVariant* ThaiGlyphVariants::Find(char16_t code) {
    if (!((code >= 0x0E48 && code <= 0x0E4C) || (code >= 0xF700 && code <= 0xF71A))) return nullptr;
    for (const ThaiGlyphVariant& v : kVariants)
        if (v.code == code) return &v;
    return nullptr;
}

std::string ThaiGlyphVariants::GlyphName(char16_t base, const char* suffix) {
    char name[32];
    std::snprintf(name, sizeof name, "uni%04X%s", static_cast<unsigned>(base), suffix ? suffix : "");
    return name;
}

}  // namespace Engine
