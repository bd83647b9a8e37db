/*
 * Upper-cases text with the culture on top of the CultureScope stack. The UTF-8 overload converts
 * to UTF-16, runs the UTF-16 overload and converts back; that one picks the Greek rule by the
 * culture's exact name and otherwise leaves the work to CultureInfo. The Greek rule reads one unit
 * at a time and remembers just whether the next one starts a word.
 */
#include "localisation/CulturedCapitaliseFormatter.h"

#include <algorithm>

#include "base/Unicode.h"
#include "localisation/CultureScope.h"

namespace Corvane::Localisation {

namespace {

constexpr char16_t kAnoTeleia = u'\u0387';

// Accented Greek letters and their capitals without accent; 0 for any other unit.
char16_t UnaccentedCapital(char16_t c) {
    switch (c) {
        case u'\u0386': case u'\u03AC': return u'\u0391';
        case u'\u0388': case u'\u03AD': return u'\u0395';
        case u'\u0389': case u'\u03AE': return u'\u0397';
        // Dialytika go as well as tonos: U+03CA, U+03AF and U+0390 all give a plain capital iota.
        case u'\u038A': case u'\u03AF': case u'\u03AA': case u'\u03CA': case u'\u0390': return u'\u0399';
        case u'\u038C': case u'\u03CC': return u'\u039F';
        case u'\u038E': case u'\u03CD': case u'\u03AB': case u'\u03CB': case u'\u03B0': return u'\u03A5';
        case u'\u038F': case u'\u03CE': return u'\u03A9';
        default: return 0;
    }
}

}  // namespace

std::u16string CulturedCapitaliseFormatter::ToUpper(std::u16string_view text) {
    if (text.empty()) return std::u16string(text);
    const CultureInfo& culture = CultureScope::CurrentCulture();
    if (culture.Name() != GREEK_CULTURE) return culture.ToUpper(text);
    std::u16string builder;
    // The Greek rule appends one unit for each unit read, so this size is exact.
    builder.reserve(text.size());
    CapitaliseModernGreek(text, 0, static_cast<int>(text.size()), builder);
    return builder;
}

std::string CulturedCapitaliseFormatter::ToUpper(std::string_view text) {
    if (text.empty()) return std::string(text);
    return Base::Utf16ToUtf8(ToUpper(std::u16string_view(Base::Utf8ToUtf16(text))));
}

bool CulturedCapitaliseFormatter::IsGreekChar(char16_t c) {
    if (c < u'\u0370' || c > u'\u03FF') return false;
    switch (c) {
        case u'\u0374': case u'\u0375': case u'\u037A': case u'\u037E': case u'\u0384': case u'\u0385':
        case kAnoTeleia:
            return false;
        default:
            return true;
    }
}

void CulturedCapitaliseFormatter::CapitaliseModernGreek(std::u16string_view text, int start, int end,
                                                        std::u16string& builder) {
    const CultureInfo& culture = CultureScope::CurrentCulture();
    start = std::max(start, 0);
    end = std::min(end, static_cast<int>(text.size()));
    bool wordStart = true;
    for (int i = start; i < end; ++i) {
        const char16_t c = text[static_cast<size_t>(i)];
        const bool greek = IsGreekChar(c);
        // Tested before the accent table, which would otherwise strip a word's first letter too: ά
        // gives Ά at a word start and Α inside the word.
        if (greek && wordStart) {
            builder.push_back(culture.ToUpper(c));  // keeps the tonos
        } else if (const char16_t capital = UnaccentedCapital(c)) {
            builder.push_back(capital);
        } else {
            builder.push_back(culture.ToUpper(c));
        }
        // A space, digit or Latin letter makes the next Greek letter a first letter.
        wordStart = !greek || c == kAnoTeleia;
    }
}

}  // namespace Corvane::Localisation
