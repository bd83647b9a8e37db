#include "platform/profiles/MultiProfileLumora.h"

#include "backend/User.h"
#include "backend/manager/ZephronManager.h"
#include "backend/services/UserService.h"
#include "base/Format.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "input/AppFocusListener.h"
#include "platform/sdk/IAccessApi.h"
#include "platform/sdk/IProfilesApi.h"
#include "platform/sdk/LumoraGamesSdk.h"

namespace Vitrel {

using Lumora::Games::LumoraError;
using Lumora::Games::LumoraGamesSdk;
using Lumora::Games::Player::Access::PlayerAccessEvent;
using Lumora::Games::Player::Access::PlayerAccessEventType;

namespace {

void LogPlatformError(const LumoraError& error) {
    Engine::Debug::LogError(Base::Format("MultiProfileLumora: {0} - {1}", error.code, error.message.value_or("")));
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

MultiProfileLumora::MultiProfileLumora() {
    m_accessApi = LumoraGamesSdk::Instance().AccessApi();
    if (!m_accessApi) return;
    m_accessApi->OnPlayerAccessChanged.Add({this, &MultiProfileLumora::OnUserStateChange});
    m_accessApi->OnLumoraUIHidden.Add({this, &MultiProfileLumora::OnLumoraUIHidden});
    m_accessApi->OnLumoraUIShown.Add({this, &MultiProfileLumora::OnLumoraUIVisible});
}

Base::Task<std::shared_ptr<UserProfile>> MultiProfileLumora::Initialise(std::shared_ptr<Services> services) {
    m_services = std::move(services);
    if (m_currentUserProfile) co_return m_currentUserProfile;
    // The platform may have reported its player before this adapter was
    // listening (the SDK starts with the first scene): ask once, or the
    // start-up would wait for a report that already went by.
    OnUserStateChange(nullptr);
    if (!m_currentUserProfile) {
        if (m_accessApi) m_accessApi->ShowLumoraAccessUIIfNecessary();
        // No time limit: the start-up waits as long as the platform has no profile.
        while (!m_currentUserProfile) co_await Base::Yield{};
    }
    SubscribeToFocus();
    co_return m_currentUserProfile;
}

void MultiProfileLumora::Reinitialise() { SubscribeToFocus(); }

void MultiProfileLumora::SubscribeToFocus() {
    if (Input::AppFocusListener::Exists())
        Input::AppFocusListener::Instance()->OnFocusEvent.Add({this, &MultiProfileLumora::ReshowOnResume});
}

void MultiProfileLumora::ReshowOnResume(bool focus) {
    Engine::Debug::Log(Base::Format("Determining whether to show Lumora button {0}, {1}", focus ? "True" : "False",
                                    m_isShowingMenuButton ? "True" : "False"));
    if (focus && m_isShowingMenuButton && m_accessApi) m_accessApi->ShowLumoraAccessButton();
}

void MultiProfileLumora::SetLocale(const std::string& language) {
    if (auto* profiles = LumoraGamesSdk::Instance().ProfilesApi())
        profiles->SetPreferredLanguage(LanguageToLumoraLocale(language));
}

void MultiProfileLumora::ShowProfileMenu() {
    if (m_accessApi) m_accessApi->ShowLumoraAccessButton();
    m_isShowingMenuButton = true;
}

void MultiProfileLumora::HideProfileMenu() {
    if (m_accessApi) m_accessApi->HideLumoraAccessButton();
    m_isShowingMenuButton = false;
}

void MultiProfileLumora::OnLumoraUIVisible() {
    Engine::Debug::LogError("MultiProfileLumora: OnLumoraUIVisible");
    if (m_isShowingLumoraUI) return;
    m_isShowingLumoraUI = true;
    // Play pauses as on a real loss of focus.
    if (Input::AppFocusListener::Exists()) Input::AppFocusListener::Instance()->OnApplicationFocus(false);
    if (!m_services) return;
    if (auto* timeScale = dynamic_cast<Gameplay::TimeControllerTimeScale*>(m_services->TimeController.get()))
        timeScale->OnLumoraPopupShow();
    if (m_services->InputManager) m_services->InputManager->SetSystemInputLock(true);
}

void MultiProfileLumora::OnLumoraUIHidden() {
    Engine::Debug::LogError("MultiProfileLumora: OnLumoraUIHidden");
    // A profile chosen on the platform's screen is picked up here.
    if (!m_currentUserProfile) OnUserStateChange(nullptr);
    if (!m_isShowingLumoraUI) return;
    m_isShowingLumoraUI = false;
    if (m_services) {
        if (auto* timeScale = dynamic_cast<Gameplay::TimeControllerTimeScale*>(m_services->TimeController.get()))
            timeScale->OnLumoraPopupHide();
        if (m_services->InputManager) m_services->InputManager->SetSystemInputLock(false);
    }
    if (m_isShowingMenuButton && m_accessApi) m_accessApi->ShowLumoraAccessButton();
}

void MultiProfileLumora::OnUserStateChange(std::shared_ptr<const PlayerAccessEvent> playerAccessEvent) {
    if (playerAccessEvent && playerAccessEvent->EventType() == PlayerAccessEventType::AccessLost) {
        Engine::Debug::LogError("MultiProfileLumora: OnUserSignedOut");
        if (m_accessApi) m_accessApi->ShowLumoraAccessUIIfNecessary();
        return;  // the current profile is kept
    }
    Engine::Debug::Log("MultiProfileLumora: OnUserStateChange");
    std::shared_ptr<UserProfile> profile = ReadCurrentProfile();
    if (!profile) return;
    // The same player read again (a newer token, say): the profile the
    // manager holds takes the new values, so both keep seeing one profile
    // with its backend name.
    if (m_currentUserProfile && m_currentUserProfile->GamerProfileId == profile->GamerProfileId) {
        m_currentUserProfile->LoggingId = profile->LoggingId;
        m_currentUserProfile->AccessToken = profile->AccessToken;
        m_currentUserProfile->Language = profile->Language;
        m_onUserProfileChanged.Invoke(m_currentUserProfile, m_currentUserProfile);
        return;
    }
    std::shared_ptr<UserProfile> previous = std::move(m_currentUserProfile);
    m_currentUserProfile = profile;
    m_onUserProfileChanged.Invoke(previous, profile);
}

std::shared_ptr<UserProfile> MultiProfileLumora::ReadCurrentProfile() {
    auto* profiles = LumoraGamesSdk::Instance().ProfilesApi();
    if (!profiles) return nullptr;
    auto current = profiles->GetCurrentProfile();
    if (current.Error || !current.Data) {
        if (current.Error) LogPlatformError(*current.Error);
        return nullptr;
    }
    if (m_isShowingMenuButton && m_accessApi) m_accessApi->ShowLumoraAccessButton();

    // A refused legacy call builds no profile: an empty id would name the
    // save file "lm_" that every such player would share.
    auto gamerId = current.Data->GetLegacyGamerProfileID();
    if (gamerId.Error) {
        LogPlatformError(*gamerId.Error);
        return nullptr;
    }
    // The id becomes a file name.
    if (!IsSafeProfileId(gamerId.Data)) {
        Engine::Debug::LogError("MultiProfileLumora: the platform's profile id cannot name a save file; profile ignored");
        return nullptr;
    }
    auto token = current.Data->GetLegacyGamerAccessToken();
    if (token.Error) {
        LogPlatformError(*token.Error);
        return nullptr;
    }

    auto profile = std::make_shared<UserProfile>();
    profile->GamerProfileId = gamerId.Data;
    profile->KVSFilePath = "lm_" + gamerId.Data;
    profile->LoggingId = current.Data->PlayerID;
    profile->AccessToken = token.Data;
    profile->Language = LumoraLocaleToLanguage(current.Data->PreferredLanguage);
    profile->IsFirstLogin = false;
    // No made-up token goes to the backend: the sign-in refuses an empty one.
    if (profile->AccessToken.empty()) Engine::Debug::LogWarning(MissingTokenWarning);
    return profile;
}

Base::Task<bool> MultiProfileLumora::SignInToZephron() {
    using Corvane::Zephron::ZephronManager;
    using Corvane::Zephron::Services::UserService;
    // The sign-in speaks for the profile it began with. A switch to another
    // player meanwhile ends it (the restart signs the new one in); the same
    // player read again keeps the object, so its newer token is used.
    const std::shared_ptr<UserProfile> profile = m_currentUserProfile;
    if (!profile) co_return false;
    if (profile->AccessToken.empty()) {
        Engine::Debug::LogWarning(MissingTokenWarning);
        co_return false;
    }
    // The backend manager and its services go with the game scene on a
    // restart: the user service is reached afresh after every wait, and
    // null means the sign-in is over.
    auto users = [this, profile]() -> UserService* {
        if (m_currentUserProfile != profile || !ZephronManager::Exists()) return nullptr;
        return ZephronManager::Instance()->GetService<UserService>();
    };
    const double deadline = Engine::Time::realtimeSinceStartupAsDouble() + BackendReadySeconds;
    while (!ZephronManager::Exists() || !ZephronManager::Instance()->IsReady()) {
        if (Engine::Time::realtimeSinceStartupAsDouble() > deadline) co_return false;
        co_await Base::Yield{};
        if (m_currentUserProfile != profile) co_return false;
    }
    if (!users()) {
        Engine::Debug::LogError("MultiProfileLumora: the backend has no user service; not signed in");
        co_return false;
    }
    auto login = co_await users()->LoginLumora(profile->GamerProfileId, profile->AccessToken, "android");
    if (!users()) co_return false;
    if (!login) {
        auto account = co_await users()->CreateLumoraUser(profile->GamerProfileId, profile->AccessToken);
        if (!users()) co_return false;
        if (!account) {
            Engine::Debug::LogError("Can't create Lumora Zephron user! Something went wrong!");
            co_return false;
        }
        login = co_await users()->LoginLumora(profile->GamerProfileId, profile->AccessToken, "android");
        if (!users()) co_return false;
        if (!login) {
            Engine::Debug::LogError("Can't login Lumora Zephron user! Something went wrong!");
            co_return false;
        }
        const std::string alias = users()->CurrentUser() ? users()->CurrentUser()->Alias : std::string();
        co_await users()->ChangeCurrentUserAlias(ReplaceAll(alias, "Corvane", "Bat"));
        if (!users()) co_return false;
        profile->IsFirstLogin = true;
    }
    profile->UserName = users()->CurrentUser() ? users()->CurrentUser()->Alias : std::string();
    Engine::Debug::Log("UserName: " + profile->UserName);
    co_return true;
}

}  // namespace Vitrel
