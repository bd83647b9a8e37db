#pragma once
// Bridges the private user state to a platform cloud save: writes a profile
// document made of the private state and the user's linked accounts, and
// takes in a differing profile the platform found. This class reaches no
// platform itself: a platform subclass stores the document
// (WriteToCloud(jsonData)) and reports a conflict
// (OnCloudDataConflicted(key, data)).
//
// The document's "auth" list names each linked account by "type" and "id"
// only: a platform cloud is no place for account tokens, and nothing reads
// them back from it.
//
//   auto cloud = CloudSaveService::CreateService();
//   cloud->Start(requests, services);
//   cloud->OnConflict.Add(handler);
//   cloud->WriteToCloud();
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/OnlineService.h"
#include "base/Event.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services {

class PrivateUserStateService;
class UserService;

class CloudSaveService : public OnlineService {
public:
    struct Profile {
        std::string Key;
        int32_t Version = 0;
        Core::JSONObject Data;
    };
    using ProfilePtr = std::shared_ptr<const Profile>;
    // What a caller or subclass picks when resolving a conflict.
    enum class ResolveChoice : int32_t { Client = 0, Server = 1, Cloud = 2 };

    static constexpr const char* ProfileKey = "__PROFILE";
    static constexpr const char* UserStateKey = "key";
    static constexpr const char* UserData = "data";
    static constexpr const char* UserVersion = "version";
    static constexpr const char* UserAuth = "auth";
    static constexpr const char* UserAuthType = "type";
    static constexpr const char* UserAuthID = "id";

    static std::shared_ptr<CloudSaveService> CreateService();

    // Keeps the request manager, the private state service and the user service.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    // Writes the private state's current key and data; before Start there is
    // none to read and nothing is written (logged).
    void WriteToCloud();
    // Builds the profile document and hands its text to WriteToCloud(jsonData).
    void WriteToCloud(const std::optional<std::string>& userStateKey, const Core::JSONObject* data);
    // Stores the document in a platform cloud; the base does nothing.
    virtual void WriteToCloud(const std::string& jsonData);

    // A platform found `data` under `key`: a readable "__PROFILE" document
    // becomes the conflicted profile; anything else is ignored.
    void OnCloudDataConflicted(const std::string& key, const std::string& data);
    // Told of each new conflict; the base does nothing.
    virtual void OnCloudDataConflicted(const ProfilePtr& profile);
    // Writes the conflicted profile back as the current one and clears it.
    void ResolveWithCloud();

    // The document text for these contents (what WriteToCloud hands on).
    std::string ProfileDocument(const std::optional<std::string>& userStateKey, const Core::JSONObject* data) const;

    int32_t Version() const { return m_version; }
    void SetVersion(int32_t version) { m_version = version; }
    const ProfilePtr& ConflictedProfile() const { return m_conflictedProfile; }
    bool HasConflict() const { return m_conflictedProfile != nullptr; }

    Base::Event<ProfilePtr> OnConflict;

private:
    int32_t m_version = 0;
    ProfilePtr m_conflictedProfile;
    PrivateUserStateService* m_privateUserStateService = nullptr;
    UserService* m_userService = nullptr;
};

}  // namespace Corvane::Zephron::Services
