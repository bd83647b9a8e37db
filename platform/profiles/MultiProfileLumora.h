#pragma once
// The platform adapter over the platform SDK: it turns the platform's
// current profile into a UserProfile and reports each new one, shows and
// hides the account button, holds game time and input while a platform
// screen covers the game, maps the game's language keys to the platform's
// language tags and back, and signs the profile in to the backend (making
// the account on first use).
//
// The SDK's events reach it on the main thread through the SDK pump. It
// subscribes to them for its whole life; its handlers watch its lifetime,
// so an adapter that is gone is skipped (the SDK's back end may go before
// or after it at the end of the process).
#include <memory>
#include <string>

#include "base/Lifetime.h"
#include "platform/profiles/IMultiProfilePlatform.h"
#include "platform/sdk/PlayerAccessEvent.h"

namespace Lumora::Games::Player::Access {
class IAccessApi;
}

namespace Vitrel {

class MultiProfileLumora final : public IMultiProfilePlatform, public Base::Lifetime {
public:
    static constexpr const char* MissingTokenWarning =
        "AccessToken provided set yet! SDK is not ready! Use bogus rubbish for now.";
    // How long the sign-in waits for the backend to be ready, in real time.
    static constexpr double BackendReadySeconds = 2.0;

    MultiProfileLumora();
    MultiProfileLumora(const MultiProfileLumora&) = delete;
    MultiProfileLumora& operator=(const MultiProfileLumora&) = delete;

    UserProfileChangedDelegate& OnUserProfileChanged() override { return m_onUserProfileChanged; }
    Base::Task<std::shared_ptr<UserProfile>> Initialise(std::shared_ptr<Services> services) override;
    void Reinitialise() override;
    void SetLocale(const std::string& language) override;
    void ShowProfileMenu() override;
    void HideProfileMenu() override;
    Base::Task<bool> SignInToZephron() override;

    void ReshowOnResume(bool focus);
    void OnLumoraUIVisible();
    void OnLumoraUIHidden();
    // Null: read the current profile without an access event.
    void OnUserStateChange(std::shared_ptr<const Lumora::Games::Player::Access::PlayerAccessEvent> playerAccessEvent);

    const std::shared_ptr<UserProfile>& CurrentUserProfile() const { return m_currentUserProfile; }
    bool IsShowingLumoraUI() const { return m_isShowingLumoraUI; }
    bool IsShowingMenuButton() const { return m_isShowingMenuButton; }

    // The language tables (MultiProfileLumoraLocales.cpp).
    static std::string LanguageToLumoraLocale(const std::string& language);
    static std::string LumoraLocaleToLanguage(const std::string& locale);
    // Whether a platform profile id may name a save file: letters, digits,
    // '-' and '_' only, and not empty.
    static bool IsSafeProfileId(const std::string& id);

private:
    std::shared_ptr<UserProfile> ReadCurrentProfile();
    void SubscribeToFocus();

    UserProfileChangedDelegate m_onUserProfileChanged;
    std::shared_ptr<UserProfile> m_currentUserProfile;
    bool m_isShowingLumoraUI = false;
    bool m_isShowingMenuButton = false;
    std::shared_ptr<Services> m_services;
    Lumora::Games::Player::Access::IAccessApi* m_accessApi = nullptr;
};

}  // namespace Vitrel
