#pragma once
// The game's text bindings: the library's binding (key, parameters, tag
// replacements, capitals, language changes) plus one pass over the
// translated text that swaps each bracketed key such as "[BUTTON_BACK]" for
// that key's translation. Subclasses put the text into their target.
//
//   auto* label = go->AddComponent<VitrelLocaliseSmartText>();
//   label->SetText("RESULTS_SCORE", VitrelLocaliseTextBase::Parameters{score});
#include <string>

#include "ui/localisation/LocaliseTextBase.h"

namespace Vitrel::UI {

class VitrelLocaliseTextBase : public Corvane::UI::Localisation::LocaliseTextBase {
public:
    // Every "[KEY]" (word characters between brackets) in `text` replaced by
    // the translation of KEY; text put in by a translation is not looked at
    // again. A missing key gives "#KEY".
    static std::string SubstituteBracketedKeys(std::string text);

    std::string Substitute(std::string text) const override { return SubstituteBracketedKeys(std::move(text)); }

protected:
    VitrelLocaliseTextBase() = default;
    VitrelLocaliseTextBase(const VitrelLocaliseTextBase&) = default;
};

}  // namespace Vitrel::UI
