/*
 * Holds the two per-frame waits of the load operations: one on an operation's own flag, one on the
 * manager's record of a bundle.
 */
#include "bundles/AssetBundleLoadOperation.h"

#include "bundles/AssetBundleManager.h"
#include "bundles/LogID.h"
#include "core/Log.h"

namespace Corvane::AssetBundleManager {

Base::Task<void> AssetBundleLoadOperation::WaitForCompletion() {
    auto self = shared_from_this();
    while (m_processing) co_await Base::Task<void>::NextFrame();
}

Base::Task<bool> AssetBundleLoadOperation::WaitForLoadedBundle(const std::string& assetBundleName,
                                                               std::shared_ptr<Engine::AssetBundle>& bundle) {
    for (;;) {
        // Fetched anew on every pass, since the manager can be reset between frames.
        const auto& manager = AssetBundleManager::Instance();
        std::string error;
        LoadedAssetBundle* record = manager ? manager->GetLoadedAssetBundle(assetBundleName, error) : nullptr;
        if (!manager) error = "The asset-bundle manager is not initialised.";
        if (!error.empty()) {
            Core::Log::Error(LogID::ASSET_MANAGER(), error);
            co_return false;
        }
        // A null record with no error means the bundle or a dependency is not in yet, so the loop
        // tries again next frame.
        if (record) {
            bundle = record->AssetBundle;
            co_return true;
        }
        co_await Base::Task<void>::NextFrame();
    }
}

}  // namespace Corvane::AssetBundleManager
