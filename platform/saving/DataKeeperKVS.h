#pragma once
// The store of the game's documents. The gameplay and tutorial documents
// are the player's cloud state: they go to the backend's private user state
// service, which keeps them in the profile's save file and synchronises
// them. The settings and controls documents stay on the device: they are
// written into the profile's save file (DefaultSave) under their name, in
// the chunk of their type, and the file is saved at once. Without a running
// backend service the cloud documents are kept the same way, in the place
// where the game's cloud-save handler finds them, so nothing is lost.
#include <functional>
#include <optional>
#include <string>

#include "platform/saving/Filenames.h"
#include "platform/saving/IDataKeeper.h"

namespace Corvane::Zephron::Services {
class PrivateUserStateService;
}

namespace Vitrel::Gameplay {

class DataKeeperKVS : public Saving::IDataKeeper {
public:
    // Raised after every save; nothing in the game listens, it is there for
    // code that wants to know a document was written.
    static inline std::function<void()> OnSave;

    // Gameplay and tutorial: the service's string under the document name
    // (none for an absent key, a value of another kind, or a service whose
    // local data were never loaded). Settings and controls: the save file's
    // string. None for an unknown type.
    std::optional<std::string> Load(Saving::DataType dataType) override;
    // Gameplay and tutorial: handed to the service, which starts a
    // synchronisation when it is up to date with the server (not waited
    // for) and otherwise writes its local copy to the save file at once.
    // A service not yet given its local data gets nothing: the text goes
    // to the save file, where that local data is read from.
    // An unknown type logs the error and writes nothing.
    void Save(const std::string& saveFile, Saving::DataType dataType) override;
    // "<name>.unreadable" in the document's chunk of the save file, saved at once.
    void KeepUnreadable(const std::string& text, Saving::DataType dataType) override;

private:
    static bool IsCloudDocument(Saving::DataType dataType);
    // The backend's service, or null (with a warning) when none is running.
    static Corvane::Zephron::Services::PrivateUserStateService* Service();

    Saving::Filenames m_filenames;
};

}  // namespace Vitrel::Gameplay
