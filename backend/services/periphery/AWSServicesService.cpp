#include "backend/services/periphery/AWSServicesService.h"

#include "backend/Helpers.h"
#include "backend/IOnlineServiceManager.h"
#include "backend/Request.h"
#include "backend/services/UserService.h"
#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Zephron::Services {

using RequestManager::Request;

std::shared_ptr<AWSServicesService::CognitoAuthDetails> AWSServicesService::CognitoAuthDetails::CreateFromDataTree(
    const Core::JSONObject& dataTree) {
    const Core::JSONObject* credentials = nullptr;
    auto details = std::make_shared<CognitoAuthDetails>();
    if (Helpers::TryGetTypedValue(dataTree, "aws_creds", credentials) &&
        Helpers::TryGetTypedValue(*credentials, "IdentityId", details->IdentityID) &&
        Helpers::TryGetTypedValue(*credentials, "Token", details->Token) &&
        Helpers::TryGetTypedValue(dataTree, "aws_role_arn", details->RoleARN))
        return details;
    return nullptr;
}

std::string AWSServicesService::CognitoAuthDetails::ToString() const {
    return Base::Format("[CognitoAuthDetails: IdentityID={0}, RoleARN={1}]", IdentityID, RoleARN);
}

void AWSServicesService::Start(RequestManager::ARequestManager<Error>& requestManager,
                               IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_userService = serviceManager.GetService<UserService>();
}

Base::Task<std::shared_ptr<AWSServicesService::CognitoAuthDetails>> AWSServicesService::LoginToCognito() {
    if (m_userService == nullptr || !m_userService->IsCurrentUserAuthenticated()) co_return nullptr;
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(std::make_shared<Request>(LoginURL, Request::Options::RequireAuth));
    if (alive.expired() || !IsUsableAnswer(response)) co_return nullptr;
    const Core::JSONObject* body = response->ResponseData();
    if (body == nullptr) throw Base::InvalidCastException("The credentials answer is not a JSON object.");
    co_return CognitoAuthDetails::CreateFromDataTree(*body);
}

}  // namespace Corvane::Zephron::Services
