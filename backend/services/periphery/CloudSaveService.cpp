#include "backend/services/periphery/CloudSaveService.h"

#include "backend/Helpers.h"
#include "backend/IOnlineServiceManager.h"
#include "backend/ZephronLogID.h"
#include "backend/services/PrivateUserStateService.h"
#include "backend/services/UserService.h"
#include "core/Log.h"
#include "core/json/JSON.h"

namespace Corvane::Zephron::Services {

namespace {

Core::JSONValue OptionalText(const std::optional<std::string>& text) {
    return text ? Core::JSONValue(*text) : Core::JSONValue();
}

}  // namespace

std::shared_ptr<CloudSaveService> CloudSaveService::CreateService() { return std::make_shared<CloudSaveService>(); }

void CloudSaveService::Start(RequestManager::ARequestManager<Error>& requestManager,
                             IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_privateUserStateService = serviceManager.GetService<PrivateUserStateService>();
    m_userService = serviceManager.GetService<UserService>();
}

void CloudSaveService::WriteToCloud() {
    if (m_privateUserStateService == nullptr) {
        Core::Log::Error(LogID::ZEPHRON(), "The cloud save has no private user state to write: start it first.");
        return;
    }
    WriteToCloud(m_privateUserStateService->LocalDataKey(), m_privateUserStateService->LocalData().get());
}

void CloudSaveService::WriteToCloud(const std::optional<std::string>& userStateKey, const Core::JSONObject* data) {
    WriteToCloud(ProfileDocument(userStateKey, data));
}

void CloudSaveService::WriteToCloud(const std::string&) {}

std::string CloudSaveService::ProfileDocument(const std::optional<std::string>& userStateKey,
                                              const Core::JSONObject* data) const {
    Core::JSONObject document;
    document.Set(UserStateKey, OptionalText(userStateKey));
    document.Set(UserVersion, static_cast<int64_t>(m_version));
    document.Set(UserData, data ? Core::JSONValue(*data) : Core::JSONValue());
    Core::JSONArray accounts;
    const Zephron::User* user = m_userService ? m_userService->CurrentUser() : nullptr;
    if (user != nullptr) {
        for (const auto& service : user->AllAuthServices()) {
            if (!service) continue;
            Core::JSONObject account;
            account.Set(UserAuthType, OptionalText(service->Type));
            account.Set(UserAuthID, OptionalText(service->ID));
            accounts.emplace_back(std::move(account));
        }
    }
    document.Set(UserAuth, std::move(accounts));
    return Core::JSON::Serialise(Core::JSONValue(std::move(document)));
}

void CloudSaveService::OnCloudDataConflicted(const std::string& key, const std::string& data) {
    if (key != ProfileKey) return;
    auto profile = std::make_shared<Profile>();
    try {
        const Core::JSONValue parsed = Core::JSON::Deserialise(data);
        if (!parsed.IsObject()) return;
        const Core::JSONObject& document = parsed.AsObject();
        int64_t version = 0;
        const Core::JSONObject* contents = nullptr;
        if (!Helpers::TryGetTypedValue(document, UserStateKey, profile->Key) ||
            !Helpers::TryGetTypedValue(document, UserVersion, version) ||
            !Helpers::TryGetTypedValue(document, UserData, contents))
            return;
        profile->Version = static_cast<int32_t>(static_cast<uint32_t>(version));
        profile->Data = *contents;
    } catch (const std::exception&) {
        return;  // a document this client cannot read is no conflict of its own
    }
    m_conflictedProfile = profile;
    OnCloudDataConflicted(m_conflictedProfile);
    OnConflict.Invoke(m_conflictedProfile);
}

void CloudSaveService::OnCloudDataConflicted(const ProfilePtr&) {}

void CloudSaveService::ResolveWithCloud() {
    if (m_conflictedProfile == nullptr) {
        Core::Log::Warning(LogID::ZEPHRON(), "No conflicted profile");
        return;
    }
    const ProfilePtr profile = std::move(m_conflictedProfile);
    m_conflictedProfile = nullptr;
    WriteToCloud(profile->Key, &profile->Data);
}

}  // namespace Corvane::Zephron::Services
