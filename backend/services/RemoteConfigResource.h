#pragma once
// One named remote configuration resource: a version, a flat set of string
// settings and an optional downloadable payload.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "backend/PayloadDescription.h"
#include "backend/PayloadDownload.h"
#include "base/Task.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron {
class WWWDownloader;
}

namespace Corvane::Zephron::Services {

enum class ResourceState : int32_t { NotInitialised = 0, LoadedOffline = 1, LoadedOnline = 2 };
enum class PayloadState : int32_t { None = 0, Pending = 1, Error = 2, Downloaded = 3 };

const char* ToString(ResourceState state);

class RemoteConfigResource : public std::enable_shared_from_this<RemoteConfigResource> {
public:
    std::string Name;
    std::string Version;
    ResourceState State = ResourceState::NotInitialised;
    std::map<std::string, std::string> ResourceData;

    const std::shared_ptr<PayloadDescription>& Description() const { return m_payloadDescription; }
    // The latest payload download, or null.
    const std::shared_ptr<PayloadDownload>& Payload() const { return m_payload; }
    // None without a description; Pending until a download has ended.
    PayloadState PayloadLoadedState() const;

    std::string GetResourceValue(const std::string& key, const std::string& defaultSetting) const;
    // False (nothing changed) without a string "resource_name" and
    // "resource_version". Settings that are not strings are left out; an
    // absent "key_values" keeps the previous settings. A payload with the
    // same hash and CRC as the current one keeps the current description
    // and download.
    bool LoadFromDataTree(const Core::JSONObject& dataTree, bool online);
    // The offline cache's object for this resource.
    Core::JSONObject ToDataTree() const;
    // Downloads the payload unless `force` is false and there is nothing
    // to download or a download already succeeded. A download that ends
    // after the description changed is dropped.
    Base::Task<void> DownloadPayload(WWWDownloader& downloader, bool force);
    std::string ToString() const;

private:
    std::shared_ptr<PayloadDescription> m_payloadDescription;
    std::shared_ptr<PayloadDownload> m_payload;
};

}  // namespace Corvane::Zephron::Services
