#pragma once
// A localisation key with the format parameters of its text. Screens and
// authored data hold these and show them by converting them to text, which
// translates through the localisation manager at that moment.
//
//   LocalisedValue title = "MAIN_MENU";
//   LocalisedValue lives("LIVES_LEFT", {3});
//   label->SetTextUtf8(lives.ToString());     // "3 lives left", or "#LIVES_LEFT"
#include <optional>
#include <string>
#include <vector>

#include "base/Format.h"

namespace Corvane::Localisation {

class LocalisedValue {
public:
    LocalisedValue() = default;
    LocalisedValue(std::string key) : m_key(std::move(key)) {}  // implicit from a key
    LocalisedValue(const char* key) : m_key(key ? key : "") {}
    LocalisedValue(std::string key, std::vector<Base::FormatArg> values)
        : m_key(std::move(key)), m_values(std::move(values)) {}

    const std::string& Key() const { return m_key; }
    // Absent for a plain key.
    const std::optional<std::vector<Base::FormatArg>>& Params() const { return m_values; }
    bool IsValid() const { return !m_key.empty(); }

    // The translation, formatted with the parameters when there are any; an
    // empty key gives "", a missing one "#" + key (also with no manager).
    std::string ToString() const;
    operator std::string() const { return ToString(); }

private:
    std::string m_key;
    std::optional<std::vector<Base::FormatArg>> m_values;
};

}  // namespace Corvane::Localisation
