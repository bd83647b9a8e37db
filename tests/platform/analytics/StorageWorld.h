#pragma once
// A data folder of the test's own, with the program-wide key-value save
// and the stored settings opened in it.
#include <filesystem>
#include <memory>

#include "core/kvs/DefaultSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "support/TestFolder.h"

namespace AnalyticsTests {

class StorageFolder {
public:
    StorageFolder() : folder(Vitrel::Tests::TestFolder("analytics")) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Storage::SetDataFolderOverride(folder);
        Engine::PlayerPrefs::Unload();
        Reopen();
    }
    ~StorageFolder() {
        Engine::PlayerPrefs::Unload();
        Engine::Storage::SetDataFolderOverride({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Drops the save in memory and reads its file again.
    static void Reopen() {
        Corvane::Core::KVS::DefaultSave::SetCustomDefaultSave(
            std::make_unique<Corvane::Core::KVS::KeyValueSaveFileStream>("AnalyticsTest"));
    }

    std::filesystem::path folder;
};

}  // namespace AnalyticsTests
