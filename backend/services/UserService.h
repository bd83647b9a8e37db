#pragma once
// The keeper of the signed-in backend user. Its current user's session id
// signs every call that needs one (the request manager asks it while it
// builds each body), and it offers the sign-in calls: those of the
// backend's 1.0 user interface, sent under fixed paths, and the platform
// account and Game Center sign-ins, handed to the auth service.
//
// Nothing of the user is stored on the device: every run starts signed out.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/ICurrentUserProvider.h"
#include "backend/OnlineService.h"
#include "backend/Request.h"
#include "backend/ResponseStatus.h"
#include "backend/User.h"
#include "backend/services/AuthService.h"
#include "base/Event.h"
#include "base/Task.h"

namespace Corvane::Zephron::Services {

class UserService : public OnlineService, public ICurrentUserProvider {
public:
    using UserPtr = std::shared_ptr<Zephron::User>;
    using UserList = std::vector<UserPtr>;

    struct UserOpCompleted {
        bool Success = false;
        UserPtr User;
        // None when the call was aborted (no status at all).
        std::optional<RequestManager::ResponseStatus<Error>> ResponseStatus;
    };
    struct UserListOpCompleted {
        bool Success = false;
        UserList Users;
        std::optional<RequestManager::ResponseStatus<Error>> ResponseStatus;
    };

    // Keeps the request manager; the service manager is not needed.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    const Zephron::User* CurrentUser() const override { return m_currentUser.get(); }
    const UserPtr& CurrentUserShared() const { return m_currentUser; }
    // The property's setter: a plain store, no event and no friends refresh
    // (how the auth service signs a user in).
    void StoreCurrentUser(UserPtr user) { m_currentUser = std::move(user); }
    const UserList& CurrentUserFriends() const { return m_currentUserFriends; }
    bool IsCurrentUserAuthenticated() const override { return m_currentUser && m_currentUser->IsAuthenticated(); }

    // The 1.0 calls. A refused or failed call gives Success false; an
    // answer of the wrong shape, or an authenticated call while nobody is
    // signed in, fails the task with its error.
    Base::Task<UserOpCompleted> Login(std::string authType, std::string authToken);
    Base::Task<UserOpCompleted> UpgradeUser(std::string authType, std::string authToken);
    Base::Task<UserOpCompleted> AttachService(std::string authType, std::string authToken);
    Base::Task<UserOpCompleted> CreateAnonymousUser();
    Base::Task<UserOpCompleted> CreateAuthenticatedUser(std::string authType, std::string authToken);
    // User is always the current user; on success its alias is the one the
    // server answered.
    Base::Task<UserOpCompleted> ChangeCurrentUserAlias(std::string alias);
    Base::Task<UserListOpCompleted> UpdateCurrentFriends();

    // Handed to the auth service, whose login makes its user current
    // without an event or a friends refresh.
    Base::Task<Auth::AuthService::AuthResultPtr> LoginLumora(std::string gamerProfileId,
                                                             std::string lumoraAccessToken, std::string platform);
    Base::Task<Auth::AuthService::AccountPtr> CreateLumoraUser(std::string gamerProfileId,
                                                               std::string lumoraAccessToken);
    // Always signs in for "android"; `platform` is not used.
    Base::Task<Auth::AuthService::AuthResultPtr> Login(std::string publicKeyUrl, std::string appBundleId,
                                                       std::string playerId, uint64_t timestamp, std::string salt,
                                                       std::string signature, std::string platform);
    Base::Task<Auth::AuthService::AuthResultPtr> Login(Auth::Model::AppleGameCentreParams reqParams);

    // Signs out at once and raises LoginChanged with null; nothing is sent.
    void Logout();
    // Makes `user` current, empties the friends list and starts (without
    // waiting) its refresh. Raises no event.
    void SetCurrentUser(UserPtr user);

    Base::Event<UserPtr> LoginChanged;
    Base::Event<UserPtr> UserModified;
    Base::Event<const UserList&> FriendsUpdated;

private:
    enum class SignInEvent { LoginChanged, UserModified };

    static std::shared_ptr<RequestManager::Request> MakeLoginRequest(const char* path,
                                                                     RequestManager::Request::Options options,
                                                                     Core::JSONObject login);
    static Core::JSONObject LoginArgument(const std::string& authType, const std::string& authToken);
    static std::optional<RequestManager::ResponseStatus<Error>> StatusOf(const ResponsePtr& response);
    static Auth::AuthService& RequireAuthService();

    Base::Task<UserOpCompleted> SendSignIn(std::shared_ptr<RequestManager::Request> request, SignInEvent raised);
    Base::Task<UserOpCompleted> SendCreate(std::shared_ptr<RequestManager::Request> request);
    // The refresh SetCurrentUser starts; nobody awaits it, so its failure
    // is logged here.
    Base::Task<void> RefreshFriendsInBackground();

    UserPtr m_currentUser;
    UserList m_currentUserFriends;
};

}  // namespace Corvane::Zephron::Services
