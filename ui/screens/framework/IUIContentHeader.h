#pragma once
// The title line of a screen: a localised text or, with an icon, a picture.
#include <string>

#include "localisation/LocalisedValue.h"

namespace Vitrel::UI::Data::Content {

class IUIContentHeader {
public:
    virtual ~IUIContentHeader() = default;
    virtual Corvane::Localisation::LocalisedValue LocalisedText() const = 0;
    // The raw localisation key.
    virtual const std::string& Text() const = 0;
};

}  // namespace Vitrel::UI::Data::Content
