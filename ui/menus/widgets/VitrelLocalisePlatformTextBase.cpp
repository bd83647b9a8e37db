/*
 * Tries the authored entries in order, so the earlier one wins when several masks hold the running
 * platform.
 */
#include "ui/menus/widgets/VitrelLocalisePlatformTextBase.h"

namespace Vitrel::UI {

std::string VitrelLocalisePlatformTextBase::LocalisationKey() const {
    for (const PlatformKey& entry : m_keys)
        if (Corvane::Core::PlatformUtility::IsValidForActivePlatform(entry.Platform)) return entry.Key;
    return {};
}

}  // namespace Vitrel::UI
