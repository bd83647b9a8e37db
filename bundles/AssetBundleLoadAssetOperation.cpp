#include "bundles/AssetBundleLoadAssetOperation.h"

#include "bundles/AssetBundleManager.h"
#include "bundles/AwaitRequest.h"
#include "bundles/LogID.h"
#include "core/Log.h"

namespace Corvane::AssetBundleManager {

AssetBundleLoadAssetOperationBase::AssetBundleLoadAssetOperationBase(std::string assetBundleName,
                                                                     std::string assetName, std::string subAssetName)
    : m_assetBundleName(std::move(assetBundleName)),
      m_assetName(std::move(assetName)),
      m_subAssetName(std::move(subAssetName)),
      m_isSubAsset(!m_subAssetName.empty()) {}

Base::Task<void> AssetBundleLoadAssetOperationBase::BeginAsync() {
    auto self = shared_from_this();
    LoadedAssetBundle* record = nullptr;
    for (;;) {
        const auto& manager = AssetBundleManager::Instance();
        std::string error;
        record = manager ? manager->GetLoadedAssetBundle(m_assetBundleName, error) : nullptr;
        if (!manager) error = "The asset-bundle manager is not initialised.";
        if (!error.empty()) {
            Core::Log::Error(LogID::ASSET_MANAGER(), error);
            m_processing = false;
            co_return;
        }
        if (record) break;
        co_await Base::Task<void>::NextFrame();
    }
    // A record without a bundle (it could not be opened) ends with none.
    if (record->AssetBundle) {
        m_request = StartRequest(*record->AssetBundle);
        co_await AwaitRequest(m_request);
    }
    m_processing = false;
}

std::shared_ptr<Engine::Asset> AssetBundleLoadAssetOperationBase::LoadedAsset() const {
    if (!m_request || !m_request->isDone()) return nullptr;
    if (!m_isSubAsset) return m_request->asset();
    for (const auto& asset : m_request->allAssets())
        if (asset && asset->name() == m_subAssetName) return asset;
    return nullptr;
}

}  // namespace Corvane::AssetBundleManager
