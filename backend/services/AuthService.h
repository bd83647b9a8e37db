#pragma once
// The client of the backend's version 1 authentication interface, under
// /user/v1/: create an account, log in (which also makes the signed-in
// user the user service's current user), upgrade or attach another sign-in
// type, find a device's accounts and read the friends list. The types are
// "lumora" (the platform account, the one the game uses), "guid",
// "facebook" and "apple_game_centre".
//
// Arguments are checked before anything is sent: a refused call logs why
// and completes with null. An answer that is not a successful JSON answer
// also gives null; an answer of the wrong shape fails the call with its
// error (see model/AnswerValue.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/OnlineService.h"
#include "backend/Request.h"
#include "backend/services/auth/model/Account.h"
#include "backend/services/auth/model/AppleGameCentreParams.h"
#include "backend/services/auth/model/AttachResult.h"
#include "backend/services/auth/model/AuthResult.h"
#include "backend/services/auth/model/GuidFacebookParams.h"
#include "base/Exceptions.h"
#include "base/Task.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services::Auth {

class AuthService : public OnlineService {
public:
    using AccountPtr = std::shared_ptr<Model::Account>;
    using AccountList = std::optional<std::vector<AccountPtr>>;
    using AuthResultPtr = std::shared_ptr<Model::AuthResult>;
    using AttachResultPtr = std::shared_ptr<Model::AttachResult>;

    // A call's arguments failed their checks; caught by the call itself.
    class RequestNotVerified : public Base::Exception {
    public:
        using Base::Exception::Exception;
    };

    std::optional<std::string> ServiceURLName() const override { return "user"; }
    std::optional<std::string> ServiceVersionString() const override { return "v1"; }
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    Base::Task<AccountPtr> Create(std::string authToken, std::string authType);
    Base::Task<AccountPtr> Create(Model::GuidFacebookParams reqParams);
    Base::Task<AccountPtr> Create(std::string publicKeyUrl, std::string appBundleId, std::string playerId,
                                  uint64_t timestamp, std::string salt, std::string signature);
    Base::Task<AccountPtr> Create(Model::AppleGameCentreParams reqParams);
    Base::Task<AccountPtr> CreateLumora(std::string gamerProfileId, std::string lumoraAccessToken);

    Base::Task<AuthResultPtr> Login(std::string authToken, std::string authType, std::string platform);
    Base::Task<AuthResultPtr> Login(Model::GuidFacebookParams reqParams);
    Base::Task<AuthResultPtr> Login(std::string publicKeyUrl, std::string appBundleId, std::string playerId,
                                    uint64_t timestamp, std::string salt, std::string signature, std::string platform);
    Base::Task<AuthResultPtr> Login(Model::AppleGameCentreParams reqParams);
    Base::Task<AuthResultPtr> LoginLumora(std::string gamerProfileId, std::string lumoraAccessToken,
                                          std::string platform);

    Base::Task<AuthResultPtr> Upgrade(std::string facebookToken);
    Base::Task<AuthResultPtr> Upgrade(std::string publicKeyUrl, std::string appBundleId, std::string playerId,
                                      uint64_t timestamp, std::string salt, std::string signature);
    // The callback is kept for callers of the older form and never called.
    Base::Task<AuthResultPtr> Upgrade(Model::AppleGameCentreParams reqParams,
                                      std::function<void(bool, AuthResultPtr)> onServiceComplete);

    Base::Task<AttachResultPtr> Attach(std::string authToken, std::string authType);
    Base::Task<AttachResultPtr> Attach(Model::GuidFacebookParams reqParams);
    Base::Task<AttachResultPtr> Attach(std::string publicKeyUrl, std::string appBundleId, std::string playerId,
                                       uint64_t timestamp, std::string salt, std::string signature);
    Base::Task<AttachResultPtr> Attach(Model::AppleGameCentreParams reqParams);

    Base::Task<AccountList> FindUsers(std::string udidType, std::string udid);
    Base::Task<AccountList> Friends();

private:
    struct GameCentreValues {
        std::string publicKeyUrl, appBundleId, playerId;
        uint64_t timestamp = 0;
        std::string salt, signature;
    };

    // Runs the checks; a refusal is logged and answers false.
    static bool Verified(const std::function<void()>& checks);
    static void CheckTokenAndType(const std::string& authToken, const std::string& authType);
    static void CheckGameCentre(const GameCentreValues& values);
    static void CheckLumora(const std::string& gamerProfileId, const std::string& lumoraAccessToken);
    static void CheckPlatform(const std::string& platform);

    static Core::JSONObject TokenPayload(const std::string& token);
    static Core::JSONObject GameCentrePayload(const GameCentreValues& values);
    static Core::JSONObject LumoraPayload(const std::string& gamerProfileId, const std::string& lumoraAccessToken);

    // "type", "payload", then "platform" when given.
    std::shared_ptr<RequestManager::Request> MakeRequest(const std::string& endpoint,
                                                         RequestManager::Request::Options options,
                                                         const std::string& type, Core::JSONObject payload,
                                                         const std::optional<std::string>& platform) const;

    Base::Task<AccountPtr> SendCreate(std::shared_ptr<RequestManager::Request> request);
    // Reads "login", makes its user the user service's current user.
    Base::Task<AuthResultPtr> SendLogin(std::shared_ptr<RequestManager::Request> request);
    Base::Task<AttachResultPtr> SendAttach(std::shared_ptr<RequestManager::Request> request);
    Base::Task<AccountList> SendAccountList(std::shared_ptr<RequestManager::Request> request, std::string answerKey);
};

}  // namespace Corvane::Zephron::Services::Auth
