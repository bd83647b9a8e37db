#pragma once
// The interface language that fits the device: its language code ("es",
// "pt", "fil"), its locale or region ("es_MX" or "MX") and the language the
// engine reports. Case never matters.
#include <string>
#include <string_view>

#include "engine/runtime/SystemLanguage.h"

namespace Corvane::Localisation {

std::string SystemLocaleKey(std::string_view language, std::string_view locale, Engine::SystemLanguage systemLanguage);

}  // namespace Corvane::Localisation
