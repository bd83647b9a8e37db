#pragma once
// Loads one asset (or a named sub-asset) from a bundle once the bundle and
// its dependencies are in; a recorded failure of any of them is logged and
// the operation ends with no asset.
#include <memory>
#include <string>
#include <vector>

#include "bundles/AssetBundleLoadOperation.h"
#include "engine/content/AssetBundle.h"

namespace Corvane::AssetBundleManager {

class AssetBundleLoadAssetOperationBase : public AssetBundleLoadOperation {
public:
    AssetBundleLoadAssetOperationBase(std::string assetBundleName, std::string assetName, std::string subAssetName);
    Base::Task<void> BeginAsync() override;

protected:
    virtual std::shared_ptr<Engine::AssetBundleLoadRequest> StartRequest(Engine::AssetBundle& bundle) = 0;
    // The loaded object when the request is done: the sub-asset of that name
    // (the first), else the main asset.
    std::shared_ptr<Engine::Asset> LoadedAsset() const;

    std::string m_assetBundleName;
    std::string m_assetName;
    std::string m_subAssetName;
    bool m_isSubAsset = false;
    std::shared_ptr<Engine::AssetBundleLoadRequest> m_request;
};

template <typename T>
class AssetBundleLoadAssetOperationFull final : public AssetBundleLoadAssetOperationBase {
public:
    using AssetBundleLoadAssetOperationBase::AssetBundleLoadAssetOperationBase;

    // None until done, or when the asset is missing or not a T.
    std::shared_ptr<T> GetAsset() const { return Engine::AssetAs<T>(LoadedAsset()); }

private:
    std::shared_ptr<Engine::AssetBundleLoadRequest> StartRequest(Engine::AssetBundle& bundle) override {
        return m_isSubAsset ? bundle.LoadAssetWithSubAssetsAsync<Engine::Asset>(m_assetName)
                            : bundle.LoadAssetAsync<T>(m_assetName);
    }
};

}  // namespace Corvane::AssetBundleManager
