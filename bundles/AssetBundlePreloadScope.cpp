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
    // An unload meanwhile ends this load: it takes nothing more and leaves
    // the scope unloaded.
    const uint64_t load = ++m_loads;
    auto over = [&] { return alive.expired() || m_loads != load; };
    ScopeState = State::Loading;
    while (!AssetBundleManager::Instance()) {
        // No manager is coming: the scope ends holding nothing, and every
        // bundle of it reads as not loaded.
        if (AssetBundleManager::InitialiseFailed()) {
            ScopeState = State::None;
            co_return;
        }
        co_await Base::Task<void>::NextFrame();
        if (over()) co_return;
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
        if (over()) {
            Pool::Release(std::move(unique));
            co_return;
        }
    }
    m_uniqueDownloads.reset();
    Pool::Release(std::move(unique));
    ScopeState = State::Loaded;
}

namespace {

bool Downloading(const AssetBundleManager& manager, const std::string& name) {
    return manager.IsAssetBundleLoadingOrLoaded(name) && !manager.IsAssetBundleDownloadedAndLoaded(name);
}

// The manager releases only loaded bundles; one still downloading arrives
// holding every reference taken meanwhile. Each such reference of an
// unloaded scope is given back when its bundle arrives (or dropped when the
// download failed or the manager went).
Base::Task<void> ReleaseOnArrival(std::weak_ptr<AssetBundleManager> owner, std::vector<std::string> names,
                                  const void* requester) {
    while (!names.empty()) {
        co_await Base::Task<void>::NextFrame();
        const std::shared_ptr<AssetBundleManager> manager = owner.lock();
        if (!manager || manager != AssetBundleManager::Instance()) co_return;
        for (auto name = names.begin(); name != names.end();) {
            if (Downloading(*manager, *name)) {
                ++name;
                continue;
            }
            if (manager->IsAssetBundleDownloadedAndLoaded(*name)) manager->UnloadAssetBundleInternal(*name, requester);
            name = names.erase(name);
        }
    }
}

}  // namespace

void AssetBundlePreloadScope::UnloadAssetBundles() {
    // A load still running ends without taking more. Its downloads are
    // listed from the moment it took its references until they all came.
    ++m_loads;
    const bool awaiting = m_uniqueDownloads != nullptr;
    m_uniqueDownloads.reset();
    if (const auto& manager = AssetBundleManager::Instance()) {
        // One entry per reference this scope took on a bundle that has not
        // arrived yet: the listed bundle, then its dependencies, as loaded.
        std::vector<std::string> late;
        for (const std::string& name : m_usedAssetBundles) {
            if (!awaiting) break;
            if (Downloading(*manager, name)) late.push_back(name);
            if (manager->Manifest())
                for (const std::string& dependency : manager->Manifest()->GetAllDependencies(name))
                    if (Downloading(*manager, dependency)) late.push_back(dependency);
        }
        for (const std::string& name : m_usedAssetBundles) {
            manager->UnloadAssetBundleInternal(name, this);
            manager->UnloadDependencies(name, this);
        }
        if (!late.empty()) {
            Base::Task<void> releasing = ReleaseOnArrival(manager, std::move(late), this);
            (void)releasing;
        }
    }
    ScopeState = State::None;
}

}  // namespace Corvane::AssetBundleManager
