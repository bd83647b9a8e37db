#pragma once
// A colour named by a key of the master colour palette, with the alpha to
// use where the palette entry leaves alpha to its user.
#include <string>

#include "engine/runtime/Color.h"

namespace Vitrel::UI {

struct MasterColourField {
    std::string ColourKey;
    float Alpha = 1.0f;

    static const MasterColourField Unset;

    // The palette's colour for the key (magenta, with a warning, for a key it
    // lacks or when there is no palette); alpha is the entry's when the entry
    // overrides alpha, else `Alpha`.
    Engine::Color GetColour() const;
};

}  // namespace Vitrel::UI
