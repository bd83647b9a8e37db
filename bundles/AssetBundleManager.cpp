/*
 * Owns the run's bundle state: which bundles are downloading, loaded or failed, and which
 * dependencies each pulled in. Initialise loads the manager itself as an asset from a bundle, then
 * its manifests, and installs it last. LoadAssetBundle then picks a URL, starts a download and
 * files the outcome through a callback into the loaded or the error table. Load operations poll
 * GetLoadedAssetBundle until the bundle and its dependencies are there. Loads and unloads are
 * reference counted, so each load needs a matching unload with the same scope.
 */
#include "bundles/AssetBundleManager.h"

#include <algorithm>

#include "bundles/AssetBundleUtils.h"
#include "bundles/AwaitRequest.h"
#include "bundles/LogID.h"
#include "core/Log.h"
#include "core/StringUtils.h"
#include "core/collections/ListPool.h"
#include "core/collections/ListPoolScope.h"
#include "engine/content/Caching.h"
#include "engine/content/ContentNode.h"
#include "engine/content/Resources.h"
#include "engine/net/FileWebTransport.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Storage.h"

namespace Corvane::AssetBundleManager {

namespace {

// Filled at the very end of Initialise, so Instance stays null while initialisation runs.
std::shared_ptr<AssetBundleManager>& InstanceSlot() {
    static std::shared_ptr<AssetBundleManager> s_instance;
    return s_instance;
}

using ScopeList = std::vector<const void*>;

bool& InitialiseFailedSlot() {
    static bool s_failed = false;
    return s_failed;
}

// Marks the initialisation failed unless it installed a manager, however it
// ends: an answer of false, an exception, or the task let go.
struct FailedUnlessInstalled {
    // A new attempt starts by clearing the failure left by an earlier one.
    FailedUnlessInstalled() { InitialiseFailedSlot() = false; }
    ~FailedUnlessInstalled() { InitialiseFailedSlot() = !InstanceSlot(); }
    FailedUnlessInstalled(const FailedUnlessInstalled&) = delete;
    FailedUnlessInstalled& operator=(const FailedUnlessInstalled&) = delete;
};

}  // namespace

const std::shared_ptr<AssetBundleManager>& AssetBundleManager::Instance() { return InstanceSlot(); }
// Drops only the slot's reference; anyone still holding the manager keeps it alive. The failure
// flag is cleared so that a restart begins fresh.
void AssetBundleManager::ResetInstance() {
    InstanceSlot().reset();
    InitialiseFailedSlot() = false;
}
bool AssetBundleManager::InitialiseFailed() { return InitialiseFailedSlot(); }

const std::string& AssetBundleManager::StreamingAssetPath() {
    // Built once per streaming-assets folder (tests point it elsewhere).
    static std::string s_folder;
    static std::string s_path;
    std::string folder = Engine::Storage::StreamingAssetsPath().string();
    if (s_path.empty() || folder != s_folder) {
        // The doubled braces survive formatting as a placeholder for the bundle name. With the
        // folder "/data" the pattern becomes "/data/AssetBundles/{0}", and
        // GetLocalAssetBundleURL("ui") then gives "/data/AssetBundles/ui".
        s_path = Core::StringUtils::Format("{0}/AssetBundles/{{0}}", folder);
        s_folder = std::move(folder);
    }
    return s_path;
}

std::string AssetBundleManager::GetLocalAssetBundleURL(const std::string& bundleName) {
    return Core::StringUtils::Format(StreamingAssetPath(), bundleName);
}

// Fills in the fields it finds with the right type and leaves the others as the caller set them. A
// failed request or unreadable text is logged and answers false with the definition untouched.
Base::Task<bool> AssetBundleManager::DeserialiseManagerDefinition(ManagerDefinition& definition) {
    const std::string path = GetLocalAssetBundleURL(ASSET_BUNDLE_MANAGER_DEFINITION_NAME);
    // Read as a web request, like a definition from a remote address.
    auto request = std::make_shared<Engine::WebRequest>(path, std::string(Engine::WebRequest::kHttpVerbGET));
    std::shared_ptr<Engine::WebRequest> answer = co_await Engine::SendAsync(request, Engine::FileWebTransport::Shared());
    Engine::ContentNode root;
    std::string error;
    if (answer->Result() != Engine::WebRequestResult::Success) error = answer->Error();
    else if (!Engine::ParseContentText(answer->DownloadedText(), root, error) || !root.IsObject()) {
        // Text that parses to something other than an object leaves no parser error, so one is
        // supplied; the check below relies on a non-empty text for every failure.
        if (error.empty()) error = "the definition is not a JSON object";
    }
    if (!error.empty()) {
        Core::Log::Error(LogID::ASSET_MANAGER(), "Failed to load AssetBundleManager definition from :{0}\n{1}", path,
                         error);
        co_return false;
    }
    if (const Engine::ContentNode* url = root.Find("URL"); url && url->IsString()) definition.URL = url->AsString();
    if (const Engine::ContentNode* crc = root.Find("CRC"); crc && crc->IsNumber()) {
        const double value = crc->AsDouble();
        // The range is tested before the cast because converting a double outside the range of
        // uint32_t is undefined. 4294967295 is accepted, -1 and 4294967296 are ignored, and a
        // fraction is cut off.
        if (value >= 0 && value <= 4294967295.0) definition.CRC = static_cast<uint32_t>(value);
    }
    if (const Engine::ContentNode* hash = root.Find("m_hash"); hash && hash->IsString())
        definition.m_hash = hash->AsString();
    Core::Log::Info(LogID::ASSET_MANAGER(), "AssetBundleManager definition: Hash({0}) CRC({1})",
                    definition.Hash().ToString(), definition.CRC);
    co_return true;
}

Base::Task<bool> AssetBundleManager::Initialise(std::shared_ptr<ManagerDefinition> managerDownloadInfo,
                                                std::string remoteURL) {
    if (Instance()) co_return true;
    // Created after the early return and destroyed on every later exit, which is how the failure
    // flag gets its final value.
    const FailedUnlessInstalled outcome;
    auto local = std::make_shared<ManagerDefinition>();
    // The answer is not tested: after a failed read the local definition simply keeps its
    // defaults, and the local URL is set below in any case.
    co_await DeserialiseManagerDefinition(*local);

    // The local copy is used when no definition was passed in, or when both hash and CRC agree. An
    // equal hash with CRC 7 against 9 still means a download from the given URL.
    const bool managerIsLocal = !managerDownloadInfo ||
                                (managerDownloadInfo->Hash() == local->Hash() && managerDownloadInfo->CRC == local->CRC);
    std::shared_ptr<ManagerDefinition> chosen = managerIsLocal ? local : managerDownloadInfo;
    if (managerIsLocal) local->URL = GetLocalAssetBundleURL(ASSET_BUNDLE_MANAGER_BUNDLE_NAME);

    const bool remoteIsLocal = remoteURL.empty();
    // Without a remote address the local pattern stands in, and the flag stored later makes
    // GetRemoteAssetBundleURL answer with local paths.
    if (remoteIsLocal) remoteURL = StreamingAssetPath();

    // A shared holder, not a plain local, because the callback keeps a copy and may write to it
    // after this coroutine is gone.
    auto managerBundle = std::make_shared<std::shared_ptr<Engine::AssetBundle>>();
    auto download = AssetBundleDownloadOperation::Create(ASSET_BUNDLE_MANAGER_ASSET_NAME, chosen->URL, chosen->Hash(),
                                                         chosen->CRC, managerIsLocal, false);
    download->Callback = [managerBundle](const std::string&, AssetBundleDownloadOperation& op) {
        *managerBundle = op.AssetBundle();
    };
    co_await download->BeginAsync();
    if (!download->Error.empty()) {
        Core::Log::Error(LogID::ASSET_MANAGER(), "Failed to load AssetBundleManager from :{0}\n{1}", chosen->URL,
                         download->Error);
        co_return false;
    }

    std::shared_ptr<AssetBundleManager> manager;
    // A download can end without an error and still give no bundle; that falls through to the
    // "does not exist" branch.
    if (*managerBundle) {
        auto load = (*managerBundle)->LoadAssetAsync<AssetBundleManager>(ASSET_BUNDLE_MANAGER_ASSET_NAME);
        co_await AwaitRequest(load);
        manager = load->Get<AssetBundleManager>();
    }
    if (!manager) {
        Core::Log::Error(LogID::ASSET_MANAGER(),
                         "Failed to load AssetBundleManager from :{0}\nAssetBundleManager does not exist!",
                         chosen->URL);
        if (*managerBundle) (*managerBundle)->Unload(true);
        co_return false;
    }
    // These fields must be set before the manifests load: the platform name is the manifest
    // bundle's name, and the remote URL is built from all three.
    manager->m_platformName = AssetBundleUtils::GetPlatformName();
    manager->m_remoteURLFormat = remoteURL;
    manager->m_remoteURLIsLocal = remoteIsLocal;
    manager->ManagerBundle = *managerBundle;

    auto localManifest = co_await LoadAssetBundleManifest(*manager, true);
    if (!localManifest || !localManifest->Manifest) co_return false;
    manager->m_localAssetBundleManifest = localManifest->Manifest;
    // Unloaded with false, unlike the failure paths, because the manifest taken from this bundle
    // stays in use for the run.
    localManifest->AssetBundle->Unload(false);
    if (managerIsLocal) {
        // Both members share one object here, which GetAssetBundleURL recognises by comparing the
        // pointers.
        manager->m_assetBundleManifest = manager->m_localAssetBundleManifest;
    } else {
        auto remote = co_await LoadAssetBundleManifest(*manager, false);
        if (!remote || !remote->Manifest) co_return false;
        manager->m_assetBundleManifest = remote->Manifest;
    }
    // Installed only when everything is in place, so code that goes through Instance never meets a
    // half-filled manager. Every failure above returns before this and the local reference lets
    // the manager go.
    InstanceSlot() = manager;
    Core::Log::Info(LogID::ASSET_MANAGER(), "AssetBundleManager initialised.");
    co_return true;
}

// Loads the bundle named after the platform and takes the manifest out of it. Null means a logged
// failure; otherwise the caller gets the bundle too and decides when to unload it.
Base::Task<std::shared_ptr<AssetBundleManager::BundleManifestData>> AssetBundleManager::LoadAssetBundleManifest(
    AssetBundleManager& manager, bool isLocal) {
    const std::string name = manager.m_platformName;
    const std::string url = isLocal ? GetLocalAssetBundleURL(name)
                                    : manager.GetRemoteAssetBundleURL(name, manager.ManifestHash(), manager.m_manifestCRC);
    auto download = AssetBundleDownloadOperation::Create(name, url, manager.ManifestHash(),
                                                         isLocal ? 0 : manager.m_manifestCRC, isLocal, false);
    co_await download->BeginAsync();
    if (!download->Error.empty()) {
        Core::Log::Error(LogID::ASSET_MANAGER(), "Failed to load AssetBundleManifest from: {0}\n{1}", url,
                         download->Error);
        co_return nullptr;
    }
    std::shared_ptr<Engine::Asset> asset;
    auto bundle = download->AssetBundle();
    if (bundle) {
        auto load = bundle->LoadAssetAsync<Engine::Asset>("AssetBundleManifest");
        co_await AwaitRequest(load);
        asset = load->asset();
    }
    if (!asset) {
        Core::Log::Error(LogID::ASSET_MANAGER(),
                         "Failed to load AssetBundleManifest from: {0}\nAssetBundleManifest does not exist!", url);
        if (bundle) bundle->Unload(true);
        co_return nullptr;
    }
    auto data = std::make_shared<BundleManifestData>();
    data->AssetBundle = bundle;
    // The cast gives null when the asset has another type, so callers test Manifest as well as the
    // returned data.
    data->Manifest = Engine::AssetAs<Engine::AssetBundleManifest>(asset);
    co_return data;
}

// Decides where a bundle comes from and sets all three out-parameters on every path. Embedded
// bundles are local; a bundle of method Both is local only while its local version is the wanted
// one; the rest use the remote pattern.
std::string AssetBundleManager::GetAssetBundleURL(const std::string& name, const Engine::Hash128& hash,
                                                  uint32_t& crc, bool& isLocal, bool& loadInMemory) const {
    auto info = std::find_if(m_assetBundles.begin(), m_assetBundles.end(),
                             [&](const AssetBundleInfo& i) { return i.AssetBundleName == name; });
    // A bundle missing from the list is treated as embedded: local path, CRC 0, not read into
    // memory.
    if (info == m_assetBundles.end()) {
        crc = 0;
        isLocal = true;
        loadInMemory = false;
        return GetLocalAssetBundleURL(name);
    }
    loadInMemory = Core::PlatformUtility::IsValidForActivePlatform(info->LoadInMemory);
    const BundleDistributionMethod method = info->DistributionMethod();
    // With one shared manifest the versions agree by definition. With two, the hashes decide: a
    // local hash equal to the wanted one uses the embedded copy, a different one goes to the
    // remote address.
    const bool sameManifest = m_assetBundleManifest == m_localAssetBundleManifest ||
                              (m_localAssetBundleManifest && m_localAssetBundleManifest->GetAssetBundleHash(name) == hash);
    if (method == BundleDistributionMethod::Embedded || (method == BundleDistributionMethod::Both && sameManifest)) {
        crc = 0;
        isLocal = true;
        return GetLocalAssetBundleURL(name);
    }
    crc = info->CRC;
    isLocal = m_remoteURLIsLocal;
    return GetRemoteAssetBundleURL(name, hash, crc);
}

std::string AssetBundleManager::GetRemoteAssetBundleURL(const std::string& bundleName, const Engine::Hash128& hash,
                                                        uint32_t crc) const {
    if (m_remoteURLIsLocal) return GetLocalAssetBundleURL(bundleName);
    // The pattern may use {0} for the platform, {1} for the hash, {2} for the bundle and {3} for
    // the CRC, in any order. For platform "P", bundle "ui" and CRC 7, "{0}/{2}?c={3}" gives
    // "P/ui?c=7".
    return Core::StringUtils::Format(m_remoteURLFormat, m_platformName, hash.ToString(), bundleName, crc);
}

// The bundle and each of its dependencies are requested under the same scope, which
// UnloadAssetBundle must be given again to release them.
void AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName, const void* debugScope, bool prefetch) {
    LoadAssetBundleInternal(assetBundleName, prefetch, debugScope);
    LoadDependencies(assetBundleName, prefetch, debugScope);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName, const void* debugScope) {
    UnloadAssetBundleInternal(assetBundleName, debugScope);
    UnloadDependencies(assetBundleName, debugScope);
}

// A loaded bundle gains a reference, a running download gains a scope, and anything else starts a
// new download. Checking in this order keeps one bundle from being fetched twice at once.
void AssetBundleManager::LoadAssetBundleInternal(const std::string& name, bool prefetch, const void* debugScope) {
    if (auto loaded = m_loadedAssetBundles.find(name); loaded != m_loadedAssetBundles.end()) {
        loaded->second._IncrementReference(debugScope);
        return;
    }
    if (auto running = m_downloadingBundles.find(name); running != m_downloadingBundles.end()) {
        // The record is later built from this list, so two requests during one download end as a
        // record with two scopes.
        running->second->_DebugScopes->push_back(debugScope);
        // A full load upgrades a running prefetch; a prefetch never downgrades a running load.
        if (!prefetch) running->second->_Prefetch = false;
        return;
    }
    const Engine::Hash128 hash =
        m_assetBundleManifest ? m_assetBundleManifest->GetAssetBundleHash(name) : Engine::Hash128{};
    uint32_t crc = 0;
    bool isLocal = true;
    bool inMemory = false;
    const std::string url = GetAssetBundleURL(name, hash, crc, isLocal, inMemory);
    if (url.empty()) {
        // Recorded, not thrown: GetLoadedAssetBundle reports the text to whoever waits for the
        // bundle.
        m_downloadingErrors.try_emplace(
            name, Core::StringUtils::Format("Cannot load licensed content or excluded asset bundle in this build!: {0}",
                                            name));
        return;
    }
    Core::Log::Info(LogID::ASSET_MANAGER(), "Loading Asset Bundle: {0} - inMemory: {1}", name,
                    inMemory ? "True" : "False");
    auto operation = AssetBundleDownloadOperation::Create(name, url, hash, crc, isLocal, inMemory);
    operation->_Prefetch = prefetch;
    operation->_DebugScopes = Core::ListPool<const void*>::Get();
    operation->_DebugScopes->push_back(debugScope);
    // A download may end after the manager has gone (a restart of the run).
    operation->Callback = [this, alive = m_lifetime.LifetimeToken()](const std::string& bundle,
                                                                     AssetBundleDownloadOperation& op) {
        if (!alive.expired()) OnAssetBundleDownloadCompleted(bundle, op);
    };
    // Entered in the table before the start, because a download that ends at once erases its entry
    // inside StartOperation. Entered afterwards, a finished operation would stay listed as
    // running.
    m_downloadingBundles[name] = operation;
    operation->StartOperation();
}

void AssetBundleManager::LoadDependencies(const std::string& name, bool prefetch, const void* debugScope) {
    auto cached = m_dependencies.find(name);
    // The manifest is asked once and the answer kept until UnloadDependencies drops it. An empty
    // answer is not stored, so such a bundle has no entry.
    if (cached == m_dependencies.end()) {
        if (!m_assetBundleManifest) return;
        std::vector<std::string> dependencies = m_assetBundleManifest->GetAllDependencies(name);
        if (dependencies.empty()) return;
        cached = m_dependencies.emplace(name, std::move(dependencies)).first;
    }
    // Copied: a load may complete at once and touch the table.
    const std::vector<std::string> dependencies = cached->second;
    // Goes through the internal load, which does not look up further dependencies; the list is
    // taken as complete.
    for (const std::string& dependency : dependencies) LoadAssetBundleInternal(dependency, prefetch, debugScope);
}

void AssetBundleManager::OnAssetBundleDownloadCompleted(const std::string& name,
                                                        AssetBundleDownloadOperation& operation) {
    // Taken out of the operation first, so the list can return to the pool below whichever way the
    // download ended.
    std::shared_ptr<ScopeList> scopes = std::move(operation._DebugScopes);
    if (!operation.Error.empty()) {
        // A second failure keeps the first recorded error.
        m_downloadingErrors.try_emplace(name, Core::StringUtils::Format("Failed downloading bundle {0} from {1}: {2}",
                                                                         name, operation.URL, operation.Error));
    } else if (operation._Prefetch) {
        // A prefetch leaves nothing behind but the engine's cached copy.
        if (auto bundle = operation.AssetBundle()) bundle->Unload(true);
    } else {
        m_loadedAssetBundles.insert_or_assign(name,
                                              LoadedAssetBundle(operation.AssetBundle(), name, scopes ? *scopes : ScopeList{}));
        Core::Log::Info(LogID::ASSET_MANAGER(), "Asset bundle ({0}) has been loaded successfully.", name);
    }
    // Released after the record has been built, since the record is made from the list's contents.
    if (scopes) Core::ListPool<const void*>::Release(std::move(scopes));
    // From here the bundle counts as loaded, failed or, after a prefetch, unknown again, so a
    // later request for it starts a new download.
    m_downloadingBundles.erase(name);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& name, const void* debugScope) {
    auto loaded = m_loadedAssetBundles.find(name);
    if (loaded == m_loadedAssetBundles.end()) return;
    // A true answer means the record is no longer needed, and erasing it drops the manager's hold
    // on the bundle. A name with no record is ignored above.
    if (loaded->second._DecrementReference(debugScope)) {
        m_loadedAssetBundles.erase(loaded);
        Core::Log::Info(LogID::ASSET_MANAGER(), "Asset bundle ({0}) has been unloaded successfully.", name);
    }
}

void AssetBundleManager::UnloadDependencies(const std::string& name, const void* debugScope) {
    auto cached = m_dependencies.find(name);
    if (cached == m_dependencies.end()) return;
    const std::vector<std::string> dependencies = cached->second;
    for (const std::string& dependency : dependencies) UnloadAssetBundleInternal(dependency, debugScope);
    // The list is kept while the bundle still has references, because later unloads need it. After
    // two loads, the first unload releases one reference everywhere and keeps the list; the second
    // removes both record and list.
    if (!m_loadedAssetBundles.count(name)) m_dependencies.erase(name);
}

// Three outcomes: a record when the bundle and its dependencies are in, null with an error text
// when one of them failed, and null with an empty text while something is outstanding. The pointer
// leads into the table, so it must not be kept past an unload.
LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& name, std::string& error) {
    error.clear();
    if (auto failed = m_downloadingErrors.find(name); failed != m_downloadingErrors.end()) {
        error = failed->second;
        return nullptr;
    }
    auto loaded = m_loadedAssetBundles.find(name);
    if (loaded == m_loadedAssetBundles.end()) return nullptr;
    if (auto cached = m_dependencies.find(name); cached != m_dependencies.end()) {
        // Checked in list order, so a missing dependency ahead of a failed one reads as still
        // waiting until it arrives.
        for (const std::string& dependency : cached->second) {
            if (auto failed = m_downloadingErrors.find(dependency); failed != m_downloadingErrors.end()) {
                error = failed->second;
                return nullptr;
            }
            if (!m_loadedAssetBundles.count(dependency)) return nullptr;
        }
    }
    return &loaded->second;
}

// Drops the error text, so a failed bundle and one still on its way look the same to the caller.
LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& name) {
    std::string ignored;
    return GetLoadedAssetBundle(name, ignored);
}

// Appends to the list without clearing it: first the bundle's own download, then those of its
// dependencies that are still running.
void AssetBundleManager::GetDownloadingBundleDependencies(
    const std::string& name, std::vector<std::shared_ptr<AssetBundleDownloadOperation>>& out) const {
    if (auto running = m_downloadingBundles.find(name); running != m_downloadingBundles.end())
        out.push_back(running->second);
    if (auto cached = m_dependencies.find(name); cached != m_dependencies.end())
        for (const std::string& dependency : cached->second)
            if (auto running = m_downloadingBundles.find(dependency); running != m_downloadingBundles.end())
                out.push_back(running->second);
}

// A failed download is in neither table, so it answers false here.
bool AssetBundleManager::IsAssetBundleLoadingOrLoaded(const std::string& name) const {
    return m_loadedAssetBundles.count(name) || m_downloadingBundles.count(name);
}

// Looks at the bundle's own record only; dependencies may still be downloading, which
// GetLoadedAssetBundle would notice.
bool AssetBundleManager::IsAssetBundleDownloadedAndLoaded(const std::string& name) const {
    return m_loadedAssetBundles.count(name) != 0;
}

bool AssetBundleManager::IsAssetBundleValid(const std::string& name) const {
    return std::any_of(m_assetBundles.begin(), m_assetBundles.end(),
                       [&](const AssetBundleInfo& info) { return info.AssetBundleName == name; });
}

// A running download is enough, because the started operation waits for the bundle itself.
bool AssetBundleManager::CanStartLoad(const std::string& assetBundleName, const std::string& assetName) const {
    if (!IsAssetBundleLoadingOrLoaded(assetBundleName)) {
        Core::Log::Error(LogID::ASSET_MANAGER(), "Cannot load {0} from {1} bundle! Bundle has not been loaded yet!",
                         assetName, assetBundleName);
        return false;
    }
    Core::Log::Info(LogID::ASSET_MANAGER(), "Loading '{0}' from '{1}' bundle.", assetName, assetBundleName);
    return true;
}

// The operation comes back already started and usually unfinished; null means the bundle was never
// requested or its download failed.
std::shared_ptr<AssetBundleLoadLevelOperationFull> AssetBundleManager::LoadLevelAsync(const std::string& assetBundleName,
                                                                                   const std::string& levelName,
                                                                                   Engine::LoadSceneMode mode) {
    if (!CanStartLoad(assetBundleName, levelName)) return nullptr;
    auto operation = std::make_shared<AssetBundleLoadLevelOperationFull>(assetBundleName, levelName, mode);
    operation->StartOperation();
    return operation;
}

bool AssetBundleManager::IsAssetBundleCached(const std::string& name) const {
    const Engine::Hash128 hash = m_assetBundleManifest ? m_assetBundleManifest->GetAssetBundleHash(name) : Engine::Hash128{};
    // Without a manifest, or with a name it has no valid hash for, there is no version to look
    // for.
    if (!hash.isValid()) return false;
    uint32_t crc = 0;
    bool isLocal = true;
    bool inMemory = false;
    const std::string url = GetAssetBundleURL(name, hash, crc, isLocal, inMemory);
    // Local bundles need no download, so they count as cached without a look at the cache.
    if (isLocal) return true;
    if (url.empty()) return false;
    Core::ListPoolScope<Engine::Hash128> versions;
    Engine::Caching::GetCachedVersions(name, versions.List());
    // Only the exact version counts: a cached copy under an older hash still answers false.
    return std::find(versions.List().begin(), versions.List().end(), hash) != versions.List().end();
}

Base::Task<void> AssetBundleManager::UnloadUnusedAssets() {
    // The manager can be destroyed while this waits, so the token is tested after each resumption,
    // before any member is read again.
    const std::weak_ptr<const void> alive = m_lifetime.LifetimeToken();
    // Unloading waits until no LoadCounterScope is open, so assets in the middle of a load are not
    // swept away as unused.
    while (LoadCount != 0) {
        co_await Base::Task<void>::NextFrame();
        if (alive.expired()) co_return;
    }
    m_isUnloadingUnused = true;
    Engine::Resources::UnloadUnusedAssets();
    m_isUnloadingUnused = false;
}

// The scope keeps the manager it counted on, so the matching decrement reaches that one even if
// the instance is replaced meanwhile. Without a manager the scope is empty and counts nothing.
AssetBundleManager::LoadCounterScope AssetBundleManager::LoadCounterScope::Create() {
    LoadCounterScope scope;
    scope.m_manager = Instance();
    if (scope.m_manager) ++scope.m_manager->LoadCount;
    return scope;
}

void AssetBundleManager::LoadCounterScope::Dispose() {
    if (!m_manager) return;
    --m_manager->LoadCount;
    // Letting go of the manager makes a second Dispose do nothing, so the count drops once per
    // scope.
    m_manager.reset();
}

}  // namespace Corvane::AssetBundleManager
