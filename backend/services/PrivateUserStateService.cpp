/*
 * Keeps one dictionary in step across memory, the device and the server by comparing three
 * revision counters. An edit raises the memory counter, a local save brings the disc counter level
 * with it, and an accepted answer raises the confirmed one. Synchronise sends the data through
 * PerformUpdate and OnWriteComplete while the counters differ, and otherwise reads through
 * OnReadComplete. A conflict leaves the server's version and data in members, from which Resolve
 * works. InitialiseLocalData has to run first, because it supplies the handler that every local
 * save uses.
 */
#include "backend/services/PrivateUserStateService.h"

#include "backend/Helpers.h"
#include "backend/Request.h"
#include "backend/ZephronLogID.h"
#include "backend/services/GenericPrivateUserStateLocalDataHandler.h"
#include "base/Exceptions.h"
#include "core/Log.h"

namespace Corvane::Zephron::Services {

using RequestManager::Request;

const char* ToString(SyncState state) {
    switch (state) {
        case SyncState::LocalOnly: return "LocalOnly";
        case SyncState::UpToDate: return "UpToDate";
        case SyncState::ConflictedLocal: return "ConflictedLocal";
        case SyncState::ConflictedServer: return "ConflictedServer";
    }
    // A value outside the cases above still gives a printable text.
    return "Unknown";
}

void PrivateUserStateService::Start(RequestManager::ARequestManager<Error>& requestManager,
                                    IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    // Data loaded by an earlier InitialiseLocalData are dropped here while the initialised flag
    // stays set, so the stored state has to be loaded after Start to be seen.
    m_currentSyncState = SyncState::LocalOnly;
    m_localData->Clear();
    m_localDataKey = std::string();
    m_serverUserStateKey = std::string();
    m_serverData.reset();
    ResetDataRevisions();
}

bool PrivateUserStateService::CheckInitialised() const {
    if (m_localDataInitialised) return true;
    // One text whichever operation was called.
    Core::Log::Error(LogID::ZEPHRON(), "Please call InitialiseLocalData() first before calling Synchronise()!");
    return false;
}

// Reports the members as they are at this moment, so callers set the sync state and the copies
// before calling it.
SynchroniseResult PrivateUserStateService::Result(bool success) const {
    return SynchroniseResult{success, m_currentSyncState, m_localData, m_serverData};
}

// After Start the counters are 0, 0, 0 and count as synced; after loading unconfirmed data they
// are 1, 1, 0 and do not.
bool PrivateUserStateService::AllDataRevisionsSynced() const {
    return m_dataRevisionInMemory == m_dataRevisionOnDisc && m_dataRevisionOnDisc == m_dataRevisionConfirmedServer;
}

// ---- Local data

void PrivateUserStateService::InitialiseLocalData(std::shared_ptr<IPrivateUserStateLocalDataHandler> localDataHandler) {
    if (!localDataHandler) localDataHandler = std::make_shared<GenericPrivateUserStateLocalDataHandler>();
    m_localDataHandler = std::move(localDataHandler);
    StoredUserState stored = m_localDataHandler->LoadLocalData();
    // With nothing stored, the dictionary, its version key and the counters keep the values they
    // had.
    if (stored.Data) {
        // The confirmed revision stays 0, so unsynced data are written by
        // the next Synchronise.
        m_dataRevisionInMemory = m_dataRevisionOnDisc = stored.Synced ? 0 : 1;
        m_localData = std::move(stored.Data);
        m_localDataKey = std::move(stored.Version);
    }
    m_localDataInitialised = true;
}

// With memory and disc at 4, the first edit makes memory 5 and further edits leave it there. Once
// a local save has brought disc to 5, the next edit makes 6, which is how an edit made while a
// write is out can be told from the data that were sent.
void PrivateUserStateService::MarkChanged() {
    // Many changes between two local saves count as one.
    if (m_dataRevisionInMemory == m_dataRevisionOnDisc) ++m_dataRevisionInMemory;
}

void PrivateUserStateService::SetUserStateData(const std::string& key, Core::JSONValue value) {
    if (!CheckInitialised()) return;
    m_localData->Set(key, std::move(value));
    MarkChanged();
}

std::optional<Core::JSONValue> PrivateUserStateService::GetUserStateData(std::string_view key) const {
    if (!CheckInitialised()) return std::nullopt;
    const Core::JSONValue* value = m_localData->Find(key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

// Removing a key that is absent still counts as a change, so the next unforced Synchronise sends
// the data.
void PrivateUserStateService::DeleteUserStateData(std::string_view key) {
    if (!CheckInitialised()) return;
    m_localData->Remove(key);
    MarkChanged();
}

void PrivateUserStateService::StoreLocalDataLocally() {
    if (!CheckInitialised()) return;
    // Has to be read before the disc counter is raised below, or the data would never look
    // changed.
    const bool changed = m_dataRevisionInMemory != m_dataRevisionOnDisc;
    // The version and the flag are written even without new data. An accepted write needs this: at
    // 4, 4, 4 only the new version key and a true flag go to the handler. At memory 5, disc 4 and
    // confirmed 4 the data go too, with a false flag.
    m_localDataHandler->SaveLocalData(m_localDataKey, m_dataRevisionInMemory == m_dataRevisionConfirmedServer,
                                      changed ? m_localData.get() : nullptr);
    m_dataRevisionOnDisc = m_dataRevisionInMemory;
}

void PrivateUserStateService::ForceLocalWriteWithConfirmedSync() {
    // One above the disc counter makes the save see a change, and equality with the confirmed
    // counter makes it store a true flag. From disc 2 all three end at 3, so the data are written
    // even if nothing was edited.
    m_dataRevisionInMemory = m_dataRevisionConfirmedServer = m_dataRevisionOnDisc + 1;
    StoreLocalDataLocally();
}

void PrivateUserStateService::ResetDataRevisions() {
    // Declares the three copies equal without saving or sending anything. An edit not yet saved is
    // then passed over by StoreLocalDataLocally until another edit raises the memory counter.
    m_dataRevisionInMemory = m_dataRevisionOnDisc = m_dataRevisionConfirmedServer = 0;
}

// ---- Synchronisation

const Core::JSONObject& PrivateUserStateService::AnswerBody(const ResponsePtr& response) {
    const Core::JSONObject* body = response->ResponseData();
    // Callers test IsUsableAnswer first, so a failed request gives an unsuccessful result, while a
    // usable answer without an object ends in this exception.
    if (body == nullptr) throw Base::InvalidOperationException("The user state answer holds no JSON object.");
    return *body;
}

Base::Task<std::optional<SynchroniseResult>> PrivateUserStateService::Synchronise(bool force) {
    if (!CheckInitialised()) co_return Result(false);
    // A read that fails leaves this state standing, since OnReadComplete returns before setting
    // another.
    m_currentSyncState = SyncState::LocalOnly;
    // Counters 1, 1, 0 lead to a write, 1, 1, 1 to a read. A forced call goes on to the read even
    // with unsent edits.
    if (!force && !AllDataRevisionsSynced()) co_return co_await PerformUpdate(UpdateURL, m_localDataKey);

    // A forced read keeps the local copy until the answer replaces it, so
    // a failed read loses nothing.
    const int32_t discRevision = m_dataRevisionOnDisc;
    auto request = std::make_shared<Request>(LoadURL, Request::Options::RequireAuth);
    request->SetArgument("state", "");
    // Taken before the wait. Once it has expired the members may no longer be touched, so the
    // coroutine ends without calling OnReadComplete.
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(request);
    if (alive.expired()) co_return std::nullopt;
    co_return OnReadComplete(response, discRevision, force);
}

// For a read sent at 2, 2, 2, an edit made while it was out puts memory at 3. The comparison then
// fails, and the edit is not overwritten by this rule.
bool PrivateUserStateService::GetRemoteDataChangedButShouldAutoAccept(int32_t discRevisionPriorToRead) const {
    // Nothing changed locally since the read was sent, and the local copy
    // is the one the server confirmed.
    return m_autoAcceptRemoteWhenDataSynced && m_serverUserStateKey != m_localDataKey &&
           discRevisionPriorToRead == m_dataRevisionInMemory && discRevisionPriorToRead == m_dataRevisionOnDisc &&
           discRevisionPriorToRead == m_dataRevisionConfirmedServer;
}

SynchroniseResult PrivateUserStateService::OnReadComplete(const ResponsePtr& response,
                                                          int32_t discRevisionPriorToRead, bool force) {
    if (!IsUsableAnswer(response)) return Result(false);
    const Core::JSONObject* state = nullptr;
    // An answer without a "state" object is a failure, whereas a "state" object lacking its
    // version or data is treated further down as no copy on the server.
    if (!Helpers::TryGetTypedValue(AnswerBody(response), "state", state)) return Result(false);

    std::string version;
    const Core::JSONObject* data = nullptr;
    if (Helpers::TryGetTypedValue(*state, "version", version) && Helpers::TryGetTypedValue(*state, "data", data)) {
        // Tested before the versions are compared, so a forced read replaces the local data even
        // when both sides have the same version. An empty local dictionary has no entries to lose
        // and gives way as well.
        if (force || IsLocalUserStateEmpty() || GetRemoteDataChangedButShouldAutoAccept(discRevisionPriorToRead))
            return AdoptServerCopy(version, *data);
        if (m_localDataKey == version) {
            m_currentSyncState = SyncState::UpToDate;
            return Result(true);
        }
        // Both parts are kept for Resolve: choosing the server's copy takes the version and the
        // data, choosing the client's sends only the version along with the local data.
        m_serverUserStateKey = version;
        m_serverData = std::make_shared<Core::JSONObject>(*data);
        m_currentSyncState = SyncState::ConflictedLocal;
        return Result(false);
    }
    // The server holds no copy: a forced read takes that too.
    if (force) {
        m_localData->Clear();
        m_localDataKey = std::string();
    }
    // With no copy on the server, an empty dictionary is already in agreement and a filled one is
    // a conflict. A forced read has just cleared it and therefore succeeds.
    const bool empty = IsLocalUserStateEmpty();
    m_currentSyncState = empty ? SyncState::UpToDate : SyncState::ConflictedLocal;
    return Result(empty);
}

SynchroniseResult PrivateUserStateService::AdoptServerCopy(const std::string& version, const Core::JSONObject& data) {
    // Memory 1 against disc 0 makes the save below write the data, whatever the counters were
    // before. With confirmed set to 1 the flag is stored as true, and all three end at 1.
    m_dataRevisionInMemory = 1;
    m_dataRevisionOnDisc = 0;
    // The handler may alter entries, so it works on a copy, and it runs while m_localData still
    // holds the old values it may put back.
    auto adopted = std::make_shared<Core::JSONObject>(data);
    // What the device cannot read of the server's copy does not replace its own.
    m_localDataHandler->CheckServerData(*adopted, *m_localData);
    m_localData = std::move(adopted);
    m_localDataKey = version;
    m_dataRevisionConfirmedServer = 1;
    StoreLocalDataLocally();
    m_currentSyncState = SyncState::UpToDate;
    return Result(true);
}

Base::Task<std::optional<SynchroniseResult>> PrivateUserStateService::PerformUpdate(const char* url,
                                                                                  std::optional<std::string> dataKey) {
    // The device holds what is sent.
    StoreLocalDataLocally();
    // The save above has made disc equal to memory, so this number names exactly the data being
    // sent. If 5 is sent and an edit makes memory 6 meanwhile, the answer confirms only 5.
    const int32_t discRevision = m_dataRevisionOnDisc;
    Core::JSONObject state;
    state.Set("version", dataKey ? Core::JSONValue(*dataKey) : Core::JSONValue());
    // The request carries its own copy, so edits made during the wait do not alter it.
    state.Set("data", Core::JSONValue(*m_localData));
    auto request = std::make_shared<Request>(url, Request::Options::RequireAuth);
    request->SetArgument("state", Core::JSONValue(std::move(state)));
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(request);
    if (alive.expired()) co_return std::nullopt;
    co_return OnWriteComplete(response, discRevision);
}

std::optional<SynchroniseResult> PrivateUserStateService::OnWriteComplete(const ResponsePtr& response,
                                                                          int32_t discRevisionPriorToWrite) {
    // A later answer confirmed as much or more.
    if (m_dataRevisionConfirmedServer >= discRevisionPriorToWrite) return std::nullopt;
    // The counters and the version key are left alone, so the data still count as unconfirmed and
    // can be sent again.
    if (!IsUsableAnswer(response)) {
        m_currentSyncState = SyncState::LocalOnly;
        return Result(false);
    }
    const Core::JSONObject& body = AnswerBody(response);
    const Core::JSONObject* accepted = nullptr;
    std::string version;
    if (Helpers::TryGetTypedValue(body, "state", accepted) && Helpers::TryGetTypedValue(*accepted, "version", version)) {
        // If 5 was sent and memory is now 6, confirmed becomes 5 and the save below stores the
        // newer data with a false flag; the next unforced Synchronise sends them. The local data
        // stay as they are, since only the version is taken from the answer.
        m_dataRevisionConfirmedServer = discRevisionPriorToWrite;
        m_localDataKey = version;
        // Data changed while the request was out are stored unconfirmed.
        StoreLocalDataLocally();
        m_currentSyncState = SyncState::UpToDate;
        return Result(true);
    }
    const Core::JSONObject* conflict = nullptr;
    if (!Helpers::TryGetTypedValue(body, "conflict", conflict))
        throw Base::InvalidOperationException("The user state answer holds neither an accepted state nor a conflict.");
    std::string serverVersion;
    // Either part may be missing from the conflict: no version is kept as none, and no data as
    // null. The confirmed counter does not move, so the local data remain unsent in the service's
    // eyes.
    m_serverUserStateKey = Helpers::TryGetTypedValue(*conflict, "version", serverVersion)
                               ? std::optional<std::string>(serverVersion)
                               : std::nullopt;
    const Core::JSONObject* serverData = nullptr;
    m_serverData = Helpers::TryGetTypedValue(*conflict, "data", serverData)
                       ? std::make_shared<Core::JSONObject>(*serverData)
                       : nullptr;
    m_currentSyncState = SyncState::ConflictedServer;
    return Result(false);
}

Base::Task<std::optional<SynchroniseResult>> PrivateUserStateService::Resolve(ResolveChoice resolveAction) {
    if (!CheckInitialised()) co_return Result(false);
    // The answer passes through OnWriteComplete like that of an update, so this attempt can itself
    // end in a conflict, with a newer server copy held.
    if (resolveAction != ResolveChoice::Server) co_return co_await PerformUpdate(ResolveURL, m_serverUserStateKey);

    // Null server data are taken as an empty dictionary. Otherwise the held object itself becomes
    // the local one, which is why m_serverData is released below: later edits would show through
    // it.
    m_localData = m_serverData ? m_serverData : std::make_shared<Core::JSONObject>();
    m_localDataKey = m_serverUserStateKey;
    // Raises both counters past disc so that the save writes the adopted data as confirmed: disc 4
    // gives 5, 5, 5.
    m_dataRevisionInMemory = m_dataRevisionConfirmedServer = m_dataRevisionOnDisc + 1;
    StoreLocalDataLocally();
    m_serverData.reset();
    m_currentSyncState = SyncState::UpToDate;
    m_serverUserStateKey = std::string();
    co_return Result(true);
}

}  // namespace Corvane::Zephron::Services
