#pragma once
// Shows its object only in the languages listed (exact keys such as
// "japanese"). It listens from its creation to its destruction, so an object
// it hid shows again when one of its languages comes back.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"

namespace Corvane::UI::Localisation {

class ShowForSpecificLanguage : public Engine::Cloneable<ShowForSpecificLanguage> {
public:
    void Awake() override;
    void OnDestroy() override;
    void Apply();

    // Authored.
    std::vector<std::string> m_whichLanguages;
};

}  // namespace Corvane::UI::Localisation
