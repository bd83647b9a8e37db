/*
 * Holds one configuration resource, filled from a server answer or the offline cache by
 * LoadFromDataTree and turned back into a cache entry by ToDataTree. The payload is fetched
 * separately by DownloadPayload, which uses the description object as the identity of what it
 * fetches. Loading a different payload replaces that object, clears the finished download and
 * makes one still running drop its result. The resource has to be owned by a shared_ptr, since a
 * download takes shared ownership of it.
 */
#include "backend/services/RemoteConfigResource.h"

#include "backend/Helpers.h"
#include "backend/WWWDownloader.h"
#include "base/Format.h"
#include "core/json/JSON.h"

namespace Corvane::Zephron::Services {

const char* ToString(ResourceState state) {
    switch (state) {
        case ResourceState::NotInitialised: return "NotInitialised";
        case ResourceState::LoadedOffline: return "LoadedOffline";
        case ResourceState::LoadedOnline: return "LoadedOnline";
    }
    return "Unknown";
}

PayloadState RemoteConfigResource::PayloadLoadedState() const {
    if (!m_payloadDescription) return PayloadState::None;
    // Pending also covers a payload whose download has not been started.
    if (!m_payload || !m_payload->IsDone()) return PayloadState::Pending;
    return m_payload->Error().empty() ? PayloadState::Downloaded : PayloadState::Error;
}

std::string RemoteConfigResource::GetResourceValue(const std::string& key, const std::string& defaultSetting) const {
    auto it = ResourceData.find(key);
    return it != ResourceData.end() ? it->second : defaultSetting;
}

bool RemoteConfigResource::LoadFromDataTree(const Core::JSONObject& dataTree, bool online) {
    std::string version, name;
    // Both are read into locals first, so a tree that lacks one leaves the old name and version in
    // place.
    if (!Helpers::TryGetTypedValue(dataTree, "resource_version", version) ||
        !Helpers::TryGetTypedValue(dataTree, "resource_name", name))
        return false;
    Version = std::move(version);
    Name = std::move(name);
    const Core::JSONObject* settings = nullptr;
    if (Helpers::TryGetTypedValue(dataTree, "key_values", settings)) {
        ResourceData.clear();
        for (const auto& [key, value] : *settings)
            if (value.IsString()) ResourceData[key] = value.AsString();
    }
    State = online ? ResourceState::LoadedOnline : ResourceState::LoadedOffline;

    const Core::JSONObject* payload = nullptr;
    std::shared_ptr<PayloadDescription> description;
    if (Helpers::TryGetTypedValue(dataTree, "payload", payload)) description = PayloadDescription::CreateFromDataTree(*payload);
    // Returning here keeps the same description object, not just equal values, so a download
    // already running for it is still accepted when it ends.
    if (m_payloadDescription && description && description->Hash == m_payloadDescription->Hash &&
        description->CRC == m_payloadDescription->CRC)
        return true;
    // A tree without a payload also comes here; the description becomes null and the payload state
    // None.
    m_payload.reset();
    m_payloadDescription = std::move(description);
    return true;
}

// Neither State nor the download is written, so a resource read back from this object takes its
// state from the `online` argument and fetches its payload again.
Core::JSONObject RemoteConfigResource::ToDataTree() const {
    Core::JSONObject tree;
    tree.Set("resource_name", Name);
    tree.Set("resource_version", Version);
    Core::JSONObject settings;
    for (const auto& [key, value] : ResourceData) settings.Set(key, value);
    tree.Set("key_values", Core::JSONValue(std::move(settings)));
    if (m_payloadDescription) tree.Set("payload", Core::JSONValue(m_payloadDescription->ToDataTree()));
    return tree;
}

Base::Task<void> RemoteConfigResource::DownloadPayload(WWWDownloader& downloader, bool force) {
    // A download that ended in an error does not stop this, so an unforced call tries again.
    if (!force && (!m_payloadDescription || (m_payload && m_payload->Error().empty()))) co_return;
    if (!m_payloadDescription) co_return;
    // Kept alive while the download runs, whoever else lets go of it.
    const std::shared_ptr<RemoteConfigResource> self = shared_from_this();
    // Holding the old description keeps its address from being reused, which makes the pointer
    // comparison after the wait reliable.
    const std::shared_ptr<PayloadDescription> description = m_payloadDescription;
    WWWDownloader::DownloadResult result = co_await downloader.DownloadPayload(*description, std::any(self));
    if (m_payloadDescription != description) co_return;
    m_payload = std::move(result.Download);
}

std::string RemoteConfigResource::ToString() const {
    Core::JSONObject settings;
    for (const auto& [key, value] : ResourceData) settings.Set(key, value);
    // The qualified name is needed because the member ToString hides the free function.
    return Base::Format("[RemoteConfigResource: Name={0}, Version={1}, State={2}, ResourceData={3}, PayloadDescription={4}]",
                        Name, Version, Services::ToString(State), Core::JSON::Serialise(Core::JSONValue(settings)),
                        m_payloadDescription ? m_payloadDescription->ToString() : std::string());
}

}  // namespace Corvane::Zephron::Services
