/*
 * Builds shared, unchanging cultures from ICU locale data and upper-cases text with them.
 * GetCultureInfo turns a language tag into an ICU locale id, and the constructor reads the
 * separators and the casing flag from that id once. The text overloads of ToUpper use the locale's
 * full mapping, which may change the length, while the single-unit overload keeps to one unit in,
 * one unit out.
 */
#include "localisation/CultureInfo.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <cstring>
#include <map>
#include <mutex>

#include "base/Exceptions.h"

namespace Corvane::Localisation {

namespace {

// The id must match ICU's list letter for letter, so the caller passes the base name in ICU form:
// the tag "en-US" becomes "en_US".
bool IsAvailableLocale(const char* id) {
    const int32_t count = uloc_countAvailable();
    for (int32_t i = 0; i < count; ++i) {
        if (std::strcmp(uloc_getAvailable(i), id) == 0) return true;
    }
    return false;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

CultureInfo::CultureInfo(std::string name, std::string localeId)
    : m_name(std::move(name)), m_localeId(std::move(localeId)) {
    const icu::Locale locale(m_localeId.c_str());
    const std::string language = locale.getLanguage();
    m_turkicCasing = language == "tr" || language == "az";
    UErrorCode status = U_ZERO_ERROR;
    // Symbols that fail to load leave m_numberFormat at its defaults instead of failing the
    // culture.
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status)) {
        m_numberFormat.GroupSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
        m_numberFormat.DecimalSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    }
}

std::shared_ptr<const CultureInfo> CultureInfo::GetCultureInfo(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const CultureInfo>> cultures;
    // Held through the construction, so two threads asking for a new name get the same object.
    std::lock_guard lock(mutex);
    if (auto found = cultures.find(name); found != cultures.end()) return found->second;

    std::string localeId = "en_US_POSIX";
    if (!name.empty()) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale = icu::Locale::forLanguageTag(name, status);
        // A well-formed tag is not enough, because ICU builds a locale for an unknown language
        // too; a throw leaves nothing in the map.
        if (U_FAILURE(status) || locale.isBogus() || !IsAvailableLocale(locale.getBaseName())) {
            throw Base::ArgumentException("Culture is not supported. (Parameter 'name') " + name +
                                          " is an invalid culture identifier.");
        }
        localeId = locale.getBaseName();
    }
    auto culture = std::make_shared<const CultureInfo>(name, localeId);
    cultures.emplace(name, culture);
    return culture;
}

std::u16string CultureInfo::ToUpper(std::u16string_view text) const {
    icu::UnicodeString unicode(false, text.data(), static_cast<int32_t>(text.size()));  // read-only alias
    unicode.toUpper(icu::Locale(m_localeId.c_str()));
    return std::u16string(unicode.getBuffer(), static_cast<size_t>(unicode.length()));
}

char16_t CultureInfo::ToUpper(char16_t c) const {
    // u_toupper knows no language and would give a plain I.
    if (m_turkicCasing && c == u'i') return u'\u0130';
    // Surrogate halves map to themselves.
    const UChar32 upper = u_toupper(c);
    return upper <= 0xFFFF ? static_cast<char16_t>(upper) : c;
}

std::string CultureInfo::ToUpper(std::string_view text) const {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toUpper(icu::Locale(m_localeId.c_str()));
    return ToUtf8(unicode);
}

}  // namespace Corvane::Localisation
