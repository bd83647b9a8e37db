/*
 * Copies the current profile's UserName on each call and caches nothing, so the answer follows a
 * change of profile.
 */
#include "platform/profiles/PlatformUserUtils.h"

#include "platform/profiles/MultiProfileManager.h"

namespace Vitrel::Utils {

std::optional<std::string> PlatformUserUtils::GetUserName() {
    const std::shared_ptr<UserProfile>& profile = MultiProfileManager::Instance()->CurrentUserProfile();
    if (!profile) return std::nullopt;
    return profile->UserName;
}

}  // namespace Vitrel::Utils
