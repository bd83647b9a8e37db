#pragma once
// The player's private state on the backend: a version key the server
// issues and a dictionary of values. The service holds the local copy in
// memory, keeps it on the device through a local-data handler and
// synchronises it with the server through three calls (load, update and
// resolve). A conflict is reported with both copies; the caller decides.
//
// Three revision counters tell which copy is behind: the data in memory,
// the copy last handed to the handler (on disc) and the copy the server
// last accepted. Only their equality matters.
//
//   service.InitialiseLocalData(handler);           // before any data call
//   service.SetUserStateData("gameplaySave", text);
//   auto result = co_await service.Synchronise(false);
//
// Main thread only; overlapping calls are not serialised, and a write
// answer that a later one has overtaken is dropped (no result).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/OnlineService.h"
#include "backend/services/IPrivateUserStateLocalDataHandler.h"
#include "backend/services/SynchroniseResult.h"
#include "base/Task.h"

namespace Corvane::Zephron::Services {

class PrivateUserStateService : public OnlineService {
public:
    static constexpr const char* LoadURL = "/user/state/load";
    static constexpr const char* UpdateURL = "/user/state/update";
    static constexpr const char* ResolveURL = "/user/state/resolve";

    struct Revisions {
        int32_t InMemory = 0;
        int32_t OnDisc = 0;
        int32_t ConfirmedServer = 0;
        friend bool operator==(const Revisions&, const Revisions&) = default;
    };

    // Resets the state (not the handler or the initialised flag).
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    // Loads the stored state through the handler (the generic one when
    // null) and keeps the handler.
    void InitialiseLocalData(std::shared_ptr<IPrivateUserStateLocalDataHandler> localDataHandler);
    // Whether InitialiseLocalData has run: before it, data calls are refused.
    bool IsLocalDataInitialised() const { return m_localDataInitialised; }

    // Writes local changes, or reads the server's copy. With `force` the
    // server's copy replaces the local one once the read has succeeded; a
    // failed read leaves the local copy as it was. None when the service
    // went away while the call was out.
    Base::Task<std::optional<SynchroniseResult>> Synchronise(bool force);
    // Server: takes the held server copy, nothing is sent. Client: writes
    // the local copy over the server's with the conflict's version key.
    // None for a write answer a later one has overtaken.
    Base::Task<std::optional<SynchroniseResult>> Resolve(ResolveChoice resolveAction);

    void SetUserStateData(const std::string& key, Core::JSONValue value);
    // A copy of the stored value; none when absent.
    std::optional<Core::JSONValue> GetUserStateData(std::string_view key) const;
    void DeleteUserStateData(std::string_view key);
    // Hands the state to the handler: the data only when they changed
    // since the last local save.
    void StoreLocalDataLocally();
    // Marks the local data as accepted by the server and stores them.
    void ForceLocalWriteWithConfirmedSync();
    void ResetDataRevisions();

    SyncState CurrentSyncState() const { return m_currentSyncState; }
    void SetCurrentSyncState(SyncState state) { m_currentSyncState = state; }
    const std::shared_ptr<Core::JSONObject>& LocalData() const { return m_localData; }
    // The version key the local data are based on; none when the handler
    // stored data without one.
    const std::optional<std::string>& LocalDataKey() const { return m_localDataKey; }
    const std::shared_ptr<Core::JSONObject>& ServerData() const { return m_serverData; }
    Revisions DataRevisions() const { return {m_dataRevisionInMemory, m_dataRevisionOnDisc, m_dataRevisionConfirmedServer}; }
    bool AllDataRevisionsSynced() const;
    bool IsLocalUserStateEmpty() const { return !m_localData || m_localData->Empty(); }

private:
    // Logs and answers false before InitialiseLocalData.
    bool CheckInitialised() const;
    SynchroniseResult Result(bool success) const;
    static const Core::JSONObject& AnswerBody(const ResponsePtr& response);

    Base::Task<std::optional<SynchroniseResult>> PerformUpdate(const char* url, std::optional<std::string> dataKey);
    std::optional<SynchroniseResult> OnWriteComplete(const ResponsePtr& response, int32_t discRevisionPriorToWrite);
    SynchroniseResult OnReadComplete(const ResponsePtr& response, int32_t discRevisionPriorToRead, bool force);
    bool GetRemoteDataChangedButShouldAutoAccept(int32_t discRevisionPriorToRead) const;
    SynchroniseResult AdoptServerCopy(const std::string& version, const Core::JSONObject& data);
    void MarkChanged();

    // The server's version key learned from the last conflict.
    std::optional<std::string> m_serverUserStateKey = std::string();
    int32_t m_dataRevisionInMemory = 0;
    int32_t m_dataRevisionOnDisc = 0;
    int32_t m_dataRevisionConfirmedServer = 0;
    bool m_autoAcceptRemoteWhenDataSynced = true;
    bool m_localDataInitialised = false;
    std::shared_ptr<IPrivateUserStateLocalDataHandler> m_localDataHandler;

    SyncState m_currentSyncState = SyncState::LocalOnly;
    std::shared_ptr<Core::JSONObject> m_localData = std::make_shared<Core::JSONObject>();
    std::optional<std::string> m_localDataKey = std::string();
    std::shared_ptr<Core::JSONObject> m_serverData;
};

}  // namespace Corvane::Zephron::Services
