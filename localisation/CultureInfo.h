#pragma once
// Culture facts of one culture name, taken from ICU's locale data: what the
// game's text relies on (number separators and upper-case mapping).
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Localisation {

class CultureInfo {
public:
    // The culture of a name such as "en-US" or "zh"; the empty name is the
    // invariant culture. Throws Base::ArgumentException when the culture
    // data do not know the name. Cultures are shared and never change.
    static std::shared_ptr<const CultureInfo> GetCultureInfo(const std::string& name);
    static std::shared_ptr<const CultureInfo> InvariantCulture() { return GetCultureInfo(""); }

    const std::string& Name() const { return m_name; }
    const std::string& NumberGroupSeparator() const { return m_groupSeparator; }
    const std::string& NumberDecimalSeparator() const { return m_decimalSeparator; }
    // Upper-cases UTF-8 text with the culture's case mapping.
    std::string ToUpper(std::string_view text) const;

    CultureInfo(std::string name, std::string localeId);

private:
    std::string m_name;
    std::string m_localeId;
    std::string m_groupSeparator;
    std::string m_decimalSeparator;
};

}  // namespace Corvane::Localisation
