#pragma once
// The vocabulary of a private user state synchronisation: where the local
// copy stands against the server's, how a conflict is settled, and what a
// synchronisation call answers.
#include <cstdint>
#include <memory>

#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services {

enum class SyncState : int32_t {
    // Not confirmed to match the server: the initial state, while a
    // synchronisation is out, after a failed one.
    LocalOnly = 0,
    UpToDate = 1,
    // A load found a server copy that differs from the local one and was
    // not adopted.
    ConflictedLocal = 2,
    // The server refused a write because its copy moved on.
    ConflictedServer = 3,
};

enum class ResolveChoice : int32_t {
    Client = 0,  // keep the local copy and write it over the server's
    Server = 1,  // take the server's copy
};

// What Synchronise and Resolve answer. The dictionaries are the service's
// own, not copies; ServerData is null when no server copy is held.
struct SynchroniseResult {
    bool Success = false;
    Services::SyncState SyncState = Services::SyncState::LocalOnly;
    std::shared_ptr<Core::JSONObject> LocalData;
    std::shared_ptr<Core::JSONObject> ServerData;
};

const char* ToString(SyncState state);

}  // namespace Corvane::Zephron::Services
