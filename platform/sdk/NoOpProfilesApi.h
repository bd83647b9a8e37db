#pragma once
// The profiles family of the dummy back end: one current profile for the
// run ("0", "NoOp_player", "no-OP") whose language the game may change;
// pending answers complete on a worker thread.
#include <memory>
#include <mutex>

#include "platform/sdk/IProfilesApi.h"

namespace Lumora::Games::Player::Profiles {

class NoOpProfilesApi final : public IProfilesApi {
public:
    NoOpProfilesApi();

    CurrentProfileResult GetCurrentProfile() override;
    // Fails with Internal and no message.
    Base::Task<LumoraResult<ProfilesMap>> GetProfiles(const std::vector<std::string>& playerIDs) override;
    // Both answer the held profile's language when the worker runs.
    Base::Task<LumoraResult<std::string>> SetPreferredLanguage(const std::string& preferredLanguage) override;
    Base::Task<LumoraResult<std::string>> ResetPreferredLanguage() override;

private:
    // The held profile is replaced, never changed in place; shared with the
    // workers' answers, which may outlive the family.
    struct Held {
        std::shared_ptr<const CurrentProfile> Get() {
            std::lock_guard lock(mutex);
            return profile;
        }
        void Set(std::shared_ptr<const CurrentProfile> next) {
            std::lock_guard lock(mutex);
            profile = std::move(next);
        }
        std::mutex mutex;
        std::shared_ptr<const CurrentProfile> profile;
    };
    void Replace(const std::string& language);
    Base::Task<LumoraResult<std::string>> LanguageOnWorker();

    std::shared_ptr<Held> _editorCurrentProfile;
};

}  // namespace Lumora::Games::Player::Profiles
