#pragma once
// The local-data handler used when none is given: the whole state in
// chunk 0 of the program-wide save, the data as one JSON text.
#include "backend/services/IPrivateUserStateLocalDataHandler.h"

namespace Corvane::Zephron::Services {

class GenericPrivateUserStateLocalDataHandler final : public IPrivateUserStateLocalDataHandler {
public:
    static constexpr const char* StorageCurrentDataVersionKey = "zeph:us:ver";
    static constexpr const char* StorageCurrentSyncKey = "zeph:us:synced";
    static constexpr const char* StorageCurrentDataKey = "zeph:us:curr";

    // Text under the data key that is not a JSON object reads as no data.
    StoredUserState LoadLocalData() override;
    // Saves the store's file at once.
    void SaveLocalData(const std::optional<std::string>& version, bool writtenToServer,
                       const Core::JSONObject* data) override;
};

}  // namespace Corvane::Zephron::Services
