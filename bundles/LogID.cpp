/*
 * Creates the log category on the first call and reuses its id.
 */
#include "bundles/LogID.h"

#include "core/Log.h"

namespace Corvane::AssetBundleManager {

int LogID::ASSET_MANAGER() {
    static const int id = Core::LogCategories::CreateCategory("AssetBundleManager");
    return id;
}

}  // namespace Corvane::AssetBundleManager
