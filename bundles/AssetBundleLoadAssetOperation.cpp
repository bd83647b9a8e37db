/*
 * Waits for a bundle, starts the request the derived class chooses and picks the result out of it
 * on demand. LoadedAsset can be called at any time and answers null until the request is done.
 */
#include "bundles/AssetBundleLoadAssetOperation.h"

#include "bundles/AwaitRequest.h"

namespace Corvane::AssetBundleManager {

AssetBundleLoadAssetOperationBase::AssetBundleLoadAssetOperationBase(std::string assetBundleName,
                                                                     std::string assetName, std::string subAssetName)
    : m_assetBundleName(std::move(assetBundleName)),
      m_assetName(std::move(assetName)),
      m_subAssetName(std::move(subAssetName)),
      m_isSubAsset(!m_subAssetName.empty()) {}

Base::Task<void> AssetBundleLoadAssetOperationBase::BeginAsync() {
    auto self = shared_from_this();
    std::shared_ptr<Engine::AssetBundle> bundle;
    // A record without a bundle ends with none.
    if (co_await WaitForLoadedBundle(m_assetBundleName, bundle) && bundle) {
        // The request is kept as a member because LoadedAsset reads the result from it later.
        m_request = StartRequest(*bundle);
        co_await AwaitRequest(m_request);
    }
    // Cleared on success and failure alike, or WaitForCompletion would poll forever.
    m_processing = false;
}

std::shared_ptr<Engine::Asset> AssetBundleLoadAssetOperationBase::LoadedAsset() const {
    if (!m_request || !m_request->isDone()) return nullptr;
    if (!m_isSubAsset) return m_request->asset();
    // Sub-assets are matched by exact name; a name that is not found gives null, not the main
    // asset.
    for (const auto& asset : m_request->allAssets())
        if (asset && asset->name() == m_subAssetName) return asset;
    return nullptr;
}

}  // namespace Corvane::AssetBundleManager
