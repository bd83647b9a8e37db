#pragma once
// The game's localisation manager, instantiated at start-up from the
// template "VitrelLocalisationManager"; it keeps the library's device rules.
#include "localisation/LocalisationManager.h"

namespace Vitrel::Localisation {

class VitrelLocalisationManager : public Corvane::Localisation::LocalisationManager {
public:
    static constexpr const char* TEMPLATE_PATH = "VitrelLocalisationManager";

    std::string GetSystemLocale() override { return LocalisationManager::GetSystemLocale(); }
    // Template copies are made before creation, so there is nothing to share.
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::make_unique<VitrelLocalisationManager>(*this);
    }
};

}  // namespace Vitrel::Localisation
