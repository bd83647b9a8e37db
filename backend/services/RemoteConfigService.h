#pragma once
// Named configuration resources from the backend, kept in memory by name
// and mirrored in the program-wide save so the last known configuration
// is there at the next start without a network. A resource may describe a
// payload, downloaded when the configuration arrives.
//
//   auto rate = service.GetResource("rategame");
//   bool enabled = rate && rate->GetResourceValue("enabled", "false") == "true";
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/OnlineService.h"
#include "backend/WWWDownloader.h"
#include "backend/services/RemoteConfigResource.h"
#include "base/Task.h"

namespace Corvane::Zephron::Services {

class RemoteConfigService : public OnlineService {
public:
    using ResourcePtr = std::shared_ptr<RemoteConfigResource>;

    // Chunk 0 of the program-wide save: one JSON array, one object per resource.
    static constexpr const char* c_offlineResourcesKey = "zeph:rc:r";
    static constexpr const char* ConfigURL = "/app_config/get";

    // Keeps the request manager (and downloads payloads over its
    // transport) and loads the offline cache.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;
    void LoadOfflineResources();

    // In the order of the answer (or the cache) that produced them.
    const std::vector<ResourcePtr>& Resources() const { return m_resources; }
    ResourcePtr GetResource(const std::string& resourceName) const;

    // Asks for the resources that changed since the known versions (all of
    // them with `forceGetAll`), replaces the known set with the answer's,
    // caches it, then downloads the payloads. False when the request failed
    // (the known set stays) or a payload could not be downloaded.
    Base::Task<bool> RequestLatestConfig(bool forceGetAll);
    Base::Task<bool> DownloadConfigPayloads(bool online = false);
    // Once per configuration: false when it was checked already; else
    // whether no payload is in error.
    bool CheckLoadedStateAndNotify(bool isOnline);

    int32_t AppVersionForConfigs = 0;
    bool ConfigPayloadsLoaded() const { return m_configPayloadsLoaded; }
    bool ConfigLoadedFromServer() const { return m_configLoadedFromServer; }

private:
    static ResourcePtr Find(const std::vector<ResourcePtr>& resources, const std::string& name);
    // Puts the resource under its name, replacing one of the same name in place.
    static void Put(std::vector<ResourcePtr>& resources, ResourcePtr resource);

    std::vector<ResourcePtr> m_resources;
    std::unique_ptr<WWWDownloader> m_downloader;
    bool m_configPayloadsLoaded = false;
    bool m_configLoadedFromServer = false;
};

}  // namespace Corvane::Zephron::Services
