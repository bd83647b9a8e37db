#pragma once
// Asks the backend for cloud-identity credentials of the signed-in user: an
// identity id, a token for it and the role to assume. The identity id goes
// on to the blob service; the rest is the caller's to use.
//
//   auto details = co_await aws.LoginToCognito();   // null when signed out or refused
//   auto blob = co_await blobs.GetNewBlob("save", details);
#include <memory>
#include <string>

#include "backend/OnlineService.h"
#include "base/Task.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services {

class UserService;

class AWSServicesService : public OnlineService {
public:
    static constexpr const char* LoginURL = "/aws/login";

    class CognitoAuthDetails {
    public:
        std::string IdentityID;
        std::string Token;
        std::string RoleARN;

        // Null unless "aws_creds" holds both strings and "aws_role_arn" is one.
        static std::shared_ptr<CognitoAuthDetails> CreateFromDataTree(const Core::JSONObject& dataTree);
        // Never shows the token.
        std::string ToString() const;
    };

    // Keeps the request manager and the user service.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    // Null without an authenticated user (nothing sent) or a usable answer;
    // an answer that is not an object fails the call.
    Base::Task<std::shared_ptr<CognitoAuthDetails>> LoginToCognito();

private:
    UserService* m_userService = nullptr;
};

}  // namespace Corvane::Zephron::Services
