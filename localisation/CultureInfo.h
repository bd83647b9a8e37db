#pragma once
// Culture facts of one culture name, taken from ICU's locale data: what the
// game's text relies on (number separators and upper-case mapping).
#include <memory>
#include <string>
#include <string_view>

#include "base/NumberFormat.h"

namespace Corvane::Localisation {

class CultureInfo {
public:
    // The culture of a name such as "en-US" or "zh"; the empty name is the
    // invariant culture. Throws Base::ArgumentException when the culture
    // data do not know the name. Cultures are shared and never change.
    static std::shared_ptr<const CultureInfo> GetCultureInfo(const std::string& name);
    static std::shared_ptr<const CultureInfo> InvariantCulture() { return GetCultureInfo(""); }

    const std::string& Name() const { return m_name; }
    const std::string& NumberGroupSeparator() const { return m_numberFormat.GroupSeparator; }
    const std::string& NumberDecimalSeparator() const { return m_numberFormat.DecimalSeparator; }
    // The separators as Base::Format takes them; alive as long as the culture.
    const Base::NumberFormat& NumberFormat() const { return m_numberFormat; }
    // Upper-cases text with the culture's case mapping (Turkish "i" gives "İ").
    std::string ToUpper(std::string_view text) const;
    std::u16string ToUpper(std::u16string_view text) const;
    // One UTF-16 unit: the simple upper-case mapping, with the Turkic dotted
    // capital I; a letter whose capital needs two units stays as it is.
    char16_t ToUpper(char16_t c) const;

    CultureInfo(std::string name, std::string localeId);

private:
    std::string m_name;
    std::string m_localeId;
    bool m_turkicCasing = false;
    Base::NumberFormat m_numberFormat;
};

}  // namespace Corvane::Localisation
