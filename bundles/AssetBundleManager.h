#pragma once
// The one object through which the game takes content out of asset bundles.
// It is itself a data asset, "AssetBundleManager" in the manager bundle;
// Initialise loads it and the platform's manifest and publishes it as
// Instance. Callers then ask for bundles by name: the manager resolves each
// bundle's source and CRC, starts its download, keeps one reference-counted
// record per loaded bundle, loads its dependencies with it, records failures
// per bundle and hands out asset loads that wait for a bundle and its
// dependencies, and scene loads alike.
//
//   co_await AssetBundleManager::Initialise(nullptr, "");
//   auto& manager = *AssetBundleManager::Instance();
//   manager.LoadAssetBundle("logos.lumora", this);
//   auto load = manager.LoadAssetAsync<Engine::Sprite>("logos.lumora", "LumoraLogo");
//   co_await load->WaitForCompletion();
//
// Failures are logged or recorded on the "AssetBundleManager" category, not
// thrown. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Lifetime.h"
#include "base/Task.h"
#include "bundles/AssetBundleDownloadOperation.h"
#include "bundles/AssetBundleLoadAssetOperation.h"
#include "bundles/AssetBundleLoadLevelOperation.h"
#include "bundles/LoadedAssetBundle.h"
#include "core/PlatformUtility.h"
#include "engine/content/Asset.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/Hash128.h"

namespace Corvane::AssetBundleManager {

class AssetBundleManager : public Engine::DataAsset {
public:
    static constexpr const char* ASSET_BUNDLE_MANAGER_DEFINITION_NAME = "assetbundlemanager-def";
    static constexpr const char* ASSET_BUNDLE_MANAGER_BUNDLE_NAME = "assetbundlemanager";
    static constexpr const char* ASSET_BUNDLE_MANAGER_ASSET_NAME = "AssetBundleManager";

    enum class BundleDistributionMethod : int32_t { Embedded = 0, Remote = 1, Both = 2, None = 3 };

    struct AssetBundleInfo {
        Core::PlatformUtility::Platform LoadInMemory = Core::PlatformUtility::Platform::Unknown;
        std::string AssetBundleName;
        uint32_t CRC = 0;
        BundleDistributionMethod m_androidDistributionMethod = BundleDistributionMethod::Embedded;
        BundleDistributionMethod DistributionMethod() const { return m_androidDistributionMethod; }
    };

    // The content of the definition file: where the manager bundle is.
    struct ManagerDefinition {
        std::string URL;
        uint32_t CRC = 0;
        std::string m_hash;
        Engine::Hash128 Hash() const { return Engine::Hash128::Parse(m_hash); }
    };

    struct BundleManifestData {
        std::shared_ptr<Engine::AssetBundle> AssetBundle;
        std::shared_ptr<Engine::AssetBundleManifest> Manifest;
    };

    // The initialised manager; null until Initialise succeeds.
    static const std::shared_ptr<AssetBundleManager>& Instance();
    // Forgets the instance (tests, a restart of the run).
    static void ResetInstance();
    // True once an Initialise has ended without installing a manager, until
    // the next one starts: no manager is coming, so nobody should wait.
    static bool InitialiseFailed();
    // "<streaming assets>/AssetBundles/{0}".
    static const std::string& StreamingAssetPath();

    // Loads the manager from `managerDownloadInfo` (none: the local one) and
    // the manifest; bundles come from `remoteURL` (a format with {0} platform,
    // {1} hash, {2} name, {3} CRC), none or empty: from the local folder.
    static Base::Task<bool> Initialise(std::shared_ptr<ManagerDefinition> managerDownloadInfo, std::string remoteURL);
    static Base::Task<bool> DeserialiseManagerDefinition(ManagerDefinition& definition);
    static Base::Task<std::shared_ptr<BundleManifestData>> LoadAssetBundleManifest(AssetBundleManager& manager,
                                                                                   bool isLocal);

    void LoadAssetBundle(const std::string& assetBundleName, const void* debugScope, bool prefetch = false);
    void UnloadAssetBundle(const std::string& assetBundleName, const void* debugScope);
    void LoadAssetBundleInternal(const std::string& assetBundleName, bool prefetch, const void* debugScope);
    void LoadDependencies(const std::string& assetBundleName, bool prefetch, const void* debugScope);
    void UnloadAssetBundleInternal(const std::string& assetBundleName, const void* debugScope);
    void UnloadDependencies(const std::string& assetBundleName, const void* debugScope);

    // None (logged) when the bundle was never asked for.
    template <typename T>
    std::shared_ptr<AssetBundleLoadAssetOperationFull<T>> LoadAssetAsync(const std::string& assetBundleName,
                                                                        const std::string& assetName,
                                                                        const std::string& subAssetName = "") {
        if (!CanStartLoad(assetBundleName, assetName)) return nullptr;
        auto operation =
            std::make_shared<AssetBundleLoadAssetOperationFull<T>>(assetBundleName, assetName, subAssetName);
        operation->StartOperation();
        return operation;
    }

    // Starts loading a scene of a bundle asked for before; none (logged)
    // when the bundle was never asked for.
    std::shared_ptr<AssetBundleLoadLevelOperationFull> LoadLevelAsync(const std::string& assetBundleName,
                                                                      const std::string& levelName,
                                                                      Engine::LoadSceneMode mode);

    // The record once the bundle and its dependencies are in; none while one
    // still downloads, and none with the error when one of them failed.
    LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error);
    LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName);
    void GetDownloadingBundleDependencies(const std::string& assetBundleName,
                                          std::vector<std::shared_ptr<AssetBundleDownloadOperation>>& out) const;
    bool IsAssetBundleLoadingOrLoaded(const std::string& name) const;
    bool IsAssetBundleDownloadedAndLoaded(const std::string& name) const;
    bool IsAssetBundleValid(const std::string& name) const;
    // Whether the bundle opens without the network: true for one that
    // resolves locally, else whether the bundle cache holds its version.
    bool IsAssetBundleCached(const std::string& name) const;

    // Releases the engine's unreferenced assets once no asset load runs.
    Base::Task<void> UnloadUnusedAssets();
    bool IsUnloadingUnused() const { return m_isUnloadingUnused; }

    // Counts an asset load of the manager's Instance while it lives.
    class LoadCounterScope {
    public:
        static LoadCounterScope Create();
        LoadCounterScope(LoadCounterScope&& other) noexcept : m_manager(std::move(other.m_manager)) {}
        LoadCounterScope& operator=(LoadCounterScope&&) = delete;
        ~LoadCounterScope() { Dispose(); }
        void Dispose();

    private:
        LoadCounterScope() = default;
        std::shared_ptr<AssetBundleManager> m_manager;
    };
    int LoadCount = 0;

    std::string GetAssetBundleURL(const std::string& name, const Engine::Hash128& hash, uint32_t& crc, bool& isLocal,
                                  bool& loadInMemory) const;
    static std::string GetLocalAssetBundleURL(const std::string& bundleName);
    std::string GetRemoteAssetBundleURL(const std::string& bundleName, const Engine::Hash128& hash,
                                        uint32_t crc) const;
    void OnAssetBundleDownloadCompleted(const std::string& assetBundleName, AssetBundleDownloadOperation& operation);

    int64_t LargestInMemoryAssetBundle() const { return m_largestInMemoryAssetBundle; }
    Engine::Hash128 ManifestHash() const { return Engine::Hash128::Parse(m_manifestHash); }
    uint32_t ManifestCRC() const { return m_manifestCRC; }
    const std::shared_ptr<Engine::AssetBundleManifest>& LocalManifest() const { return m_localAssetBundleManifest; }
    const std::shared_ptr<Engine::AssetBundleManifest>& Manifest() const { return m_assetBundleManifest; }

    // Authored.
    std::vector<AssetBundleInfo> m_assetBundles;
    int64_t m_largestInMemoryAssetBundle = 0;
    std::string m_manifestHash;
    uint32_t m_manifestCRC = 0;

    // Set by Initialise.
    std::shared_ptr<Engine::AssetBundle> ManagerBundle;
    std::string m_remoteURLFormat;
    std::string m_platformName;
    bool m_remoteURLIsLocal = true;

private:
    bool CanStartLoad(const std::string& assetBundleName, const std::string& assetName) const;

    std::map<std::string, LoadedAssetBundle, std::less<>> m_loadedAssetBundles;
    std::map<std::string, std::string, std::less<>> m_downloadingErrors;
    std::map<std::string, std::vector<std::string>, std::less<>> m_dependencies;
    std::map<std::string, std::shared_ptr<AssetBundleDownloadOperation>, std::less<>> m_downloadingBundles;
    std::shared_ptr<Engine::AssetBundleManifest> m_localAssetBundleManifest;
    std::shared_ptr<Engine::AssetBundleManifest> m_assetBundleManifest;
    bool m_isUnloadingUnused = false;
    Base::Lifetime m_lifetime;
};

}  // namespace Corvane::AssetBundleManager
