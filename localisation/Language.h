#pragma once
// The languages of the plug-in locale layer. A member's name is also the
// name of its table file ("Locales/En") and the text its choice is stored as.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Mirel::Localization {

enum class Language : int32_t { Undefined = -1, En = 0, Ru = 1, Fr = 2, Ge = 3, It = 4, Sp = 5 };

// "En", "Ru", ...; a value outside the enumeration gives its number.
std::string ToString(Language language);
// The language of a member name (exact case); none for anything else.
std::optional<Language> ParseLanguage(std::string_view name);

}  // namespace Mirel::Localization
