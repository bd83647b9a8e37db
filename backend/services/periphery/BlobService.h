#pragma once
// The user's blobs: files of a named type the backend keeps track of by
// numeric id and storage path. Asks for a new blob slot, lists the user's
// blobs and deletes them. All calls need a session.
//
//   auto blobs = co_await blobService.GetBlobs("");   // every type
//   co_await blobService.DeleteBlobs("save", std::nullopt, std::vector<int32_t>{3});
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/OnlineService.h"
#include "backend/services/periphery/AWSServicesService.h"
#include "base/Task.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services {

class UserService;

class BlobDescription {
public:
    std::string Path;
    int32_t ID = 0;

    // Null for a null tree or without a string "path" and a number "id";
    // an id beyond 32 bits raises Base::OverflowException.
    static std::shared_ptr<BlobDescription> CreateFromDataTree(const Core::JSONObject* dataTree);
    std::string ToString() const;
};

class BlobService : public OnlineService {
public:
    static constexpr const char* GetNewURL = "/blob/get_new";
    static constexpr const char* GetURL = "/blob/get";
    static constexpr const char* DeleteURL = "/blob/delete";

    using BlobList = std::vector<std::shared_ptr<BlobDescription>>;
    using IdList = std::optional<std::vector<int32_t>>;

    // Keeps the request manager and the user service.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    // A new slot for a blob of `type`; `awsAuth` is required
    // (Base::ArgumentNullException). Null without an authenticated user.
    Base::Task<std::shared_ptr<BlobDescription>> GetNewBlob(
        std::string type, std::shared_ptr<AWSServicesService::CognitoAuthDetails> awsAuth);
    // The user's blobs of `type` ("" for every type); null without an
    // authenticated user, a usable answer or a "blobs" list.
    Base::Task<std::shared_ptr<BlobList>> GetBlobs(std::string type);
    // Deletes `specificIds`, or every blob of `type` but `excludedIds`; which
    // lists are sent is up to the caller. Whether the backend took it.
    Base::Task<bool> DeleteBlobs(std::string type, IdList specificIds, IdList excludedIds);

private:
    bool IsAuthenticated() const;

    UserService* m_userService = nullptr;
};

}  // namespace Corvane::Zephron::Services
