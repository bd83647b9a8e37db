#include "platform/profiles/MultiProfileManager.h"

#include "backend/User.h"
#include "backend/ZephronLogID.h"
#include "backend/manager/ZephronManager.h"
#include "backend/services/PrivateUserStateService.h"
#include "backend/services/RemoteConfigService.h"
#include "backend/services/UserService.h"
#include "core/Log.h"
#include "core/NetworkState.h"
#include "engine/runtime/Debug.h"
#include "localisation/LocalisationManager.h"
#include "platform/analytics/AnalyticEvent.h"
#include "platform/profiles/MultiProfileLumora.h"
#include "platform/profiles/ProfileDocuments.h"
#include "platform/profiles/VTForceUpgradeHandler.h"

namespace Vitrel {

using Corvane::Zephron::ZephronManager;
using Corvane::Zephron::Services::PrivateUserStateService;
using Corvane::Zephron::Services::RemoteConfigService;
using Corvane::Zephron::Services::ResolveChoice;
using Corvane::Zephron::Services::SyncState;
using Corvane::Zephron::Services::UserService;

namespace {

template <class Service>
Service* BackendService() {
    return ZephronManager::Exists() ? ZephronManager::Instance()->GetService<Service>() : nullptr;
}

bool BackendReady() { return ZephronManager::Exists() && ZephronManager::Instance()->IsReady(); }

}  // namespace

MultiProfileManager::MultiProfileManager()
    : m_localDataHandler(std::make_shared<ZephronCloudSaveHandler>()),
      m_multiProfilePlatform(std::make_unique<MultiProfileLumora>()) {
    m_multiProfilePlatform->OnUserProfileChanged().Add({this, &MultiProfileManager::OnUserProfileChanged});
}

MultiProfileManager::~MultiProfileManager() {
    m_multiProfilePlatform->OnUserProfileChanged().Remove({this, &MultiProfileManager::OnUserProfileChanged});
}

Base::Task<std::shared_ptr<UserProfile>> MultiProfileManager::Initialise(std::shared_ptr<Services> services) {
    m_services = services;
    if (ZephronManager::Exists()) {
        ZephronManager* manager = ZephronManager::Instance();
        if (auto* upgrade = manager->GetComponent<VTForceUpgradeHandler>()) upgrade->Init(m_services);
        // The handshake runs in the background; the sign-in waits for it.
        manager->Connect();
    }
    std::shared_ptr<UserProfile> profile = co_await m_multiProfilePlatform->Initialise(std::move(services));
    m_currentUserProfile = profile;
    co_return profile;
}

void MultiProfileManager::InitLocalCloudSaveData() {
    if (auto* state = BackendService<PrivateUserStateService>()) state->InitialiseLocalData(m_localDataHandler);
}

Base::Task<void> MultiProfileManager::InitLanguage() {
    using Corvane::Localisation::LocalisationManager;
    if (!LocalisationManager::Exists()) co_return;
    LocalisationManager* localisation = LocalisationManager::Instance();
    // A language chosen in this profile's save wins: the platform follows the game.
    if (!localisation->IsSystemDefault()) {
        SetLocale(localisation->CurrentLanguage());
        co_return;
    }
    if (m_currentUserProfile) co_await localisation->ChangeLanguage(m_currentUserProfile->Language);
}

Base::Task<void> MultiProfileManager::SignInToZephron() {
    // A sign-in that ends after a switch speaks for a profile no longer
    // current: its result is dropped, so the new profile's flag stays.
    const std::shared_ptr<UserProfile> profile = m_currentUserProfile;
    bool signedIn = false;
    // A wrong-shaped answer fails the backend call; the game then plays
    // offline instead of stopping its start-up.
    try {
        signedIn = co_await m_multiProfilePlatform->SignInToZephron();
    } catch (const std::exception& e) {
        Corvane::Core::Log::Error(Corvane::Zephron::LogID::ZEPHRON(), "Signing in failed: {0}", std::string(e.what()));
    }
    if (m_currentUserProfile != profile) {
        Corvane::Core::Log::Warning(Corvane::Zephron::LogID::ZEPHRON(),
                                    "The profile changed while signing in; the sign-in's result is dropped");
        co_return;
    }
    m_signedInToZephron = signedIn;
    if (!signedIn) co_return;
    try {
        co_await SynchroniseCloudState();
    } catch (const std::exception& e) {
        Corvane::Core::Log::Error(Corvane::Zephron::LogID::ZEPHRON(), "Synchronising the cloud state failed: {0}",
                                  std::string(e.what()));
    }
}

Base::Task<void> MultiProfileManager::SynchroniseCloudState() {
    if (auto* state = BackendService<PrivateUserStateService>()) {
        std::optional<Corvane::Zephron::Services::SynchroniseResult> result = co_await state->Synchronise(false);
        // No result: a later answer already settled the state. Only a
        // conflict is merged; any other failure keeps the local copy
        // unconfirmed for the next sign-in (resolving it would write
        // defaults over the cloud progress).
        if (result && !result->Success &&
            (result->SyncState == SyncState::ConflictedLocal || result->SyncState == SyncState::ConflictedServer)) {
            ZephronCloudSaveHandler::MergeProgressionData(*state, result->LocalData.get(), result->ServerData.get());
            co_await state->Resolve(ResolveChoice::Client);
            // During start-up the documents are not loaded yet; they are
            // read afterwards from the merged state.
            if (m_services && m_services->GameplayProgression) ReloadProfileDocuments(*m_services);
        }
    }
    if (auto* config = BackendService<RemoteConfigService>()) config->RequestLatestConfig(false);
    OnSignedInToZephron.Invoke();
}

Base::Task<std::optional<std::string>> MultiProfileManager::SetProfileUserAlias(std::string alias,
                                                                                Base::CancellationToken cancellationToken) {
    if (!m_signedInToZephron) {
        Engine::Debug::LogError(NotSignedInAliasError);
        co_return std::nullopt;
    }
    if (Corvane::Core::NetworkState::CurrentState() != Corvane::Core::NetworkState::Status::Online) {
        co_await Base::Task<void>::Delay(OfflineAliasWaitMilliseconds, cancellationToken);
        co_return std::nullopt;
    }
    // The change is for the profile current now; the backend's services go
    // with the game scene on a switch, so they are reached afresh after
    // every wait and the answer is none once the profile changed.
    const std::shared_ptr<UserProfile> profile = m_currentUserProfile;
    while (!BackendReady()) {
        cancellationToken.ThrowIfCancellationRequested();
        co_await Base::Yield{};
    }
    UserService* users = BackendService<UserService>();
    if (!users || m_currentUserProfile != profile) co_return std::nullopt;
    co_await users->ChangeCurrentUserAlias(std::move(alias));
    users = BackendService<UserService>();
    if (!users || m_currentUserProfile != profile) co_return std::nullopt;
    // What the backend holds now: the old alias when the change was refused.
    std::string held = users->CurrentUser() ? users->CurrentUser()->Alias : std::string();
    if (profile) profile->UserName = held;
    co_return held;
}

void MultiProfileManager::SetLocale(const std::string& language) { m_multiProfilePlatform->SetLocale(language); }
void MultiProfileManager::ShowProfileMenu() { m_multiProfilePlatform->ShowProfileMenu(); }
void MultiProfileManager::HideProfileMenu() { m_multiProfilePlatform->HideProfileMenu(); }

void MultiProfileManager::OnUserProfileChanged(std::shared_ptr<UserProfile> previousProfile,
                                               std::shared_ptr<UserProfile> currentProfile) {
    // The first profile of the run, or the same player read again.
    if (!previousProfile || !currentProfile || previousProfile->GamerProfileId == currentProfile->GamerProfileId) return;
    m_signedInToZephron = false;
    m_currentUserProfile = std::move(currentProfile);
    HideProfileMenu();
    // A switch during a restart waits for it: two restarts never run at once.
    if (!m_restart.IsCompleted())
        Engine::Debug::Log("MultiProfileManager: another profile arrived during a restart; it restarts once that ends");
    m_restart = RunRestart(m_restart);
}

void MultiProfileManager::AttachCommonSegmentationParams(Corvane::Analytics::AnalyticEvent& e) {
    if (m_currentUserProfile) e.AddString("gamerProfileID", m_currentUserProfile->GamerProfileId);
}

Base::Task<void> MultiProfileManager::RunRestart(Base::Task<void> previous) {
    // The restart before never fails: it logs its own failure.
    co_await previous;
    // Nobody awaits the restart: a failure is logged, and the steps already
    // done stay done.
    try {
        co_await Restart();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

}  // namespace Vitrel
