#pragma once
// The asset-bundle library's log category.

namespace Corvane::AssetBundleManager {

struct LogID {
    static int ASSET_MANAGER();
};

}  // namespace Corvane::AssetBundleManager
