// Stops a save at every step of the atomic sequence in turn and checks that
// loading afterwards gives either the old or the new contents, never a mix
// and never nothing.
#include <gtest/gtest.h>

#include "core/kvs/FailingFileOperations.h"
#include "core/kvs/KVSTestSupport.h"
#include "core/kvs/KeyValueSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"

namespace {

using namespace Corvane::Core::KVS;
using Mode = KVSTest::FailingFileOperations::Mode;

// Incompressible text, so the file takes several buffered writes.
std::string Noise(size_t size, uint32_t seed) {
    std::string text(size, ' ');
    for (auto& c : text) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>('a' + (seed >> 24) % 26);
    }
    return text;
}

void Fill(KeyValueSave& store, int version) {
    store.SetInt("version", version, 0);
    store.SetInt("version", version, 1);
    store.SetString("blob", Noise(150'000, static_cast<uint32_t>(version)), 1);
}

// The version the files hold, checking that every chunk agrees: -1 for a mix.
int LoadedVersion(const std::filesystem::path& folder) {
    KeyValueSave store(std::make_unique<KeyValueSaveFileStream>("Save", folder));
    const int version = store.GetInt("version", 0, 0);
    if (store.GetInt("version", 0, 1) != version) return -1;
    const auto blob = store.GetString("blob", std::nullopt, 1);
    if (version == 0) return blob ? -1 : 0;
    return blob == Noise(150'000, static_cast<uint32_t>(version)) ? version : -1;
}

struct Scenario {
    const char* name;
    int savesBefore;  // 0: the first save ever; 2: a file and a backup exist
    Mode mode;
};

TEST(KeyValueSaveCrash, EveryStepLeavesTheOldOrTheNewContents) {
    const Scenario scenarios[] = {
        {"first save, failing once", 0, Mode::Once},
        {"first save, crashing", 0, Mode::Crash},
        {"later save, failing once", 2, Mode::Once},
        {"later save, crashing", 2, Mode::Crash},
    };
    KVSTest::LogCapture quiet;
    for (const auto& scenario : scenarios) {
        int steps = 0;
        for (int failAt = 0;; ++failAt) {
            KVSTest::TempFolder folder;
            for (int v = 1; v <= scenario.savesBefore; ++v) {
                KeyValueSave store(std::make_unique<KeyValueSaveFileStream>("Save", folder.Path()));
                Fill(store, v);
                store.Save();
            }
            const int oldVersion = scenario.savesBefore;
            const int newVersion = 10;

            auto ops = std::make_shared<KVSTest::FailingFileOperations>(failAt, scenario.mode);
            {
                KeyValueSave store(std::make_unique<KeyValueSaveFileStream>("Save", folder.Path(), ops));
                Fill(store, newVersion);
                store.Save();
            }
            const int loaded = LoadedVersion(folder.Path());
            if (!ops->Failed()) {
                EXPECT_EQ(loaded, newVersion) << scenario.name;
                steps = failAt;
                break;
            }
            EXPECT_TRUE(loaded == oldVersion || loaded == newVersion)
                << scenario.name << ", stopped at step " << failAt << ": loaded " << loaded;
            // Loading repaired the files: a second load agrees.
            EXPECT_EQ(LoadedVersion(folder.Path()), loaded) << scenario.name << ", step " << failAt;
        }
        // open, several writes, sync, close, renames, folder sync.
        EXPECT_GE(steps, 7) << scenario.name;
    }
}

}  // namespace
