#pragma once
// Reads other users' public state texts and writes the current user's, at
// fixed paths. Every text read or written is cached by backend user id;
// callers receive the cached records themselves.
//
//   auto states = co_await service.FetchStates({12, 40});  // null when the call failed
//   if (auto mine = service.GetCurrentUserState()) Show(mine->State);
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/periphery/PublicUserText.h"
#include "backend/services/periphery/PublicUserTextService.h"

namespace Corvane::Zephron::Services {

class PublicUserStateService : public PublicUserTextService<PublicUserState> {
public:
    static constexpr const char* GetURL = "/public/user/state/get";
    static constexpr const char* UpdateURL = "/public/user/state/update";

    RecordPtr GetState(int64_t userID) const { return Cached(userID); }
    // Null without a user service, a current user or a cached record.
    RecordPtr GetCurrentUserState() const;
    // Needs an authenticated user; a success is cached at once.
    Base::Task<bool> SetCurrentUserState(std::string newUserState);
    // Null without a current user (nothing sent).
    Base::Task<std::shared_ptr<RecordList>> FetchCurrentUserState();
    // Null when the answer does not count.
    Base::Task<std::shared_ptr<RecordList>> FetchStates(std::vector<int64_t> userIDs);
    RecordPtr UpdateState(int64_t userID, std::string state) { return Update(userID, std::move(state)); }
};

}  // namespace Corvane::Zephron::Services
