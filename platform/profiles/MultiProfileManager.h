#pragma once
// Who is playing. The player is the platform's current profile; the manager
// hands the start-up the first profile (whose file becomes the program-wide
// save), keeps the backend's private user state in that file, brings the
// game's and the profile's languages into line, signs the profile in to the
// backend and synchronises its cloud documents, changes the backend alias,
// shows and hides the platform's account button, and restarts the game
// scene when the platform reports another profile. Every analytics event
// asking for common segmentation gets the profile id.
//
// Made on first access and never destroyed in the game: it outlives the
// restart it performs. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "core/SimpleSingleton.h"
#include "platform/analytics/ICommonSegmentationProvider.h"
#include "platform/profiles/IMultiProfilePlatform.h"
#include "platform/profiles/ZephronCloudSaveHandler.h"

namespace Vitrel {

class MultiProfileManager final : public Corvane::Core::SimpleSingleton<MultiProfileManager>,
                                  public IMultiProfileManager,
                                  public Corvane::Analytics::ICommonSegmentationProvider {
public:
    static constexpr const char* NotSignedInAliasError = "Cannot set user alias! Not signed in to Zephron yet!";
    static constexpr int OfflineAliasWaitMilliseconds = 2000;

    // Makes the cloud-save handler and the platform adapter, and follows
    // the adapter's profile changes.
    MultiProfileManager();
    ~MultiProfileManager() override;

    const std::shared_ptr<UserProfile>& CurrentUserProfile() const { return m_currentUserProfile; }
    bool SignedInToZephron() const { return m_signedInToZephron; }
    void SetSignedInToZephron(bool signedIn) { m_signedInToZephron = signedIn; }
    // Raised after each successful sign-in, once its synchronisation ended.
    Base::Event<> OnSignedInToZephron;

    // Start-up, in this order: Initialise, then (the save pointed at the
    // profile's file) InitLocalCloudSaveData, then when online SignInToZephron;
    // later InitLanguage once the localisation manager exists.
    Base::Task<std::shared_ptr<UserProfile>> Initialise(std::shared_ptr<Services> services) override;
    void InitLocalCloudSaveData() override;
    Base::Task<void> InitLanguage() override;
    Base::Task<void> SignInToZephron() override;

    // The alias the backend holds afterwards (the old one when the change
    // was refused); none when not signed in or offline.
    Base::Task<std::optional<std::string>> SetProfileUserAlias(std::string alias,
                                                               Base::CancellationToken cancellationToken = {});
    void SetLocale(const std::string& language);
    void ShowProfileMenu();
    void HideProfileMenu();

    void OnUserProfileChanged(std::shared_ptr<UserProfile> previousProfile, std::shared_ptr<UserProfile> currentProfile);

    // Adds "gamerProfileID" once a profile exists.
    void AttachCommonSegmentationParams(Corvane::Analytics::AnalyticEvent& e) override;

    IMultiProfilePlatform& Platform() { return *m_multiProfilePlatform; }
    const std::shared_ptr<ZephronCloudSaveHandler>& LocalDataHandler() const { return m_localDataHandler; }
    // The restart in progress or last run (a finished task before any).
    const Base::Task<void>& RestartTask() const { return m_restart; }

private:
    // Rebuilds the game scene on the new profile's file (MultiProfileRestart.cpp).
    Base::Task<void> Restart();
    // Runs Restart once `previous` (the restart before) has ended.
    Base::Task<void> RunRestart(Base::Task<void> previous);
    Base::Task<void> SynchroniseCloudState();

    bool m_signedInToZephron = false;
    std::shared_ptr<ZephronCloudSaveHandler> m_localDataHandler;
    std::unique_ptr<IMultiProfilePlatform> m_multiProfilePlatform;
    std::shared_ptr<Services> m_services;
    std::shared_ptr<UserProfile> m_currentUserProfile;
    Base::Task<void> m_restart = Base::Task<void>::CompletedTask();
};

}  // namespace Vitrel
