#include "platform/saving/DataKeeperKVS.h"

#include "backend/manager/ZephronManager.h"
#include "backend/services/PrivateUserStateService.h"
#include "core/kvs/DefaultSave.h"
#include "engine/runtime/Debug.h"

namespace Vitrel::Gameplay {

using Corvane::Core::KVS::DefaultSave;
using Corvane::Zephron::ZephronManager;
using Corvane::Zephron::Services::PrivateUserStateService;
using Corvane::Zephron::Services::SyncState;
using Saving::DataType;

namespace {
uint16_t ChunkOf(DataType dataType) { return static_cast<uint16_t>(dataType); }
}  // namespace

bool DataKeeperKVS::IsCloudDocument(DataType dataType) {
    return dataType == DataType::Gameplay || dataType == DataType::Tutorial;
}

PrivateUserStateService* DataKeeperKVS::Service() {
    PrivateUserStateService* service =
        ZephronManager::Exists() ? ZephronManager::Instance()->GetService<PrivateUserStateService>() : nullptr;
    if (service == nullptr)
        Engine::Debug::LogWarning("DataKeeperKVS: no private user state service is running; the save file is used directly");
    return service;
}

std::optional<std::string> DataKeeperKVS::Load(DataType dataType) {
    const std::string name = m_filenames.Filename(dataType);
    if (name.empty()) return std::nullopt;
    PrivateUserStateService* service = IsCloudDocument(dataType) ? Service() : nullptr;
    if (service == nullptr) return DefaultSave::Instance().GetString(name, std::nullopt, ChunkOf(dataType));
    std::optional<Corvane::Core::JSONValue> value = service->GetUserStateData(name);
    if (!value || !value->IsString()) return std::nullopt;
    return std::move(value->AsString());
}

void DataKeeperKVS::Save(const std::string& saveFile, DataType dataType) {
    // Stored under the empty name, the text could never be found again.
    const std::string name = m_filenames.Filename(dataType);
    if (name.empty()) return;
    PrivateUserStateService* service = IsCloudDocument(dataType) ? Service() : nullptr;
    // A backend made again by a profile restart refuses data until the
    // start-up gives it the profile's local copy; meanwhile the document is
    // written where that copy is read from, instead of being dropped.
    if (service != nullptr && !service->IsLocalDataInitialised()) {
        Engine::Debug::LogWarning("DataKeeperKVS: the private user state is not initialised yet; the save file is used directly");
        service = nullptr;
    }
    if (service != nullptr) {
        service->SetUserStateData(name, saveFile);
        if (service->CurrentSyncState() == SyncState::UpToDate) {
            // The synchronisation runs on; its answer is the service's to handle.
            Base::Task<std::optional<Corvane::Zephron::Services::SynchroniseResult>> running = service->Synchronise(false);
        } else {
            service->StoreLocalDataLocally();
        }
    } else {
        DefaultSave& save = DefaultSave::Instance();
        save.SetString(name, saveFile, ChunkOf(dataType));
        save.Save();
    }
    if (OnSave) OnSave();
}

void DataKeeperKVS::KeepUnreadable(const std::string& text, DataType dataType) {
    const std::string name = m_filenames.Filename(dataType);
    if (name.empty()) return;
    DefaultSave& save = DefaultSave::Instance();
    save.SetString(Saving::UnreadableName(name), text, ChunkOf(dataType));
    save.Save();
}

}  // namespace Vitrel::Gameplay
