// The private user state service against a fake backend that answers from
// the state it holds, with the local copy in a real save file.
#include "backend/services/PrivateUserStateService.h"

#include <gtest/gtest.h>

#include "backend/services/ServicesTestSupport.h"
#include "backend/services/UserStateTestSupport.h"

using namespace Corvane::Zephron::Services;
using Corvane::Core::JSONObject;
using Corvane::Core::JSONValue;
using Vitrel::Tests::FakeBackendAnswer;
using Vitrel::Tests::HandedState;
using Revisions = PrivateUserStateService::Revisions;

namespace {

// Every data operation logs this same text when it comes too early, not just Synchronise, although
// the message names only that one.
constexpr const char* NotInitialised = "Please call InitialiseLocalData() first before calling Synchronise()!";

// A null pointer becomes "null" and an object without entries "{}", so comparisons can tell
// missing data from empty data.
std::string Text(const std::shared_ptr<JSONObject>& data) {
    return data ? Corvane::Core::JSON::Serialise(JSONValue(*data)) : "null";
}

// Three copies of the state are compared here: the one in the service's memory, the one in the
// save file and the one StateServer holds. A test sets up the file and the server first, then
// calls InitialiseLocalData, which reads the file, and then Synchronise, which decides between
// reading and writing. The handler records what the service hands over for saving.
class PrivateUserStateTest : public Vitrel::Tests::ServicesTest {
protected:
    Vitrel::Tests::TemporarySave save{"userstate"};
    Vitrel::Tests::StateServer server;
    std::shared_ptr<PrivateUserStateService> state = std::make_shared<PrivateUserStateService>();
    std::shared_ptr<Vitrel::Tests::RecordingHandler> handler = std::make_shared<Vitrel::Tests::RecordingHandler>();

    void SetUp() override {
        // The base SetUp has to come first, because Start below already dereferences requests. The
        // service is started but not initialised: each test does that itself once the file holds
        // what it needs.
        ServicesTest::SetUp();
        manager.services.push_back(state);
        state->Start(*requests, manager);
        server.Install(backend);
        SignIn("S-1");
    }

    // What an earlier run left in the save file.
    void StoreOnDevice(const std::string& version, bool synced, const std::string& data) {
        // Written under the keys the local data handler reads, then saved and reopened, so that
        // InitialiseLocalData finds the values in the file itself.
        save.Save().SetString(GenericPrivateUserStateLocalDataHandler::StorageCurrentDataVersionKey, version);
        save.Save().SetBool(GenericPrivateUserStateLocalDataHandler::StorageCurrentSyncKey, synced);
        save.Save().SetString(GenericPrivateUserStateLocalDataHandler::StorageCurrentDataKey, data);
        save.Save().Save();
        save.Reopen();
    }
    // What the file holds, read back as the next start would.
    StoredUserState OnDevice() {
        // Reopening first drops whatever was only held in memory, so a value that never reached
        // the file is not mistaken for a stored one.
        save.Reopen();
        return GenericPrivateUserStateLocalDataHandler().LoadLocalData();
    }

    // Returns once the requests have arrived, without waiting for their answers. Tests use it to
    // change data while a call is still out.
    bool ServerSees(const std::string& path, size_t count) {
        return Vitrel::Tests::DriveUntil(transport, [&] { return RequestsTo(path).size() >= count; });
    }
};

TEST_F(PrivateUserStateTest, RevisionsFollowTheStoredFlagAndLocalChanges) {
    struct Case {
        bool stored;
        bool synced;
        // The order is InMemory, OnDisc, ConfirmedServer. A stored copy that was never confirmed
        // loads as {1, 1, 0}: memory and disc agree, and the server is one behind.
        Revisions loaded;
    } cases[] = {
        {true, true, {0, 0, 0}},
        {true, false, {1, 1, 0}},
        {false, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", synced " << c.synced);
        // Clears the copy left by the row before; otherwise the row with nothing stored would load
        // it.
        save.Save().EraseAll(true);
        if (c.stored) StoreOnDevice("v1", c.synced, R"({"a":"1"})");
        auto service = std::make_shared<PrivateUserStateService>();
        auto recorder = std::make_shared<Vitrel::Tests::RecordingHandler>();
        service->InitialiseLocalData(recorder);
        EXPECT_EQ(service->DataRevisions(), c.loaded);
        EXPECT_EQ(service->LocalDataKey(), c.stored ? std::optional<std::string>("v1") : std::string());
        EXPECT_EQ(Text(service->LocalData()), c.stored ? R"({"a":"1"})" : "{}");

        // Three stores before a local save raise the memory revision once.
        for (const char* value : {"x", "y", "z"}) service->SetUserStateData("b", value);
        // From {1, 1, 0} the first change gives {2, 1, 0}. The next two leave it there, because
        // memory is already ahead of the disc, and the local save then brings it to {2, 2, 0}.
        const Revisions changed{c.loaded.InMemory + 1, c.loaded.OnDisc, c.loaded.ConfirmedServer};
        EXPECT_EQ(service->DataRevisions(), changed);
        EXPECT_EQ(service->GetUserStateData("b"), JSONValue("z"));

        service->StoreLocalDataLocally();
        // The second save finds disc and memory at the same revision. The handler is still called
        // with key and flag, but gets no data, which is the nullopt entry below.
        service->StoreLocalDataLocally();
        const std::optional<std::string> key = c.stored ? std::optional<std::string>("v1") : std::string();
        const std::string data = c.stored ? R"({"a":"1","b":"z"})" : R"({"b":"z"})";
        EXPECT_EQ(recorder->saves, (std::vector<HandedState>{{key, false, data}, {key, false, std::nullopt}}));
        EXPECT_EQ(service->DataRevisions(), (Revisions{changed.InMemory, changed.InMemory, changed.ConfirmedServer}));
    }
}

TEST_F(PrivateUserStateTest, FirstStartAdoptsTheServersCopy) {
    server.Hold("v7", {{"gameplaySave", "{\"w\":3}"}});
    state->InitialiseLocalData(handler);
    const auto result = Await(state->Synchronise(false));

    const auto loads = RequestsTo("/user/state/load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].msg["state"], "");
    EXPECT_EQ(loads[0].msg["session_id"], "S-1");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Success);
    EXPECT_EQ(result->SyncState, SyncState::UpToDate);
    // A comparison of pointers: the result refers to the service's own data object, not to a copy
    // of it.
    EXPECT_EQ(result->LocalData, state->LocalData());
    EXPECT_EQ(state->LocalDataKey(), "v7");
    // Taking over the server's copy counts as one change that is saved and confirmed in the same
    // step, so all three revisions move to 1 together.
    EXPECT_EQ(state->DataRevisions(), (Revisions{1, 1, 1}));
    const std::string adopted = R"({"gameplaySave":"{\"w\":3}"})";
    EXPECT_EQ(handler->saves, (std::vector<HandedState>{{"v7", true, adopted}}));
    const StoredUserState device = OnDevice();
    EXPECT_EQ(device.Version, "v7");
    EXPECT_TRUE(device.Synced);
    EXPECT_EQ(Text(device.Data), adopted);
}

TEST_F(PrivateUserStateTest, AnAnswerWithoutStateLeavesTheServiceLocalOnly) {
    state->InitialiseLocalData(handler);  // nothing stored, nothing held by the server
    const auto result = Await(state->Synchronise(false));
    ASSERT_TRUE(result);
    // An answer without a state is not an error: the task completes, but without success. The
    // handler must not be called, so no empty state gets written to the file.
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->SyncState, SyncState::LocalOnly);
    EXPECT_EQ(state->CurrentSyncState(), SyncState::LocalOnly);
    EXPECT_TRUE(handler->saves.empty());
}

TEST_F(PrivateUserStateTest, AnUnsyncedStoredCopyIsWrittenFirst) {
    StoreOnDevice("v1", false, R"({"a":"1"})");
    server.Hold("v1", {{"a", "0"}});
    state->InitialiseLocalData(handler);
    const auto result = Await(state->Synchronise(false));

    // The stored flag decides the direction. With false there is something the server has not
    // confirmed, so Synchronise(false) writes and does not read first.
    EXPECT_TRUE(RequestsTo("/user/state/load").empty());
    const auto updates = RequestsTo("/user/state/update");
    ASSERT_EQ(updates.size(), 1u);
    // The version sent is the one the local copy is based on. It equals the v1 held by the server,
    // so the write is accepted; an older one would lead to a conflict.
    EXPECT_EQ(updates[0].msg["state"], (nlohmann::json{{"version", "v1"}, {"data", {{"a", "1"}}}}));
    ASSERT_TRUE(result && result->Success);
    EXPECT_EQ(result->SyncState, SyncState::UpToDate);
    EXPECT_EQ(state->LocalDataKey(), server.Version());
    // Stored as sent before the write, then the new version with the flag.
    EXPECT_EQ(handler->saves,
              (std::vector<HandedState>{{"v1", false, std::nullopt}, {*server.Version(), true, std::nullopt}}));
    EXPECT_TRUE(state->AllDataRevisionsSynced());
    const StoredUserState device = OnDevice();
    EXPECT_EQ(device.Version, server.Version());
    EXPECT_TRUE(device.Synced);
    // Neither save handed over any data, yet the file still has it: a save without data changes
    // the version and flag and keeps the stored text.
    EXPECT_EQ(Text(device.Data), R"({"a":"1"})");
}

TEST_F(PrivateUserStateTest, AValueStoredWhileAWriteIsOutIsWrittenByTheNextSynchronise) {
    StoreOnDevice("v1", false, R"({"a":"1"})");
    server.Hold("v1", {});
    // The first write's answer waits until the test has changed the data.
    bool first = true;
    backend.Handle("/user/state/update", [&](const Vitrel::Tests::FakeBackendRequest& request) {
        FakeBackendAnswer answer{200, nlohmann::json{{"state", {{"version", "v2"}}}}.dump()};
        // std::exchange yields true once and false from then on, so only the first answer, v2, is
        // held back. Later ones carry v3 and go out at once.
        answer.slow = std::exchange(first, false);
        if (!answer.slow) answer.body = nlohmann::json{{"state", {{"version", "v3"}}}}.dump();
        (void)request;
        return answer;
    });
    state->InitialiseLocalData(handler);
    auto writing = state->Synchronise(false);
    // The change below must come after the first write has left, or it would be sent along with it
    // and nothing would remain for the second.
    ASSERT_TRUE(ServerSees("/user/state/update", 1));
    state->SetUserStateData("b", "2");
    EXPECT_EQ(state->CurrentSyncState(), SyncState::LocalOnly);  // what makes the data keeper store locally
    state->StoreLocalDataLocally();
    backend.ReleaseSlowAnswers();
    const auto result = Await(writing);

    ASSERT_TRUE(result && result->Success);
    EXPECT_EQ(state->LocalDataKey(), "v2");
    // The three saves are the one before the write, the local store during it and the one for its
    // answer.
    ASSERT_EQ(handler->saves.size(), 3u);
    // The change was stored meanwhile, so only the version moves; the flag stays false.
    EXPECT_EQ(handler->saves.back(), (HandedState{"v2", false, std::nullopt}));
    // The answer confirms the revision that was sent and not the one now in memory. Were the flag
    // set here, "b" would never reach the server.
    EXPECT_FALSE(state->AllDataRevisionsSynced());
    EXPECT_FALSE(OnDevice().Synced);

    const auto again = Await(state->Synchronise(false));
    ASSERT_TRUE(again && again->Success);
    const auto updates = RequestsTo("/user/state/update");
    ASSERT_EQ(updates.size(), 2u);
    // The second write builds on the v2 just confirmed and carries the whole data, not only the
    // changed entry.
    EXPECT_EQ(updates[1].msg["state"], (nlohmann::json{{"version", "v2"}, {"data", {{"a", "1"}, {"b", "2"}}}}));
    EXPECT_EQ(handler->saves.back(), (HandedState{"v3", true, std::nullopt}));
    EXPECT_TRUE(state->AllDataRevisionsSynced());
}

TEST_F(PrivateUserStateTest, AnAnswerOvertakenByALaterOneGivesNoResult) {
    StoreOnDevice("v1", false, R"({"a":"1"})");
    int answered = 0;
    backend.Handle("/user/state/update", [&](const Vitrel::Tests::FakeBackendRequest&) {
        ++answered;
        FakeBackendAnswer answer{200, nlohmann::json{{"state", {{"version", "v" + std::to_string(answered + 1)}}}}.dump()};
        // Only the first answer, v2, is held back. The second Synchronise gets v3 straight away
        // and so overtakes it.
        answer.slow = answered == 1;
        return answer;
    });
    state->InitialiseLocalData(handler);
    auto earlier = state->Synchronise(false);
    ASSERT_TRUE(ServerSees("/user/state/update", 1));
    state->SetUserStateData("b", "2");
    const auto later = Await(state->Synchronise(false));
    ASSERT_TRUE(later && later->Success);
    EXPECT_EQ(state->LocalDataKey(), "v3");

    backend.ReleaseSlowAnswers();
    // The late v2 must not move the key back from v3. Its task ends without a value, which is
    // different from a result whose Success is false: that one would describe the current state.
    EXPECT_EQ(Await(earlier), std::nullopt);
    EXPECT_EQ(state->LocalDataKey(), "v3");
    EXPECT_EQ(state->CurrentSyncState(), SyncState::UpToDate);
}

TEST_F(PrivateUserStateTest, ARefusedWriteIsAConflictThatEitherChoiceSettles) {
    struct Case {
        ResolveChoice choice;
        size_t resolvesSent;
        std::string localAfter;
    } cases[] = {
        {ResolveChoice::Client, 1, R"({"a":"local"})"},
        {ResolveChoice::Server, 0, R"({"a":"server"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice == ResolveChoice::Client ? "Client" : "Server");
        // The recorded requests add up over both rows, so the number expected later is counted
        // from here.
        const size_t resolvesBefore = RequestsTo("/user/state/resolve").size();
        StoreOnDevice("v1", false, R"({"a":"local"})");
        // The device copy is based on v1 while the server has moved on to v5, so the write is
        // refused and the refusal brings the server's copy with it.
        server.Hold("v5", {{"a", "server"}});
        auto service = std::make_shared<PrivateUserStateService>();
        auto recorder = std::make_shared<Vitrel::Tests::RecordingHandler>();
        service->Start(*requests, manager);
        service->InitialiseLocalData(recorder);

        const auto refused = Await(service->Synchronise(false));
        ASSERT_TRUE(refused);
        EXPECT_FALSE(refused->Success);
        EXPECT_EQ(refused->SyncState, SyncState::ConflictedServer);
        EXPECT_EQ(Text(refused->ServerData), R"({"a":"server"})");
        EXPECT_EQ(Text(refused->LocalData), R"({"a":"local"})");

        // Client sends the local data again, now under the server's v5, so that it is accepted.
        // Server needs no request, because the copy to adopt already came with the refusal.
        const auto resolved = Await(service->Resolve(c.choice));
        ASSERT_TRUE(resolved && resolved->Success);
        EXPECT_EQ(resolved->SyncState, SyncState::UpToDate);
        // An accepted write leaves the conflict's copy where it was.
        EXPECT_EQ(Text(resolved->ServerData), c.choice == ResolveChoice::Server ? "null" : R"({"a":"server"})");
        EXPECT_EQ(Text(service->LocalData()), c.localAfter);
        const auto resolves = RequestsTo("/user/state/resolve");
        ASSERT_EQ(resolves.size(), resolvesBefore + c.resolvesSent);
        if (c.resolvesSent) {
            EXPECT_EQ(resolves.back().msg["state"], (nlohmann::json{{"version", "v5"}, {"data", {{"a", "local"}}}}));
        }
        EXPECT_EQ(service->LocalDataKey(), server.Version());
        // Whichever side wins, the server, the service's memory and the file must end with the
        // same data.
        EXPECT_EQ(server.Data(), nlohmann::json::parse(c.localAfter));
        EXPECT_EQ(recorder->saves.back().version, server.Version());
        EXPECT_TRUE(recorder->saves.back().writtenToServer);
        EXPECT_TRUE(OnDevice().Synced);
        EXPECT_EQ(Text(OnDevice().Data), c.localAfter);
    }
}

TEST_F(PrivateUserStateTest, AStoredSyncedCopyTakesADifferentServerCopyUnlessItChangedMeanwhile) {
    // The flag is true, so nothing waits to be written and Synchronise reads. The server's v2 then
    // replaces the unchanged v1 without a conflict.
    StoreOnDevice("v1", true, R"({"a":"old"})");
    server.Hold("v2", {{"a", "new"}});
    state->InitialiseLocalData(handler);
    const auto accepted = Await(state->Synchronise(false));
    ASSERT_TRUE(accepted && accepted->Success);
    EXPECT_EQ(Text(state->LocalData()), R"({"a":"new"})");
    EXPECT_EQ(state->LocalDataKey(), "v2");

    // A change while the read is out: the differing copy is a local conflict.
    server.Hold("v3", {{"a", "newer"}});
    auto reading = state->Synchronise(false);
    // The count is 2 because the first Synchronise has already sent one load. The change below has
    // to fall between this request and its answer.
    ASSERT_TRUE(ServerSees("/user/state/load", 2));
    state->SetUserStateData("b", "mine");
    const auto conflicted = Await(reading);
    ASSERT_TRUE(conflicted);
    EXPECT_FALSE(conflicted->Success);
    EXPECT_EQ(conflicted->SyncState, SyncState::ConflictedLocal);
    EXPECT_EQ(Text(conflicted->ServerData), R"({"a":"newer"})");
    // In a conflict nothing is merged or dropped: memory keeps "new" with the added "b" under v2,
    // and the newer copy is found only in ServerData until the conflict is resolved.
    EXPECT_EQ(Text(state->LocalData()), R"({"a":"new","b":"mine"})");
    EXPECT_EQ(state->LocalDataKey(), "v2");
}

TEST_F(PrivateUserStateTest, AForcedReadKeepsTheLocalCopyUntilItSucceeds) {
    StoreOnDevice("v1", true, R"({"a":"local"})");
    backend.Handle("/user/state/load", [](const Vitrel::Tests::FakeBackendRequest&) {
        return FakeBackendAnswer{500, "{}"};
    });
    state->InitialiseLocalData(handler);
    // A forced read that fails must leave data and version untouched, so the local copy may be
    // given up only once the answer is there.
    const auto failed = Await(state->Synchronise(true));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->Success);
    EXPECT_EQ(failed->SyncState, SyncState::LocalOnly);
    EXPECT_EQ(Text(state->LocalData()), R"({"a":"local"})");
    EXPECT_EQ(state->LocalDataKey(), "v1");
    // The next local save has nothing new to write.
    state->StoreLocalDataLocally();
    EXPECT_EQ(handler->saves, (std::vector<HandedState>{{"v1", true, std::nullopt}}));
    EXPECT_EQ(Text(OnDevice().Data), R"({"a":"local"})");

    // Once the read succeeds the server's copy replaces even a local change.
    server.Install(backend);
    server.Hold("v9", {{"a", "server"}});
    state->SetUserStateData("a", "changed");
    // The changed "a" would make Synchronise(false) write. With true the service reads all the
    // same, so no update is sent and the local change is lost for good.
    const auto forced = Await(state->Synchronise(true));
    ASSERT_TRUE(forced && forced->Success);
    EXPECT_TRUE(RequestsTo("/user/state/update").empty());
    EXPECT_EQ(Text(state->LocalData()), R"({"a":"server"})");
    EXPECT_EQ(state->LocalDataKey(), "v9");
    EXPECT_EQ(Text(OnDevice().Data), R"({"a":"server"})");
}

TEST_F(PrivateUserStateTest, WriteAnswersOfTheWrongShapeFailTheCallAndFailedOnesKeepTheWriteForLater) {
    // The rows divide bad answers into two groups. An error status or a page that is not JSON
    // completes the call without success, while a JSON answer without a usable state, such as a
    // version given as the number 7, or an empty body fails the task.
    struct Case {
        const char* what;
        FakeBackendAnswer answer;
        bool fails;  // the task fails with an error
    } cases[] = {
        {"server error", {500, R"({"error":{"code":1,"message":"down"}})"}, false},
        {"not json", {200, "<html>portal</html>", "text/html"}, false},
        {"neither state nor conflict", {200, R"({"state":{"version":7}})"}, true},
        {"empty body", {200, ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreOnDevice("v1", false, R"({"a":"1"})");
        backend.Handle("/user/state/update", [answer = c.answer](const Vitrel::Tests::FakeBackendRequest&) {
            return answer;
        });
        auto service = std::make_shared<PrivateUserStateService>();
        service->Start(*requests, manager);
        service->InitialiseLocalData(nullptr);
        auto task = service->Synchronise(false);
        const std::string failure = FailureOf(task);
        EXPECT_EQ(!failure.empty(), c.fails) << failure;
        if (!c.fails) {
            ASSERT_TRUE(task.Result());
            EXPECT_FALSE(task.Result()->Success);
            EXPECT_EQ(task.Result()->SyncState, SyncState::LocalOnly);
        }
        EXPECT_EQ(service->LocalDataKey(), "v1");
        // In both groups the local copy stays unconfirmed, in memory and in the file, so the write
        // is not lost.
        EXPECT_FALSE(service->AllDataRevisionsSynced());  // the next Synchronise writes again
        EXPECT_FALSE(OnDevice().Synced);
    }
}

TEST_F(PrivateUserStateTest, DataOperationsBeforeInitialisingLogAndDoNothing) {
    using Operation = std::function<void(PrivateUserStateService&)>;
    const std::pair<const char*, Operation> operations[] = {
        {"Synchronise",
         [](PrivateUserStateService& s) {
             // This service was neither started nor initialised. The call must complete at once,
             // without any frame being driven, which is why its result can be read directly.
             auto task = s.Synchronise(false);
             ASSERT_TRUE(task.IsCompleted());
             ASSERT_TRUE(task.Result());
             EXPECT_FALSE(task.Result()->Success);
         }},
        {"Resolve", [](PrivateUserStateService& s) { EXPECT_FALSE(s.Resolve(ResolveChoice::Server).Result()->Success); }},
        {"SetUserStateData", [](PrivateUserStateService& s) { s.SetUserStateData("a", "1"); }},
        {"GetUserStateData", [](PrivateUserStateService& s) { EXPECT_EQ(s.GetUserStateData("a"), std::nullopt); }},
        {"DeleteUserStateData", [](PrivateUserStateService& s) { s.DeleteUserStateData("a"); }},
        {"StoreLocalDataLocally", [](PrivateUserStateService& s) { s.StoreLocalDataLocally(); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        PrivateUserStateService service;
        const size_t before = log.Lines().size();
        operation(service);
        ASSERT_EQ(log.Lines().size(), before + 1);
        EXPECT_NE(log.Lines().back().find(NotInitialised), std::string::npos) << log.Lines().back();
        // LocalData is an empty object and not null before initialising, so it can be read without
        // a check.
        EXPECT_TRUE(service.LocalData()->Empty());
        EXPECT_EQ(service.DataRevisions(), (Revisions{0, 0, 0}));
    }
    EXPECT_TRUE(backend.Requests().empty());
    // The missing key shows that StoreLocalDataLocally really wrote nothing; an empty state on
    // file would count as a stored one at the next start.
    EXPECT_FALSE(save.Save().ContainsKey(GenericPrivateUserStateLocalDataHandler::StorageCurrentDataVersionKey));
}

TEST_F(PrivateUserStateTest, TheGenericHandlerKeepsTheStateInChunkZero) {
    // Without a handler of its own the service falls back to the generic one, which is why the
    // values turn up in the save file below.
    state->InitialiseLocalData(nullptr);
    state->SetUserStateData("gameplaySave", "{\"w\":1}");
    state->SetUserStateData("n", 5);
    state->StoreLocalDataLocally();
    save.Reopen();
    // The keys are spelled out here and not taken from the handler's constants, so renaming one
    // fails this test. Saves already on a device can only be found under the old names.
    EXPECT_EQ(save.Save().GetString("zeph:us:ver", std::nullopt, 0), "");
    // The default passed is true, so a flag that was never written would not pass for the stored
    // false.
    EXPECT_EQ(save.Save().GetBool("zeph:us:synced", true, 0), false);
    EXPECT_EQ(save.Save().GetString("zeph:us:curr", std::nullopt, 0), R"({"gameplaySave":"{\"w\":1}","n":5})");

    // Stored text that is not an object reads as no stored state.
    for (const char* text : {"[1,2]", "not json", "\"text\""}) {
        SCOPED_TRACE(text);
        StoreOnDevice("v1", true, text);
        // Two of the texts are valid JSON but no objects, and one does not parse. All give null
        // data, even though a version and a true flag are stored beside them.
        EXPECT_EQ(OnDevice().Data, nullptr);
    }
}

TEST_F(PrivateUserStateTest, ACallEndingAfterTheServiceIsGoneTouchesNothing) {
    server.Hold("v7", {{"a", "1"}});
    auto service = std::make_shared<PrivateUserStateService>();
    service->Start(*requests, manager);
    service->InitialiseLocalData(handler);
    auto task = service->Synchronise(false);
    // Drops the test's reference while the call is still out. The waiting call must not keep the
    // service alive or use it afterwards, so the task ends without a value and the handler is
    // never asked to save v7.
    service.reset();
    EXPECT_EQ(Await(task), std::nullopt);
    EXPECT_TRUE(handler->saves.empty());
}

}  // namespace
