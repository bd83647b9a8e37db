#pragma once
// One option of an option row: its label and what choosing it does.
#include <memory>

#include "localisation/IRxLocale.h"
#include "localisation/LocalisedValue.h"

namespace Vitrel::UI::Data {

class IUIOptionData {
public:
    virtual ~IUIOptionData() = default;
    virtual Corvane::Localisation::LocalisedValue LocalisedText() const = 0;
    virtual std::shared_ptr<Mirel::Localization::IRxLocale> Label() const = 0;
    virtual void OnSet() = 0;
};

}  // namespace Vitrel::UI::Data
