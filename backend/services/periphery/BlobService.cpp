#include "backend/services/periphery/BlobService.h"

#include "backend/Helpers.h"
#include "backend/IOnlineServiceManager.h"
#include "backend/Request.h"
#include "backend/services/UserService.h"
#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Zephron::Services {

using RequestManager::Request;

namespace {

Core::JSONArray IdArray(const std::vector<int32_t>& ids) {
    Core::JSONArray array;
    for (int32_t id : ids) array.emplace_back(static_cast<int64_t>(id));
    return array;
}

}  // namespace

std::shared_ptr<BlobDescription> BlobDescription::CreateFromDataTree(const Core::JSONObject* dataTree) {
    if (dataTree == nullptr) return nullptr;
    auto blob = std::make_shared<BlobDescription>();
    if (Helpers::TryGetTypedValue(*dataTree, "path", blob->Path) &&
        Helpers::TryGetTypedValue(*dataTree, "id", blob->ID))
        return blob;
    return nullptr;
}

std::string BlobDescription::ToString() const { return Base::Format("[BlobDescription: Path={0}, ID={1}]", Path, ID); }

void BlobService::Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_userService = serviceManager.GetService<UserService>();
}

bool BlobService::IsAuthenticated() const {
    return m_userService != nullptr && m_userService->IsCurrentUserAuthenticated();
}

Base::Task<std::shared_ptr<BlobDescription>> BlobService::GetNewBlob(
    std::string type, std::shared_ptr<AWSServicesService::CognitoAuthDetails> awsAuth) {
    if (awsAuth == nullptr) throw Base::ArgumentNullException("GetNewBlob needs the cloud-identity credentials.");
    if (!IsAuthenticated()) co_return nullptr;
    const std::weak_ptr<bool> alive = AliveToken();
    auto request = std::make_shared<Request>(GetNewURL, Request::Options::RequireAuth);
    request->SetArgument("type", type);
    request->SetArgument("aws_identity", awsAuth->IdentityID);
    const ResponsePtr response = co_await PostAsync(std::move(request));
    if (alive.expired() || !IsUsableAnswer(response)) co_return nullptr;
    co_return BlobDescription::CreateFromDataTree(response->ResponseData());
}

Base::Task<std::shared_ptr<BlobService::BlobList>> BlobService::GetBlobs(std::string type) {
    if (!IsAuthenticated()) co_return nullptr;
    const std::weak_ptr<bool> alive = AliveToken();
    auto request = std::make_shared<Request>(GetURL, Request::Options::RequireAuth);
    if (!type.empty()) request->SetArgument("type", type);
    const ResponsePtr response = co_await PostAsync(std::move(request));
    if (alive.expired() || !IsUsableAnswer(response)) co_return nullptr;
    const Core::JSONObject* body = response->ResponseData();
    if (body == nullptr) throw Base::InvalidCastException("The blob list answer is not a JSON object.");
    const Core::JSONArray* blobs = nullptr;
    if (!Helpers::TryGetTypedValue(*body, "blobs", blobs)) co_return nullptr;
    auto list = std::make_shared<BlobList>();
    for (const Core::JSONValue& element : *blobs) {
        auto blob = BlobDescription::CreateFromDataTree(element.IsObject() ? &element.AsObject() : nullptr);
        if (blob) list->push_back(std::move(blob));
    }
    co_return list;
}

Base::Task<bool> BlobService::DeleteBlobs(std::string type, IdList specificIds, IdList excludedIds) {
    auto request = std::make_shared<Request>(DeleteURL, Request::Options::RequireAuth);
    request->SetArgument("type", type);
    if (specificIds) request->SetArgument("ids", IdArray(*specificIds));
    if (excludedIds) request->SetArgument("excluded_ids", IdArray(*excludedIds));
    const ResponsePtr response = co_await PostAsync(std::move(request));
    co_return response != nullptr && response->IsSuccessful();
}

}  // namespace Corvane::Zephron::Services
