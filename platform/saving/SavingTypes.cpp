/*
 * Each document registers itself, since its field list is made inside its own class.
 */
#include "platform/saving/SavingTypes.h"

#include "platform/saving/ControlsData.h"
#include "platform/saving/SettingsData.h"

namespace Vitrel::Saving {

void RegisterSavingTypes() {
    SettingsData::RegisterSavedType();
    ControlsData::RegisterSavedType();
}

}  // namespace Vitrel::Saving
