#pragma once
// How the private user state is kept on the device between runs.
#include <memory>
#include <optional>
#include <string>

#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services {

// What a handler holds: the version key the data are based on (none when
// never learned), whether the server last confirmed them, and the data
// (null when nothing is stored).
struct StoredUserState {
    std::optional<std::string> Version;
    bool Synced = false;
    std::shared_ptr<Core::JSONObject> Data;
};

class IPrivateUserStateLocalDataHandler {
public:
    virtual ~IPrivateUserStateLocalDataHandler() = default;

    virtual StoredUserState LoadLocalData() = 0;
    // Keeps the version and the flag, and the data when not null (null:
    // the data did not change since the last save, keep the stored ones).
    // `data` is the service's live dictionary: take what is needed before
    // returning. Writes durably before returning.
    virtual void SaveLocalData(const std::optional<std::string>& version, bool writtenToServer,
                               const Core::JSONObject* data) = 0;
    // Looks over the server's data before they replace the local ones, and
    // may put an entry the device cannot use back to its local value
    // (`local` may lack it). By default every entry is taken as it is.
    virtual void CheckServerData(Core::JSONObject& server, const Core::JSONObject& local) {
        (void)server;
        (void)local;
    }
};

}  // namespace Corvane::Zephron::Services
