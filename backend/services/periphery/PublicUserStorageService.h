#pragma once
// The public storage texts: the same cache and calls as the public state
// service under the service's own prefix, with the fetch's status reported
// in a UserStorageResult.
//
//   auto result = co_await service.FetchStores({12});
//   if (!result->IsSuccessful) Log(result->ErrorCode);  // the HTTP status
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/periphery/PublicUserText.h"
#include "backend/services/periphery/PublicUserTextService.h"
#include "backend/services/periphery/UserStorageResult.h"

namespace Corvane::Zephron::Services {

class PublicUserStorageService : public PublicUserTextService<PublicUserStorage> {
public:
    std::optional<std::string> ServiceURLName() const override { return "public_user_storage"; }
    std::optional<std::string> ServiceVersionString() const override { return "v1"; }

    RecordPtr GetState(int64_t userID) const { return Cached(userID); }
    RecordPtr GetCurrentUserStorage() const;
    Base::Task<bool> SetCurrentUserStorage(std::string newUserStorage);
    // Null without a current user (nothing sent).
    Base::Task<std::shared_ptr<UserStorageResult>> FetchCurrentUserStorage();
    // Always a result; its list is empty when the answer does not count.
    Base::Task<std::shared_ptr<UserStorageResult>> FetchStores(std::vector<int64_t> userIDs);
    RecordPtr UpdateStorage(int64_t userID, std::string state) { return Update(userID, std::move(state)); }
};

}  // namespace Corvane::Zephron::Services
