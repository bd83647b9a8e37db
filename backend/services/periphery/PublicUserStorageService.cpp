#include "backend/services/periphery/PublicUserStorageService.h"

namespace Corvane::Zephron::Services {

PublicUserStorageService::RecordPtr PublicUserStorageService::GetCurrentUserStorage() const {
    const std::optional<int64_t> id = CurrentUserID();
    return id ? Cached(*id) : nullptr;
}

Base::Task<bool> PublicUserStorageService::SetCurrentUserStorage(std::string newUserStorage) {
    return WriteCurrent(GetServiceURL("public/storage/update"), std::move(newUserStorage));
}

Base::Task<std::shared_ptr<UserStorageResult>> PublicUserStorageService::FetchCurrentUserStorage() {
    const std::optional<int64_t> id = CurrentUserID();
    if (!id) co_return nullptr;
    std::vector<int64_t> ids(1, *id);
    co_return co_await FetchStores(std::move(ids));
}

Base::Task<std::shared_ptr<UserStorageResult>> PublicUserStorageService::FetchStores(std::vector<int64_t> userIDs) {
    FetchOutcome outcome = co_await Fetch(GetServiceURL("public/storage/get"), std::move(userIDs));
    auto result = std::make_shared<UserStorageResult>();
    result->IsSuccessful = outcome.successful;
    result->ErrorCode = outcome.httpStatus;
    result->UserStores = std::move(outcome.records);
    co_return result;
}

}  // namespace Corvane::Zephron::Services
