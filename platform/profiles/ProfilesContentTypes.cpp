/*
 * Registers the forced-upgrade handler's content type once per process, however many threads or
 * calls ask.
 */
#include "platform/profiles/ProfilesContentTypes.h"

#include <mutex>

#include "platform/profiles/VTForceUpgradeHandler.h"

namespace Vitrel {

void RegisterProfilesContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] { VTForceUpgradeHandler::RegisterContent(); });
}

}  // namespace Vitrel
