#include "platform/sdk/NoOpProfilesApi.h"

#include "platform/sdk/ErrorCodes.h"
#include "platform/sdk/LmLog.h"
#include "platform/sdk/WorkerPool.h"

namespace Lumora::Games::Player::Profiles {
namespace {
constexpr const char* kNoOpLanguage = "no-OP";
}

NoOpProfilesApi::NoOpProfilesApi() : _editorCurrentProfile(std::make_shared<Held>()) {
    _editorCurrentProfile->Set(std::make_shared<const CurrentProfile>("0", "NoOp_player", kNoOpLanguage));
}

CurrentProfileResult NoOpProfilesApi::GetCurrentProfile() {
    LmLog::Log("GetCurrentProfile");
    return CurrentProfileResult(_editorCurrentProfile->Get());
}

Base::Task<LumoraResult<ProfilesMap>> NoOpProfilesApi::GetProfiles(const std::vector<std::string>&) {
    LmLog::Log("GetProfiles");
    Base::TaskCompletionSource<LumoraResult<ProfilesMap>> tcs;
    WorkerPool::Shared().Post(
        [tcs] { tcs.TrySetResult(LumoraResult<ProfilesMap>(LumoraError(ErrorCodes::Common::Internal))); });
    return tcs.Task();
}

void NoOpProfilesApi::Replace(const std::string& language) {
    std::shared_ptr<const CurrentProfile> held = _editorCurrentProfile->Get();
    _editorCurrentProfile->Set(std::make_shared<const CurrentProfile>(held->PlayerID, held->Handle, language));
}

Base::Task<LumoraResult<std::string>> NoOpProfilesApi::LanguageOnWorker() {
    Base::TaskCompletionSource<LumoraResult<std::string>> tcs;
    WorkerPool::Shared().Post([tcs, held = _editorCurrentProfile] {
        tcs.TrySetResult(LumoraResult<std::string>(held->Get()->PreferredLanguage));
    });
    return tcs.Task();
}

Base::Task<LumoraResult<std::string>> NoOpProfilesApi::SetPreferredLanguage(const std::string& preferredLanguage) {
    Replace(preferredLanguage);
    LmLog::Log("SetPreferredLanguage");
    return LanguageOnWorker();
}

Base::Task<LumoraResult<std::string>> NoOpProfilesApi::ResetPreferredLanguage() {
    LmLog::Log("ResetPreferredLanguage");
    Replace(kNoOpLanguage);
    return LanguageOnWorker();
}

}  // namespace Lumora::Games::Player::Profiles
