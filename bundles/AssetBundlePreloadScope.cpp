#include "bundles/AssetBundlePreloadScope.h"

#include <algorithm>

#include "bundles/AssetBundleManager.h"
#include "bundles/LogID.h"
#include "core/Log.h"
#include "core/collections/ListPool.h"

namespace Corvane::AssetBundleManager {

using Pool = Core::ListPool<std::shared_ptr<AssetBundleDownloadOperation>>;

void AssetBundlePreloadScope::AddAssetBundle(const std::string& assetBundleName) {
    if (ScopeState != State::None) {
        Core::Log::Error(LogID::ASSET_MANAGER(), "Cannot add new asset bundle to an already started scope.");
        return;
    }
    if (std::find(m_usedAssetBundles.begin(), m_usedAssetBundles.end(), assetBundleName) != m_usedAssetBundles.end())
        return;
    m_usedAssetBundles.push_back(assetBundleName);
}

Base::Task<void> AssetBundlePreloadScope::LoadAssetBundles() {
    const std::weak_ptr<const void> alive = m_lifetime.LifetimeToken();
    ScopeState = State::Loading;
    while (!AssetBundleManager::Instance()) {
        // No manager is coming: the scope ends holding nothing, and every
        // bundle of it reads as not loaded.
        if (AssetBundleManager::InitialiseFailed()) {
            ScopeState = State::None;
            co_return;
        }
        co_await Base::Task<void>::NextFrame();
        if (alive.expired()) co_return;
    }
    AssetBundleManager& manager = *AssetBundleManager::Instance();
    std::shared_ptr<Downloads> all = Pool::Get();
    for (const std::string& name : m_usedAssetBundles) {
        manager.LoadAssetBundleInternal(name, false, this);
        manager.LoadDependencies(name, false, this);
        manager.GetDownloadingBundleDependencies(name, *all);
    }
    // A dependency of several listed bundles is awaited once.
    std::shared_ptr<Downloads> unique = Pool::Get();
    for (auto& operation : *all)
        if (std::find(unique->begin(), unique->end(), operation) == unique->end()) unique->push_back(operation);
    Pool::Release(std::move(all));
    m_uniqueDownloads = unique;
    for (const auto& operation : *unique) {
        co_await operation->WaitForCompletion();
        if (alive.expired()) {
            Pool::Release(std::move(unique));
            co_return;
        }
    }
    m_uniqueDownloads.reset();
    Pool::Release(std::move(unique));
    ScopeState = State::Loaded;
}

void AssetBundlePreloadScope::UnloadAssetBundles() {
    if (const auto& manager = AssetBundleManager::Instance()) {
        for (const std::string& name : m_usedAssetBundles) {
            manager->UnloadAssetBundleInternal(name, this);
            manager->UnloadDependencies(name, this);
        }
    }
    ScopeState = State::None;
}

}  // namespace Corvane::AssetBundleManager
