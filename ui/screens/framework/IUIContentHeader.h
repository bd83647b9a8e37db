#pragma once
// The title line of a screen: a localised text or, with an icon, a picture.
#include <string>

#include "localisation/LocalisedValue.h"

namespace Corvane::UI {
class SmartText;
}
namespace Engine::UI {
class Image;
}

namespace Vitrel::UI::Data::Content {

class IUIContentHeader {
public:
    virtual ~IUIContentHeader() = default;
    virtual Corvane::Localisation::LocalisedValue LocalisedText() const = 0;
    // Shows the header on a screen's title label, or on `image` (may be
    // null) when the header has an icon.
    virtual void Draw(Corvane::UI::SmartText* label, Engine::UI::Image* image) = 0;
    // The raw localisation key.
    virtual const std::string& Text() const = 0;
};

}  // namespace Vitrel::UI::Data::Content
