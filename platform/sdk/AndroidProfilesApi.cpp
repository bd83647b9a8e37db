#include "platform/sdk/AndroidProfilesApi.h"

#include "platform/sdk/LmLog.h"

namespace Lumora::Games::Player::Profiles {

namespace Java = Engine::Java;
using Engine::JavaObject;

AndroidGetProfilesCallback::AndroidGetProfilesCallback(Base::TaskCompletionSource<Result> tcs)
    : AndroidResultCallback(std::move(tcs), &AndroidGetProfilesCallback::ToProfilesMap) {}

ProfilesMap AndroidGetProfilesCallback::ToProfilesMap(const JavaObject& data) {
    ProfilesMap profiles;
    JavaObject entries = Java::Call<JavaObject>(AndroidJavaConverter::RequireData(data), "entrySet");
    JavaObject iterator = Java::Call<JavaObject>(entries, "iterator");
    while (Java::Call<bool>(iterator, "hasNext")) {
        JavaObject entry = Java::Call<JavaObject>(iterator, "next");
        JavaObject result = Java::Call<JavaObject>(entry, "getValue");
        std::string playerId = Java::Call<std::string>(entry, "getKey");
        // One result per id: a profile, when there is one, wins over an error.
        if (JavaObject error = Java::Get<JavaObject>(result, "error"))
            profiles.insert_or_assign(playerId, ProfileResult(LumoraError(Java::Get<int32_t>(error, "code"),
                                                                          Java::Get<std::optional<std::string>>(error, "message"))));
        if (JavaObject profile = Java::Get<JavaObject>(result, "profile"))
            profiles.insert_or_assign(playerId, ProfileResult(std::make_shared<const Profile>(
                                                    Java::Get<std::string>(profile, "playerId"),
                                                    Java::Get<std::string>(profile, "handle"))));
    }
    return profiles;
}

CurrentProfileResult AndroidProfilesApi::GetCurrentProfile() {
    LmLog::Log("GetCurrentProfile");
    JavaObject javaResult = Java::Call<JavaObject>(lmgSdk, "getCurrentProfile");
    return AndroidJavaConverter::toLumoraResult<std::shared_ptr<const CurrentProfile>>(
        javaResult, [](const JavaObject& profile) -> std::shared_ptr<const CurrentProfile> {
            std::string playerId = Java::Call<std::string>(profile, "getPlayerId");
            std::string handle = Java::Call<std::string>(profile, "getHandle");
            std::string language = Java::Call<std::string>(profile, "getPreferredLanguage");
            LmLog::Log("GetCurrentProfile result is ID=" + playerId + ", handle=" + handle + ", language=" + language);
            auto gamerProfileId = [profile] {
                LumoraResult<std::string> result = AndroidJavaConverter::toLumoraResult<std::string>(
                    Java::Call<JavaObject>(profile, "getLegacyGamerProfileId"), &AndroidJavaConverter::DataText);
                LmLog::Log("legacyGamerProfileId=" + result.Data);
                return result;
            };
            auto accessToken = [profile] {
                LumoraResult<std::string> result = AndroidJavaConverter::toLumoraResult<std::string>(
                    Java::Call<JavaObject>(profile, "getLegacyGamerAccessToken"), &AndroidJavaConverter::DataText);
                LmLog::Log("legacyGamerAccessToken obtained");  // never the token itself
                return result;
            };
            return std::make_shared<const CurrentProfileImpl>(playerId, handle, language, gamerProfileId, accessToken);
        });
}

Base::Task<LumoraResult<ProfilesMap>> AndroidProfilesApi::GetProfiles(const std::vector<std::string>& playerIDs) {
    std::string joined;
    for (const std::string& id : playerIDs) joined += (joined.empty() ? "" : ", ") + id;
    LmLog::Log("calling GetProfiles " + joined);
    return AndroidGetProfilesCallback::Call<AndroidGetProfilesCallback>(lmgSdk, "getProfiles", playerIDs);
}

Base::Task<LumoraResult<std::string>> AndroidProfilesApi::SetPreferredLanguage(const std::string& preferredLanguage) {
    LmLog::Log("SetPreferredLanguage");
    return AndroidLanguageCallback::Call<AndroidLanguageCallback>(lmgSdk, "setPreferredLanguage", preferredLanguage);
}

Base::Task<LumoraResult<std::string>> AndroidProfilesApi::ResetPreferredLanguage() {
    LmLog::Log("ResetPreferredLanguage");
    return AndroidLanguageCallback::Call<AndroidLanguageCallback>(lmgSdk, "resetPreferredLanguage");
}

}  // namespace Lumora::Games::Player::Profiles
