/*
 * Keeps the list of configuration resources, first from the offline cache and then from the
 * server. Start creates the downloader and loads the cache, so it has to come before the other
 * steps. RequestLatestConfig merges the answer into the known objects, rewrites the cache,
 * replaces the list and then waits for the payload downloads. m_configPayloadsLoaded closes such a
 * round: a new request opens it again, and the first check after the downloads sets it.
 */
#include "backend/services/RemoteConfigService.h"

#include "backend/Constants.h"
#include "backend/Helpers.h"
#include "backend/Request.h"
#include "base/Exceptions.h"
#include "core/json/JSON.h"
#include "core/kvs/DefaultSave.h"

namespace Corvane::Zephron::Services {

using RequestManager::Request;

void RemoteConfigService::Start(RequestManager::ARequestManager<Error>& requestManager,
                                IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_downloader = std::make_unique<WWWDownloader>(requestManager.Transport());
    m_configPayloadsLoaded = false;
    LoadOfflineResources();
}

RemoteConfigService::ResourcePtr RemoteConfigService::Find(const std::vector<ResourcePtr>& resources,
                                                           const std::string& name) {
    for (const ResourcePtr& resource : resources)
        if (resource->Name == name) return resource;
    return nullptr;
}

// Keeps names unique in the list: a later resource takes the place of an earlier one with the same
// name, and a new name goes to the end.
void RemoteConfigService::Put(std::vector<ResourcePtr>& resources, ResourcePtr resource) {
    for (ResourcePtr& known : resources) {
        if (known->Name == resource->Name) {
            known = std::move(resource);
            return;
        }
    }
    resources.push_back(std::move(resource));
}

RemoteConfigService::ResourcePtr RemoteConfigService::GetResource(const std::string& resourceName) const {
    return Find(m_resources, resourceName);
}

void RemoteConfigService::LoadOfflineResources() {
    m_resources.clear();
    const std::optional<std::string> cached = Core::KVS::DefaultSave::Instance().GetString(c_offlineResourcesKey);
    // Without usable cached text the list simply stays empty, and the service still starts.
    if (!cached || cached->empty()) return;
    const Core::JSONValue tree = Core::JSON::Deserialise(*cached);
    if (!tree.IsArray()) return;
    for (const Core::JSONValue& element : tree.AsArray()) {
        if (!element.IsObject()) continue;
        auto resource = std::make_shared<RemoteConfigResource>();
        try {
            if (resource->LoadFromDataTree(element.AsObject(), false)) Put(m_resources, std::move(resource));
        } catch (const Base::OverflowException&) {
            // A damaged number in the cache: that resource is skipped, not the start.
        }
    }
}

Base::Task<bool> RemoteConfigService::RequestLatestConfig(bool forceGetAll) {
    // Cleared before the request goes out, so both flags read false if it fails.
    m_configPayloadsLoaded = false;
    m_configLoadedFromServer = false;
    auto request = std::make_shared<Request>(ConfigURL, Request::Options::None);
    request->SetArgument("app_version_num", AppVersionForConfigs);
    request->SetArgument("platform", Constants::ZephronPlatform);
    // A full request leaves out the names and versions already held.
    if (!forceGetAll) {
        Core::JSONObject versions;
        for (const ResourcePtr& resource : m_resources) versions.Set(resource->Name, resource->Version);
        request->SetArgument("resource_versions", Core::JSONValue(std::move(versions)));
    }
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(request);
    // The token is tested first, so nothing of the service is used once it has gone. These
    // failures return before the list or the cache is touched, and the resources loaded earlier
    // stay available.
    if (alive.expired() || !IsUsableAnswer(response) || response->ResponseData() == nullptr) co_return false;
    const Core::JSONArray* answered = nullptr;
    if (!Helpers::TryGetTypedValue(*response->ResponseData(), "resources", answered)) co_return false;

    std::vector<ResourcePtr> resources;
    Core::JSONArray cache;
    for (const Core::JSONValue& element : *answered) {
        // The name is needed before loading, to find the object that should receive the update.
        std::string name;
        if (!element.IsObject() || !Helpers::TryGetTypedValue(element.AsObject(), "resource_name", name)) continue;
        // The known object itself, so whoever holds it sees the update.
        ResourcePtr resource = Find(m_resources, name);
        if (!resource) resource = std::make_shared<RemoteConfigResource>();
        // A known resource whose element has no version is skipped too, and so drops out of both
        // the new list and the cache.
        if (!resource->LoadFromDataTree(element.AsObject(), true)) continue;
        // Written from the loaded object rather than the raw element. If the answer leaves out
        // "key_values", the settings kept from before still reach the cache.
        cache.push_back(Core::JSONValue(resource->ToDataTree()));
        Put(resources, std::move(resource));
    }
    // Saved before the payloads are fetched, so a failing download does not cost the new settings.
    Core::KVS::DefaultSave& save = Core::KVS::DefaultSave::Instance();
    save.SetString(c_offlineResourcesKey, Core::JSON::Serialise(Core::JSONValue(std::move(cache)), false));
    save.Save();
    // A resource the answer does not list is forgotten.
    m_resources = std::move(resources);
    co_return co_await DownloadConfigPayloads(true);
}

Base::Task<bool> RemoteConfigService::DownloadConfigPayloads(bool online) {
    if (!m_downloader) throw Base::InvalidOperationException("The service has not been started.");
    std::vector<Base::Task<void>> downloads;
    // Resources without a payload, or with one already downloaded, finish at once, so only new or
    // failed payloads are fetched.
    for (const ResourcePtr& resource : m_resources) downloads.push_back(resource->DownloadPayload(*m_downloader, false));
    const std::weak_ptr<bool> alive = AliveToken();
    co_await Base::WhenAll(std::move(downloads));
    if (alive.expired()) co_return false;
    co_return CheckLoadedStateAndNotify(online);
}

bool RemoteConfigService::CheckLoadedStateAndNotify(bool isOnline) {
    // When two rounds of downloads overlap, the first to end reports the outcome and the later one
    // gets false. False therefore does not by itself mean that a payload failed.
    if (m_configPayloadsLoaded) return false;
    bool anyError = false;
    // Only a failed download counts as an error. Resources without a payload do not, and an empty
    // list gives true.
    for (const ResourcePtr& resource : m_resources) anyError = anyError || resource->PayloadLoadedState() == PayloadState::Error;
    // A call with false leaves this flag as it was, so it does not undo an earlier online load.
    if (isOnline) m_configLoadedFromServer = true;
    m_configPayloadsLoaded = true;
    return !anyError;
}

}  // namespace Corvane::Zephron::Services
