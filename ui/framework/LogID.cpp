/*
 * Creates the UI log category at first use and then returns its cached id.
 */
#include "ui/framework/LogID.h"

#include "core/Log.h"

namespace Corvane::UI {

int LogID::UI() {
    static const int id = Core::LogCategories::CreateCategory("UI");
    return id;
}

}  // namespace Corvane::UI
