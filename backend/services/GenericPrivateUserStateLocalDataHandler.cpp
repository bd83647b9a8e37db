/*
 * Keeps the private user state in the default save under three separate keys: the version, the
 * synced flag and the data as JSON text. Loading rebuilds a StoredUserState from them; saving sets
 * them and then saves the store once.
 */
#include "backend/services/GenericPrivateUserStateLocalDataHandler.h"

#include "core/json/JSON.h"
#include "core/kvs/DefaultSave.h"

namespace Corvane::Zephron::Services {

StoredUserState GenericPrivateUserStateLocalDataHandler::LoadLocalData() {
    Core::KVS::DefaultSave& save = Core::KVS::DefaultSave::Instance();
    StoredUserState stored;
    stored.Version = save.GetString(StorageCurrentDataVersionKey);
    stored.Synced = save.GetBool(StorageCurrentSyncKey);
    // Without text under the key, Data stays null, and InitialiseLocalData then ignores the
    // version and the flag as well.
    if (const std::optional<std::string> text = save.GetString(StorageCurrentDataKey)) {
        Core::JSONValue tree = Core::JSON::Deserialise(*text);
        if (tree.IsObject()) stored.Data = std::make_shared<Core::JSONObject>(std::move(tree.AsObject()));
    }
    return stored;
}

void GenericPrivateUserStateLocalDataHandler::SaveLocalData(const std::optional<std::string>& version,
                                                            bool writtenToServer, const Core::JSONObject* data) {
    Core::KVS::DefaultSave& save = Core::KVS::DefaultSave::Instance();
    save.SetString(StorageCurrentDataVersionKey, version);
    // The version and the flag are set even when the data are null.
    if (data != nullptr) save.SetString(StorageCurrentDataKey, Core::JSON::Serialise(Core::JSONValue(*data), false, false));
    save.SetBool(StorageCurrentSyncKey, writtenToServer);
    save.Save();
}

}  // namespace Corvane::Zephron::Services
