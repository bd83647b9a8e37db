/*
 * Overlays replacement texts on a caller's locale map in place, so the map's key set stays the
 * same.
 */
#include "ui/menus/widgets/ControlsConsoleLocales.h"

namespace Vitrel::UI {

void ControlsConsoleLocales::SetConsoleLocales(std::map<std::string, std::string>& locales) const {
    for (const auto& [key, value] : _dic) {
        auto it = locales.find(key);
        if (it != locales.end()) it->second = value;
    }
}

}  // namespace Vitrel::UI
