#include "ui/menus/graphics/PCGraphicsSettings.h"

#include "base/Exceptions.h"

namespace Vitrel::UI {

// Reached only by authored data that names this screen on a platform without it.

void PCGraphicsSettings::DoAction(const std::string&) { throw Base::NotImplementedException(); }

}  // namespace Vitrel::UI
