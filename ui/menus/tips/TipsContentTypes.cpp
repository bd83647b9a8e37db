/*
 * Ties the names content uses for TipsKeys and TipsManager to their C++ members; the once flag
 * makes later calls do nothing.
 */
#include "ui/menus/tips/TipsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/tips/TipsKeys.h"
#include "ui/menus/tips/TipsManager.h"

namespace Vitrel::UI {

void RegisterTipsContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        using Engine::ContentType;
        ContentType<TipsKeys>("Vitrel.UI.TipsKeys").Field("LocalisedTipKeys", &TipsKeys::LocalisedTipKeys);
        // m_currentTipIndex has no entry: Awake picks it at run time.
        ContentType<TipsManager>("Vitrel.UI.TipsManager")
            .Field("m_localise", &TipsManager::m_localise)
            .Field("m_keys", &TipsManager::m_keys);
    });
}

}  // namespace Vitrel::UI
