#pragma once
// Upper-casing for the current culture (CultureScope). Modern Greek writes
// capitals without accents except on a word's first letter, which plain
// case mapping does not know, so under "el-GR" the text goes through the
// Greek rule instead: "Καλημέρα" becomes "ΚΑΛΗΜΕΡΑ", "όλοι" "ΌΛΟΙ".
#include <string>
#include <string_view>

namespace Corvane::Localisation {

class CulturedCapitaliseFormatter {
public:
    static constexpr std::string_view GREEK_CULTURE = "el-GR";

    static std::u16string ToUpper(std::u16string_view text);
    static std::string ToUpper(std::string_view text);  // UTF-8

    // A Greek letter: U+0370..U+03FF less the numeral signs, ypogegrammeni,
    // question mark, tonos signs and ano teleia.
    static bool IsGreekChar(char16_t c);
    // Appends the capitals of text[start, end) by the Greek rule; a word
    // starts at `start` and after any unit that is not a Greek letter
    // (U+0387 included).
    static void CapitaliseModernGreek(std::u16string_view text, int start, int end, std::u16string& builder);
};

}  // namespace Corvane::Localisation
