#include "backend/services/periphery/PublicUserStateService.h"

namespace Corvane::Zephron::Services {

PublicUserStateService::RecordPtr PublicUserStateService::GetCurrentUserState() const {
    const std::optional<int64_t> id = CurrentUserID();
    return id ? Cached(*id) : nullptr;
}

Base::Task<bool> PublicUserStateService::SetCurrentUserState(std::string newUserState) {
    return WriteCurrent(UpdateURL, std::move(newUserState));
}

Base::Task<std::shared_ptr<PublicUserStateService::RecordList>> PublicUserStateService::FetchCurrentUserState() {
    const std::optional<int64_t> id = CurrentUserID();
    if (!id) co_return nullptr;
    std::vector<int64_t> ids(1, *id);
    co_return co_await FetchStates(std::move(ids));
}

Base::Task<std::shared_ptr<PublicUserStateService::RecordList>> PublicUserStateService::FetchStates(
    std::vector<int64_t> userIDs) {
    FetchOutcome outcome = co_await Fetch(GetURL, std::move(userIDs));
    if (!outcome.counted) co_return nullptr;
    co_return std::make_shared<RecordList>(std::move(outcome.records));
}

}  // namespace Corvane::Zephron::Services
