#include "backend/services/AuthService.h"

#include <limits>

#include "backend/AuthType.h"
#include "backend/CoreObjectManager.h"
#include "backend/ZephronLogID.h"
#include "backend/services/UserService.h"
#include "backend/services/auth/model/AnswerValue.h"
#include "base/Format.h"
#include "core/Log.h"

namespace Corvane::Zephron::Services::Auth {

using Model::AnswerValue;
using RequestManager::Request;

namespace {
void Require(bool holds, const char* message) {
    if (!holds) throw AuthService::RequestNotVerified(message);
}
}  // namespace

void AuthService::Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
}

// ---- Checks and payloads

bool AuthService::Verified(const std::function<void()>& checks) {
    try {
        checks();
    } catch (const RequestNotVerified& e) {
        Core::Log::Error(LogID::ZEPHRON(), "{0}", e.Message());
        return false;
    }
    return true;
}

void AuthService::CheckTokenAndType(const std::string& authToken, const std::string& authType) {
    Require(!authToken.empty(), "Authentication token is not given.");
    if (authType != Zephron::AuthType::Guid && authType != Zephron::AuthType::Facebook)
        throw RequestNotVerified(Base::Format("Authentication type must be {0} or {1}.", Zephron::AuthType::Guid,
                                              Zephron::AuthType::Facebook));
}

void AuthService::CheckGameCentre(const GameCentreValues& values) {
    Require(!values.publicKeyUrl.empty(), "Public key URL is not given.");
    Require(!values.appBundleId.empty(), "App bundle ID is not given.");
    Require(!values.playerId.empty(), "Player ID is not given.");
    Require(values.timestamp != 0, "Timestamp is wrong.");
    Require(!values.salt.empty(), "Salt is not given.");
    Require(!values.signature.empty(), "Signature is not given.");
}

void AuthService::CheckLumora(const std::string& gamerProfileId, const std::string& lumoraAccessToken) {
    Require(!gamerProfileId.empty(), "gamerProfileId must be set!");
    Require(!lumoraAccessToken.empty(), "lumoraAccessToken must be set!");
}

void AuthService::CheckPlatform(const std::string& platform) { Require(!platform.empty(), "Platform is not given."); }

Core::JSONObject AuthService::TokenPayload(const std::string& token) {
    Core::JSONObject payload;
    payload.Set("token", token);
    return payload;
}

Core::JSONObject AuthService::GameCentrePayload(const GameCentreValues& values) {
    Core::JSONObject payload;
    payload.Set("public_key_url", values.publicKeyUrl);
    payload.Set("bundle_id", values.appBundleId);
    payload.Set("player_id", values.playerId);
    // A number on the wire; JSON integers here are signed 64-bit, so a
    // value past that range goes out as the nearest double, not wrapped.
    if (values.timestamp <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        payload.Set("timestamp", static_cast<int64_t>(values.timestamp));
    else
        payload.Set("timestamp", static_cast<double>(values.timestamp));
    payload.Set("salt", values.salt);
    payload.Set("signature", values.signature);
    return payload;
}

Core::JSONObject AuthService::LumoraPayload(const std::string& gamerProfileId, const std::string& lumoraAccessToken) {
    Core::JSONObject payload;
    payload.Set("gamerProfileId", gamerProfileId);
    payload.Set("lumoraAccessToken", lumoraAccessToken);
    return payload;
}

std::shared_ptr<Request> AuthService::MakeRequest(const std::string& endpoint, Request::Options options,
                                                  const std::string& type, Core::JSONObject payload,
                                                  const std::optional<std::string>& platform) const {
    auto request = std::make_shared<Request>(GetServiceURL(endpoint), options);
    request->SetArgument("type", type);
    request->SetArgument("payload", Core::JSONValue(std::move(payload)));
    if (platform) request->SetArgument("platform", *platform);
    return request;
}

// ---- Create

Base::Task<AuthService::AccountPtr> AuthService::Create(std::string authToken, std::string authType) {
    if (!Verified([&] { CheckTokenAndType(authToken, authType); })) co_return nullptr;
    auto request = MakeRequest("create", Request::Options::None, authType, TokenPayload(authToken), std::nullopt);
    co_return co_await SendCreate(request);
}

Base::Task<AuthService::AccountPtr> AuthService::Create(Model::GuidFacebookParams reqParams) {
    return Create(reqParams.AuthToken, reqParams.AuthType().value_or(""));
}

Base::Task<AuthService::AccountPtr> AuthService::Create(std::string publicKeyUrl, std::string appBundleId,
                                                        std::string playerId, uint64_t timestamp, std::string salt,
                                                        std::string signature) {
    const GameCentreValues values{publicKeyUrl, appBundleId, playerId, timestamp, salt, signature};
    if (!Verified([&] { CheckGameCentre(values); })) co_return nullptr;
    auto request = MakeRequest("create", Request::Options::None, Zephron::AuthType::AppleGameCentre,
                               GameCentrePayload(values), std::nullopt);
    co_return co_await SendCreate(request);
}

Base::Task<AuthService::AccountPtr> AuthService::Create(Model::AppleGameCentreParams reqParams) {
    return Create(reqParams.PublicKeyUrl, reqParams.AppBundleId, reqParams.PlayerId, reqParams.Timestamp,
                  reqParams.Salt, reqParams.Signature);
}

Base::Task<AuthService::AccountPtr> AuthService::CreateLumora(std::string gamerProfileId,
                                                              std::string lumoraAccessToken) {
    if (!Verified([&] { CheckLumora(gamerProfileId, lumoraAccessToken); })) co_return nullptr;
    auto request = MakeRequest("create", Request::Options::None, Zephron::AuthType::Lumora,
                               LumoraPayload(gamerProfileId, lumoraAccessToken), std::nullopt);
    co_return co_await SendCreate(request);
}

// ---- Login and upgrade

Base::Task<AuthService::AuthResultPtr> AuthService::Login(std::string authToken, std::string authType,
                                                          std::string platform) {
    if (!Verified([&] {
            CheckTokenAndType(authToken, authType);
            CheckPlatform(platform);
        }))
        co_return nullptr;
    auto request = MakeRequest("login", Request::Options::None, authType, TokenPayload(authToken), platform);
    co_return co_await SendLogin(request);
}

Base::Task<AuthService::AuthResultPtr> AuthService::Login(Model::GuidFacebookParams reqParams) {
    return Login(reqParams.AuthToken, reqParams.AuthType().value_or(""), reqParams.Platform);
}

Base::Task<AuthService::AuthResultPtr> AuthService::Login(std::string publicKeyUrl, std::string appBundleId,
                                                          std::string playerId, uint64_t timestamp, std::string salt,
                                                          std::string signature, std::string platform) {
    const GameCentreValues values{publicKeyUrl, appBundleId, playerId, timestamp, salt, signature};
    if (!Verified([&] {
            CheckGameCentre(values);
            CheckPlatform(platform);
        }))
        co_return nullptr;
    auto request = MakeRequest("login", Request::Options::None, Zephron::AuthType::AppleGameCentre,
                               GameCentrePayload(values), platform);
    co_return co_await SendLogin(request);
}

Base::Task<AuthService::AuthResultPtr> AuthService::Login(Model::AppleGameCentreParams reqParams) {
    return Login(reqParams.PublicKeyUrl, reqParams.AppBundleId, reqParams.PlayerId, reqParams.Timestamp,
                 reqParams.Salt, reqParams.Signature, reqParams.Platform);
}

Base::Task<AuthService::AuthResultPtr> AuthService::LoginLumora(std::string gamerProfileId,
                                                                std::string lumoraAccessToken, std::string platform) {
    if (!Verified([&] {
            CheckLumora(gamerProfileId, lumoraAccessToken);
            CheckPlatform(platform);
        }))
        co_return nullptr;
    auto request = MakeRequest("login", Request::Options::None, Zephron::AuthType::Lumora,
                               LumoraPayload(gamerProfileId, lumoraAccessToken), platform);
    co_return co_await SendLogin(request);
}

Base::Task<AuthService::AuthResultPtr> AuthService::Upgrade(std::string facebookToken) {
    if (!Verified([&] { Require(!facebookToken.empty(), "Authentication token is not given."); })) co_return nullptr;
    auto request = MakeRequest("upgrade", Request::Options::RequireAuth, Zephron::AuthType::Facebook,
                               TokenPayload(facebookToken), std::nullopt);
    co_return co_await SendLogin(request);
}

Base::Task<AuthService::AuthResultPtr> AuthService::Upgrade(std::string publicKeyUrl, std::string appBundleId,
                                                            std::string playerId, uint64_t timestamp,
                                                            std::string salt, std::string signature) {
    const GameCentreValues values{publicKeyUrl, appBundleId, playerId, timestamp, salt, signature};
    if (!Verified([&] { CheckGameCentre(values); })) co_return nullptr;
    auto request = MakeRequest("upgrade", Request::Options::RequireAuth, Zephron::AuthType::AppleGameCentre,
                               GameCentrePayload(values), std::nullopt);
    co_return co_await SendLogin(request);
}

Base::Task<AuthService::AuthResultPtr> AuthService::Upgrade(Model::AppleGameCentreParams reqParams,
                                                            std::function<void(bool, AuthResultPtr)>) {
    return Upgrade(reqParams.PublicKeyUrl, reqParams.AppBundleId, reqParams.PlayerId, reqParams.Timestamp,
                   reqParams.Salt, reqParams.Signature);
}

// ---- Attach

Base::Task<AuthService::AttachResultPtr> AuthService::Attach(std::string authToken, std::string authType) {
    if (!Verified([&] { CheckTokenAndType(authToken, authType); })) co_return nullptr;
    auto request = MakeRequest("attach", Request::Options::RequireAuth, authType, TokenPayload(authToken), std::nullopt);
    co_return co_await SendAttach(request);
}

Base::Task<AuthService::AttachResultPtr> AuthService::Attach(Model::GuidFacebookParams reqParams) {
    return Attach(reqParams.AuthToken, reqParams.AuthType().value_or(""));
}

Base::Task<AuthService::AttachResultPtr> AuthService::Attach(std::string publicKeyUrl, std::string appBundleId,
                                                             std::string playerId, uint64_t timestamp,
                                                             std::string salt, std::string signature) {
    const GameCentreValues values{publicKeyUrl, appBundleId, playerId, timestamp, salt, signature};
    if (!Verified([&] { CheckGameCentre(values); })) co_return nullptr;
    auto request = MakeRequest("attach", Request::Options::RequireAuth, Zephron::AuthType::AppleGameCentre,
                               GameCentrePayload(values), std::nullopt);
    co_return co_await SendAttach(request);
}

Base::Task<AuthService::AttachResultPtr> AuthService::Attach(Model::AppleGameCentreParams reqParams) {
    return Attach(reqParams.PublicKeyUrl, reqParams.AppBundleId, reqParams.PlayerId, reqParams.Timestamp,
                  reqParams.Salt, reqParams.Signature);
}

// ---- Account lists

Base::Task<AuthService::AccountList> AuthService::FindUsers(std::string udidType, std::string udid) {
    if (!Verified([&] {
            Require(!udid.empty(), "Device ID (UDID) is not given.");
            Require(!udidType.empty(), "Device ID type (UDID type) is not given.");
        }))
        co_return std::nullopt;
    auto request = std::make_shared<Request>(GetServiceURL("device/find"), Request::Options::None);
    Core::JSONObject device;
    device.Set("id", udid);
    device.Set("type", udidType);
    request->SetArgument("device", Core::JSONValue(std::move(device)));
    co_return co_await SendAccountList(request, "users");
}

Base::Task<AuthService::AccountList> AuthService::Friends() {
    auto request = std::make_shared<Request>(GetServiceURL("friends"), Request::Options::RequireAuth);
    return SendAccountList(request, "friends");
}

// ---- Answers

Base::Task<AuthService::AccountPtr> AuthService::SendCreate(std::shared_ptr<Request> request) {
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(request);
    if (alive.expired() || !IsUsableAnswer(response)) co_return nullptr;
    co_return Model::Account::Create(AnswerValue::RequiredObject(response->ResponseData(), "user"));
}

Base::Task<AuthService::AuthResultPtr> AuthService::SendLogin(std::shared_ptr<Request> request) {
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(request);
    if (alive.expired() || !IsUsableAnswer(response)) co_return nullptr;
    const Core::JSONObject& login = AnswerValue::RequiredObject(response->ResponseData(), "login");
    AuthResultPtr result = Model::AuthResult::Create(login);
    if (!result) throw Base::InvalidOperationException("The login answer holds no readable account.");

    // The user's own reader decides nothing here: a user without a
    // primary method still signs in.
    auto user = std::make_shared<User>();
    user->Load(login.Find("user")->AsObject());
    user->SessionID = result->SessionId;
    IOnlineServiceManager* services = CoreObjectManager::ServiceManager;
    UserService* users = services != nullptr ? services->GetService<UserService>() : nullptr;
    if (users == nullptr) throw Base::InvalidOperationException("No user service to sign the user in to.");
    users->StoreCurrentUser(std::move(user));
    co_return result;
}

Base::Task<AuthService::AttachResultPtr> AuthService::SendAttach(std::shared_ptr<Request> request) {
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(request);
    if (alive.expired() || !IsUsableAnswer(response)) co_return nullptr;
    co_return Model::AttachResult::Create(AnswerValue::RequiredObject(response->ResponseData(), "bind"));
}

Base::Task<AuthService::AccountList> AuthService::SendAccountList(std::shared_ptr<Request> request,
                                                                  std::string answerKey) {
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(request);
    if (alive.expired() || !IsUsableAnswer(response)) co_return std::nullopt;
    co_return Model::ParseAccountList(AnswerValue::RequiredList(response->ResponseData(), answerKey));
}

}  // namespace Corvane::Zephron::Services::Auth
