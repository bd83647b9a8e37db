#pragma once
// The game's localisation manager, instantiated at start-up from the
// template "VitrelLocalisationManager"; it keeps the library's device rules.
#include "localisation/LocalisationManager.h"

namespace Vitrel::Localisation {

class VitrelLocalisationManager : public Corvane::Localisation::LocalisationManager {
public:
    static constexpr const char* TEMPLATE_PATH = "VitrelLocalisationManager";

    std::string GetSystemLocale() override { return LocalisationManager::GetSystemLocale(); }
};

}  // namespace Vitrel::Localisation
