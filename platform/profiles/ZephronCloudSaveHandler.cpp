/*
 * Keeps the device's copy of the cloud documents in DefaultSave and reconciles it with what the
 * server holds. LoadLocalData gathers version, flag and documents into one state, and
 * SaveLocalData writes the same keys back, so the two must agree on names and chunks.
 * CheckServerData edits the server's object in place: an unreadable document has been swapped for
 * the local one when it returns. MergeProgressionData instead combines both sides and hands the
 * results to the service. Unreadable text is set aside before anything can replace it, though the
 * merge does this for the local side only.
 */
#include "platform/profiles/ZephronCloudSaveHandler.h"

#include <memory>

#include "backend/services/PrivateUserStateService.h"
#include "base/Format.h"
#include "core/json/JSON.h"
#include "core/kvs/DefaultSave.h"
#include "engine/runtime/Debug.h"
#include "gameplay/levels/GameplayProgressionData.h"
#include "platform/saving/IDataKeeper.h"
#include "platform/saving/SerializerJson.h"
#include "platform/saving/TutorialDocument.h"

namespace Vitrel {

using Corvane::Core::JSONObject;
using Corvane::Core::JSONValue;
using Corvane::Core::KVS::DefaultSave;
using Corvane::Zephron::Services::PrivateUserStateService;
using Corvane::Zephron::Services::StoredUserState;
using Saving::DataType;

namespace {

constexpr uint16_t VersionChunk = 1;

// The enumerator's value is the chunk number, so renumbering DataType would change where documents
// already saved are looked for.
uint16_t ChunkOf(DataType dataType) { return static_cast<uint16_t>(dataType); }

// The document stored in one side of the merge, or null when that side has
// none, or has text that cannot be read (logged; a local one is kept aside).
template <typename T>
std::unique_ptr<T> ReadSide(const JSONObject* side, DataType dataType, bool isLocal, Gameplay::ISerializer& serializer) {
    const std::string name = Saving::Filenames().Filename(dataType);
    const JSONValue* entry = side ? side->Find(name) : nullptr;
    // A missing entry, a value that is not text and empty text all count as absent without a log
    // line; only text that fails to parse is reported.
    if (entry == nullptr || !entry->IsString() || entry->AsString().empty()) return nullptr;
    try {
        return serializer.Deserialize<T>(entry->AsString());
    } catch (const Base::FormatException& error) {
        Engine::Debug::LogError(Base::Format("Cloud save merge: the {0} {1} document cannot be read ({2}); it counts as absent",
                                             isLocal ? "local" : "remote", name, error.what()));
        // The merge later writes its result under the document's own name, so the local text is
        // copied and saved now. The remote text is only logged.
        if (isLocal) {
            DefaultSave& save = DefaultSave::Instance();
            save.SetString(Saving::UnreadableName(name), entry->AsString(), ChunkOf(dataType));
            save.Save();
        }
        return nullptr;
    }
}

// Why the server's entry for a document cannot replace the local one, or
// nothing when it can: no document (none, empty text) or text that reads as
// the document's type.
template <typename T>
std::string ServerDocumentProblem(const JSONValue& entry, Gameplay::ISerializer& serializer) {
    // An empty answer means the entry may be taken; any other text is the reason that ends up in
    // the log.
    if (entry.IsNull() || (entry.IsString() && entry.AsString().empty())) return {};
    if (!entry.IsString()) return "it is not text";
    try {
        if (!serializer.Deserialize<T>(entry.AsString())) return "it reads as no document";
    } catch (const Base::FormatException& error) {
        return error.what();
    }
    return {};
}

// Replaces a server document that cannot be read with the local value, inside the server object
// itself. The order matters: entry points into that object, so its text must be kept aside before
// Set overwrites it.
template <typename T>
void CheckServerDocument(JSONObject& server, const JSONObject& local, DataType dataType,
                         Gameplay::ISerializer& serializer) {
    const std::string name = Saving::Filenames().Filename(dataType);
    const JSONValue* entry = server.Find(name);
    if (entry == nullptr) return;
    const std::string problem = ServerDocumentProblem<T>(*entry, serializer);
    if (problem.empty()) return;
    const std::string kept = Saving::UnreadableName(name);
    Engine::Debug::LogError(Base::Format("Cloud save: the server's {0} document cannot be read ({1}); the local one "
                                         "stays and the server's text is kept aside as {2}",
                                         name, problem, kept));
    DefaultSave& save = DefaultSave::Instance();
    // A value that is not text is kept in its JSON form, so a number 5 is stored as the text "5".
    save.SetString(kept, entry->IsString() ? entry->AsString() : Corvane::Core::JSON::Serialise(*entry),
                   ChunkOf(dataType));
    save.Save();
    // Without a local entry the server object gets an empty value, so the unreadable one does not
    // stay in either case.
    const JSONValue* own = local.Find(name);
    server.Set(name, own ? *own : JSONValue());
}

// Folds the remote progress into base so that nothing already reached is lost: counters take the
// larger value and flags stay set once either side has them. With WorldsOpened 3 locally and 2
// remotely the result is 3; with 3 and 5 it is 5.
void MergeGameplay(Gameplay::GameplayProgressionData& base, const Gameplay::GameplayProgressionData& remote) {
    base.SetHowToPlaysShown(std::max(base.HowToPlaysShown(), remote.HowToPlaysShown()));
    base.SetWorldsOpened(std::max(base.WorldsOpened(), remote.WorldsOpened()));
    base.SetWorldsOpenedHintShown(std::max(base.WorldsOpenedHintShown(), remote.WorldsOpenedHintShown()));
    base.SetEndlessModeOpened(base.EndlessModeOpened() || remote.EndlessModeOpened());
    base.SetEndlessModeOpenedHintShown(base.EndlessModeOpenedHintShown() || remote.EndlessModeOpenedHintShown());
    base.SetEndlessModeComplete(base.EndlessModeComplete() || remote.EndlessModeComplete());
    base.SetEndlessModeCompleteHintShown(base.EndlessModeCompleteHintShown() || remote.EndlessModeCompleteHintShown());
    base.SetBonusModeOpened(base.BonusModeOpened() || remote.BonusModeOpened());
    base.SetBonusModeOpenedHintShown(base.BonusModeOpenedHintShown() || remote.BonusModeOpenedHintShown());
    base.SetBossRushOpened(base.BossRushOpened() || remote.BossRushOpened());
    base.SetBossRushOpenedHintShown(base.BossRushOpenedHintShown() || remote.BossRushOpenedHintShown());
    // The remote's modes the local list lacks, in game-mode order.
    for (int mode = static_cast<int>(Gameplay::GameMode::Classic); mode <= static_cast<int>(Gameplay::GameMode::BossRush);
         ++mode) {
        const auto gameMode = static_cast<Gameplay::GameMode>(mode);
        if (remote.ShownGameModeHintsContains(gameMode) && !base.ShownGameModeHintsContains(gameMode))
            base.AddToShownGameModeHints(gameMode);
    }
    // Scores, their flags, the shown-hint list and the rate-game world stay local.
}

}  // namespace

StoredUserState ZephronCloudSaveHandler::LoadLocalData() {
    DefaultSave& save = DefaultSave::Instance();
    StoredUserState stored;
    // An absent version stays distinct from an empty one, since nullopt is the fallback.
    stored.Version = save.GetString(StorageCurrentDataVersionKey, std::nullopt, VersionChunk);
    stored.Synced = save.GetBool(StorageCurrentSyncKey, false, VersionChunk);
    stored.Data = std::make_shared<JSONObject>();
    LoadDataType(DataType::Gameplay, *stored.Data);
    LoadDataType(DataType::Tutorial, *stored.Data);
    return stored;
}

void ZephronCloudSaveHandler::CheckServerData(JSONObject& server, const JSONObject& local) {
    Gameplay::SerializerJson serializer;
    // The two documents are checked separately, so an unreadable tutorial does not stop the
    // server's gameplay document from being taken.
    CheckServerDocument<Saving::TutorialDocument>(server, local, DataType::Tutorial, serializer);
    CheckServerDocument<Gameplay::GameplayProgressionData>(server, local, DataType::Gameplay, serializer);
}

void ZephronCloudSaveHandler::LoadDataType(DataType dataType, JSONObject& data) {
    const std::string name = m_filenames.Filename(dataType);
    if (name.empty()) return;
    std::optional<std::string> text = DefaultSave::Instance().GetString(name, std::nullopt, ChunkOf(dataType));
    // The entry is set even when nothing is stored, so the name is present in data with an empty
    // value.
    data.Set(name, text ? JSONValue(std::move(*text)) : JSONValue());
}

void ZephronCloudSaveHandler::SaveLocalData(const std::optional<std::string>& version, bool writtenToServer,
                                            const JSONObject* data) {
    DefaultSave& save = DefaultSave::Instance();
    save.SetString(StorageCurrentDataVersionKey, version, VersionChunk);
    save.SetBool(StorageCurrentSyncKey, writtenToServer, VersionChunk);
    if (data != nullptr) {
        for (const auto& [name, value] : *data) {
            // The chunk follows from the entry's name, which must give the same number
            // LoadDataType uses or the document would not be read back from where it was written.
            const uint16_t chunk = ChunkOf(m_filenames.NameToType(name));
            save.SetString(name, value.IsString() ? std::optional<std::string>(value.AsString()) : std::nullopt, chunk);
        }
    }
    // One save covers the version, the flag and the documents, after all of them are set.
    save.Save();
}

// Handles each document in the same way: read the local side or start a new one, fold in the
// remote side if it can be read, then give the service the serialised result. The service receives
// both documents even when neither side had any.
void ZephronCloudSaveHandler::MergeProgressionData(PrivateUserStateService& privateUserStateService,
                                                   const JSONObject* local, const JSONObject* remote) {
    Gameplay::SerializerJson serializer;

    std::unique_ptr<Saving::TutorialDocument> tutorial =
        ReadSide<Saving::TutorialDocument>(local, DataType::Tutorial, true, serializer);
    if (!tutorial) tutorial = std::make_unique<Saving::TutorialDocument>();
    // With local a done and b open, and remote a open, b done and c open, the result has a and b
    // done and no entry for c.
    if (auto remoteTutorial = ReadSide<Saving::TutorialDocument>(remote, DataType::Tutorial, false, serializer)) {
        // Completed on the server counts; nothing local is undone or removed.
        for (const auto& [id, completed] : *remoteTutorial)
            if (completed) (*tutorial)[id] = true;
    }
    privateUserStateService.SetUserStateData(Saving::Filenames::TUTORIAL_DATA_FILENAME, serializer.Serialize(*tutorial));

    std::unique_ptr<Gameplay::GameplayProgressionData> gameplay =
        ReadSide<Gameplay::GameplayProgressionData>(local, DataType::Gameplay, true, serializer);
    // A missing local document starts from the defaults, so the maxima and flags below have a
    // defined base to work from.
    if (!gameplay) {
        gameplay = std::make_unique<Gameplay::GameplayProgressionData>();
        gameplay->ToDefault();
    }
    if (auto remoteGameplay = ReadSide<Gameplay::GameplayProgressionData>(remote, DataType::Gameplay, false, serializer))
        MergeGameplay(*gameplay, *remoteGameplay);
    privateUserStateService.SetUserStateData(Saving::Filenames::GAMEPLAY_DATA_FILENAME, serializer.Serialize(*gameplay));
}

}  // namespace Vitrel
