#pragma once
// Platform names of the bundle folders; the name is also the file name of
// the platform's manifest bundle.
#include <string>

#include "core/PlatformUtility.h"

namespace Corvane::AssetBundleManager {

class AssetBundleUtils {
public:
    static std::string GetPlatformName();
    // Empty for a platform that has no bundles.
    static std::string GetPlatformForAssetBundles(Core::PlatformUtility::Platform platform);
};

}  // namespace Corvane::AssetBundleManager
