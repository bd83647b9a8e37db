/*
 * Turns a platform value into the lower-case name used for its bundles, "windows" for PC;
 * GetPlatformName looks up the active platform on each call and runs it through the same switch.
 */
#include "bundles/AssetBundleUtils.h"

namespace Corvane::AssetBundleManager {

using Platform = Core::PlatformUtility::Platform;

std::string AssetBundleUtils::GetPlatformName() {
    return GetPlatformForAssetBundles(Core::PlatformUtility::GetActivePlatform());
}

std::string AssetBundleUtils::GetPlatformForAssetBundles(Platform platform) {
    switch (platform) {
        case Platform::Android: return "android";
        case Platform::iOS: return "ios";
        case Platform::XBoxOne: return "xboxone";
        case Platform::PS4: return "ps4";
        case Platform::PC: return "windows";
        case Platform::Switch: return "switch";
        case Platform::tvOS: return "tvos";
        case Platform::PS5: return "ps5";
        case Platform::XBoxSeries: return "xboxseries";
        // Platform::Unknown has no case above, so it too ends here.
        default: return {};
    }
}

}  // namespace Corvane::AssetBundleManager
