#pragma once
// The game's keeper of the backend's private user state on the device. The
// two cloud documents lie in the profile's save file under their own names
// and chunks ("gameplaySave" in 1, "tutorialSave" in 3), exactly where the
// store would write them itself, beside the version the copy is based on
// and whether the server confirmed it:
//
//   key               chunk  kind     content
//   "zeph:us:ver"     1      string   the cloud version of the local copy
//   "zeph:us:synced"  1      boolean  the server confirmed the local copy
//   "gameplaySave"    1      string   the gameplay document
//   "tutorialSave"    3      string   the tutorial document
//   any other name    0      string
//
// It also merges the server's documents into the local ones after a
// synchronisation that did not succeed. Everything it touches is in the
// current DefaultSave, so after a profile switch it serves the new file.
#include <optional>
#include <string>

#include "backend/services/IPrivateUserStateLocalDataHandler.h"
#include "platform/saving/DataType.h"
#include "platform/saving/Filenames.h"

namespace Corvane::Zephron::Services {
class PrivateUserStateService;
}

namespace Vitrel {

class ZephronCloudSaveHandler final : public Corvane::Zephron::Services::IPrivateUserStateLocalDataHandler {
public:
    static constexpr const char* StorageCurrentDataVersionKey = "zeph:us:ver";
    static constexpr const char* StorageCurrentSyncKey = "zeph:us:synced";

    // The version (none when absent), the flag (false when absent) and the
    // two documents, each none when absent.
    Corvane::Zephron::Services::StoredUserState LoadLocalData() override;
    // Writes the version and the flag and, when data is given, every entry
    // under its name in its chunk (a value that is not a string as none),
    // then saves the file. Keys are never removed.
    void SaveLocalData(const std::optional<std::string>& version, bool writtenToServer,
                       const Corvane::Core::JSONObject* data) override;
    // A server document that is present but does not read as its type (a
    // value that is not text, text that is not such a document) is logged,
    // kept aside as "<name>.unreadable", and the local one stays in its
    // place. None, or no entry, is the server holding no document: taken.
    void CheckServerData(Corvane::Core::JSONObject& server, const Corvane::Core::JSONObject& local) override;
    // data[name] = the document's stored text, or none.
    void LoadDataType(Saving::DataType dataType, Corvane::Core::JSONObject& data);

    // Merges the server's tutorial and gameplay documents into the local
    // ones and writes both into the service's local data. remote may be
    // null. A side whose text cannot be read counts as absent; an
    // unreadable local text is first kept aside as "<name>.unreadable".
    static void MergeProgressionData(Corvane::Zephron::Services::PrivateUserStateService& privateUserStateService,
                                     const Corvane::Core::JSONObject* local, const Corvane::Core::JSONObject* remote);

private:
    Saving::Filenames m_filenames;
};

}  // namespace Vitrel
