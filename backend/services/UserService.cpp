#include "backend/services/UserService.h"

#include "backend/AuthType.h"
#include "backend/Constants.h"
#include "backend/CoreObjectManager.h"
#include "backend/Helpers.h"
#include "backend/ZephronLogID.h"
#include "base/Exceptions.h"
#include "core/Log.h"

namespace Corvane::Zephron::Services {

using RequestManager::Request;

void UserService::Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
}

std::shared_ptr<Request> UserService::MakeLoginRequest(const char* path, Request::Options options,
                                                       Core::JSONObject login) {
    auto request = std::make_shared<Request>(path, options);
    request->SetArgument("login", Core::JSONValue(std::move(login)));
    return request;
}

Core::JSONObject UserService::LoginArgument(const std::string& authType, const std::string& authToken) {
    Core::JSONObject login;
    login.Set("type", authType);
    login.Set("token", authToken);
    return login;
}

std::optional<RequestManager::ResponseStatus<Error>> UserService::StatusOf(const ResponsePtr& response) {
    if (!response || response->Status() == nullptr) return std::nullopt;
    return *response->Status();
}

// ---- The 1.0 sign-in calls

Base::Task<UserService::UserOpCompleted> UserService::Login(std::string authType, std::string authToken) {
    Core::JSONObject login;
    login.Set("platform", Constants::ZephronPlatform);
    login.Set("type", authType);
    login.Set("token", authToken);
    // Signed in already: the old session goes along.
    auto request = MakeLoginRequest("/user/login/login",
                                    m_currentUser ? Request::Options::RequireAuth : Request::Options::None,
                                    std::move(login));
    co_return co_await SendSignIn(request, SignInEvent::LoginChanged);
}

Base::Task<UserService::UserOpCompleted> UserService::UpgradeUser(std::string authType, std::string authToken) {
    auto request =
        MakeLoginRequest("/user/login/upgrade", Request::Options::RequireAuth, LoginArgument(authType, authToken));
    co_return co_await SendSignIn(request, SignInEvent::UserModified);
}

Base::Task<UserService::UserOpCompleted> UserService::AttachService(std::string authType, std::string authToken) {
    auto request =
        MakeLoginRequest("/user/login/attach", Request::Options::RequireAuth, LoginArgument(authType, authToken));
    co_return co_await SendSignIn(request, SignInEvent::UserModified);
}

Base::Task<UserService::UserOpCompleted> UserService::CreateAnonymousUser() {
    Core::JSONObject login;
    login.Set("type", Zephron::AuthType::Guid);
    auto request = MakeLoginRequest("/user/login/create", Request::Options::None, std::move(login));
    co_return co_await SendCreate(request);
}

Base::Task<UserService::UserOpCompleted> UserService::CreateAuthenticatedUser(std::string authType,
                                                                             std::string authToken) {
    auto request =
        MakeLoginRequest("/user/login/create", Request::Options::None, LoginArgument(authType, authToken));
    co_return co_await SendCreate(request);
}

Base::Task<UserService::UserOpCompleted> UserService::SendSignIn(std::shared_ptr<Request> request,
                                                                 SignInEvent raised) {
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(request);
    UserOpCompleted result;
    result.ResponseStatus = StatusOf(response);
    if (alive.expired() || !IsUsableAnswer(response)) co_return result;

    const Core::JSONObject* login = nullptr;
    const Core::JSONObject* userData = nullptr;
    std::string sessionId;
    if (!Helpers::TryGetTypedValue(response->ResponseData(), "login", login) ||
        !Helpers::TryGetTypedValue(*login, "user", userData) ||
        !Helpers::TryGetTypedValue(*login, "session_id", sessionId))
        co_return result;
    auto user = std::make_shared<Zephron::User>();
    if (!user->Load(*userData)) co_return result;

    user->SessionID = sessionId;
    SetCurrentUser(user);
    (raised == SignInEvent::LoginChanged ? LoginChanged : UserModified).Invoke(user);
    result.Success = true;
    result.User = std::move(user);
    co_return result;
}

Base::Task<UserService::UserOpCompleted> UserService::SendCreate(std::shared_ptr<Request> request) {
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(request);
    UserOpCompleted result;
    result.ResponseStatus = StatusOf(response);
    if (alive.expired() || !IsUsableAnswer(response)) co_return result;

    const Core::JSONObject* userData = nullptr;
    if (!Helpers::TryGetTypedValue(response->ResponseData(), "user", userData)) co_return result;
    // Whatever the reader says: the caller signs in with the new user next.
    auto user = std::make_shared<Zephron::User>();
    user->Load(*userData);
    result.Success = true;
    result.User = std::move(user);
    co_return result;
}

// ---- Alias and friends

Base::Task<UserService::UserOpCompleted> UserService::ChangeCurrentUserAlias(std::string alias) {
    auto request = std::make_shared<Request>("/user/alias", Request::Options::RequireAuth);
    request->SetArgument("alias", alias);
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(request);
    UserOpCompleted result;
    result.ResponseStatus = StatusOf(response);
    if (alive.expired()) co_return result;
    result.User = m_currentUser;
    if (!IsUsableAnswer(response)) co_return result;

    std::string answered;
    if (Helpers::TryGetTypedValue(response->ResponseData(), "alias", answered) && m_currentUser) {
        m_currentUser->Alias = std::move(answered);
        result.Success = true;
    }
    co_return result;
}

Base::Task<UserService::UserListOpCompleted> UserService::UpdateCurrentFriends() {
    auto request = std::make_shared<Request>("/user/login/friendslist", Request::Options::RequireAuth);
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(request);
    UserListOpCompleted result;
    result.ResponseStatus = StatusOf(response);
    if (alive.expired() || !IsUsableAnswer(response)) co_return result;

    const Core::JSONArray* friends = nullptr;
    const bool listed = Helpers::TryGetTypedValue(response->ResponseData(), "friends", friends);
    bool allAccepted = true;
    if (listed) {
        for (const Core::JSONValue& entry : *friends) {
            if (!allAccepted) break;
            if (!entry.IsObject()) continue;  // skipped, and not held against the list
            auto user = std::make_shared<Zephron::User>();
            allAccepted = user->Load(entry.AsObject());
            if (allAccepted) result.Users.push_back(std::move(user));
        }
    }
    if (listed && allAccepted) {
        m_currentUserFriends = result.Users;
        FriendsUpdated.Invoke(m_currentUserFriends);
        result.Success = true;
    }
    co_return result;
}

Base::Task<void> UserService::RefreshFriendsInBackground() {
    const std::weak_ptr<bool> alive = AliveToken();
    try {
        co_await UpdateCurrentFriends();
    } catch (const std::exception& e) {
        if (!alive.expired()) Core::Log::Warning(LogID::ZEPHRON(), "The friends list was not refreshed: {0}", e.what());
    }
}

// ---- Platform account and Game Center, through the auth service

Auth::AuthService& UserService::RequireAuthService() {
    IOnlineServiceManager* services = CoreObjectManager::ServiceManager;
    Auth::AuthService* auth = services != nullptr ? services->GetService<Auth::AuthService>() : nullptr;
    if (auth == nullptr) throw Base::InvalidOperationException("No auth service to sign in with.");
    return *auth;
}

Base::Task<Auth::AuthService::AuthResultPtr> UserService::LoginLumora(std::string gamerProfileId,
                                                                      std::string lumoraAccessToken,
                                                                      std::string platform) {
    co_return co_await RequireAuthService().LoginLumora(gamerProfileId, lumoraAccessToken, platform);
}

Base::Task<Auth::AuthService::AccountPtr> UserService::CreateLumoraUser(std::string gamerProfileId,
                                                                        std::string lumoraAccessToken) {
    co_return co_await RequireAuthService().CreateLumora(gamerProfileId, lumoraAccessToken);
}

Base::Task<Auth::AuthService::AuthResultPtr> UserService::Login(std::string publicKeyUrl, std::string appBundleId,
                                                                std::string playerId, uint64_t timestamp,
                                                                std::string salt, std::string signature,
                                                                std::string) {
    co_return co_await RequireAuthService().Login(publicKeyUrl, appBundleId, playerId, timestamp, salt, signature,
                                                  Constants::ZephronPlatform);
}

Base::Task<Auth::AuthService::AuthResultPtr> UserService::Login(Auth::Model::AppleGameCentreParams reqParams) {
    return Login(reqParams.PublicKeyUrl, reqParams.AppBundleId, reqParams.PlayerId, reqParams.Timestamp,
                 reqParams.Salt, reqParams.Signature, reqParams.Platform);
}

// ---- Signing in and out

void UserService::SetCurrentUser(UserPtr user) {
    m_currentUser = std::move(user);
    m_currentUserFriends.clear();
    (void)RefreshFriendsInBackground();
}

void UserService::Logout() {
    m_currentUser.reset();
    m_currentUserFriends.clear();
    LoginChanged.Invoke(nullptr);
}

}  // namespace Corvane::Zephron::Services
