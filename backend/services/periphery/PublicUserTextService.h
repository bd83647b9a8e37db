#pragma once
// What the public state and public storage services share: a cache of
// users' public texts keyed by backend user id, filled by the reads and by
// the current user's own writes. Records are never removed.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/OnlineService.h"
#include "base/Task.h"

namespace Corvane::Zephron::Services {

class UserService;

template <typename Record>
class PublicUserTextService : public OnlineService {
public:
    using RecordPtr = std::shared_ptr<Record>;
    using RecordList = std::vector<RecordPtr>;

    // Keeps the request manager and the user service.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

protected:
    struct FetchOutcome {
        bool counted = false;  // successful, application/json
        bool successful = false;
        int32_t httpStatus = 0;
        RecordList records;
    };

    RecordPtr Cached(int64_t userID) const;
    // The current backend user's id, or none without a user.
    std::optional<int64_t> CurrentUserID() const;
    RecordPtr Update(int64_t userID, std::string text);
    // Reads the texts of `userIDs` into the cache. A body that is not an
    // object, or an id beyond 64 bits, fails the call.
    Base::Task<FetchOutcome> Fetch(std::string url, std::vector<int64_t> userIDs);
    // Writes the current user's text; a success is cached at once.
    Base::Task<bool> WriteCurrent(std::string url, std::string text);

private:
    std::map<int64_t, RecordPtr> m_states;
    UserService* m_userService = nullptr;
};

}  // namespace Corvane::Zephron::Services
