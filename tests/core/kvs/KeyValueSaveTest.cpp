/*
 * Drives a save store against real files in a temporary folder and checks the bytes on disk, the
 * log lines and the values read back. Many tests share one path: SaveVersion writes known
 * contents, the test damages or moves a file, and a freshly opened store shows what loading makes
 * of it. The number of saves matters, since the first leaves only the main file and the second
 * turns the earlier contents into the backup. Exact log checks rely on clearing the capture after
 * the setup. The last suite checks that the default save follows the engine's data folder.
 */
#include "core/kvs/KeyValueSave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/kvs/DefaultSave.h"
#include "core/kvs/FailingFileOperations.h"
#include "core/kvs/KVSSerializer.h"
#include "core/kvs/KVSTestSupport.h"
#include "core/kvs/KeyValueSaveFileStream.h"
#include "engine/runtime/ApplicationOptions.h"
#include "engine/storage/Storage.h"

namespace {

using namespace Corvane::Core::KVS;
using namespace Corvane::Core::KVS::Data;
using KVSTest::Bytes;
using KVSTest::Hex;

class KeyValueSaveTest : public ::testing::Test {
protected:
    // Tests that need a failing disk pass their own operations here; the others get the real ones.
    std::unique_ptr<KeyValueSaveFileStream> Stream(
        std::shared_ptr<Corvane::Core::IFileOperations> ops = Corvane::Core::IFileOperations::Real()) {
        return std::make_unique<KeyValueSaveFileStream>("Save", m_folder.Path(), std::move(ops));
    }
    std::unique_ptr<KeyValueSave> Open() { return std::make_unique<KeyValueSave>(Stream()); }
    std::filesystem::path Main() const { return m_folder / "Save.sav"; }
    std::filesystem::path Backup() const { return m_folder / "Save.sav.bak"; }

    // Saves chunks 0, 1 and 2, each holding "v" = version.
    void SaveVersion(int version) {
        // Each call opens a new store, which loads what is on disk first, so a second call changes
        // existing chunks and leaves the first version in the backup.
        auto store = Open();
        for (uint16_t chunk = 0; chunk < 3; ++chunk) store->SetInt("v", version, chunk);
        store->Save();
    }

    // Members are destroyed in reverse order, so the console sink is restored before the folder is
    // removed.
    KVSTest::TempFolder m_folder;
    KVSTest::LogCapture m_log;
};

TEST_F(KeyValueSaveTest, WritesTheWorkedExampleRecord) {
    auto store = Open();
    store->SetInt("n", 5);
    store->Save();
    // In MessagePack terms this is an array of two: a one-byte extension (d4 62 0c), then a binary
    // block (c6) whose length 0000000d covers the 13 bytes from c0 on. The 9 bytes before them
    // make 22 in total.
    const Bytes payload = KVSTest::FromHex("92 d4 62 0c c6 00 00 00 0d c0 91 81 a1 6e 92 d2 00 00 00 04 91 05");
    const std::string digest = HashUtils::ToText(HashUtils::MD5(payload));
    // A record is a 4-byte little-endian id, the digest's length, the digest as 32 characters of
    // text, a 4-byte little-endian payload length and the payload: 4 + 1 + 32 + 4 + 22 = 63 bytes
    // here.
    Bytes expected = {0, 0, 0, 0, 32};
    expected.insert(expected.end(), digest.begin(), digest.end());
    expected.insert(expected.end(), {22, 0, 0, 0});
    expected.insert(expected.end(), payload.begin(), payload.end());
    EXPECT_EQ(Hex(KVSTest::ReadFile(Main())), Hex(expected));
    EXPECT_EQ(Open()->GetInt("n"), 5);
}

TEST_F(KeyValueSaveTest, UnchangedChunksAreWrittenWithTheSameBytes) {
    auto store = Open();
    store->SetDouble("d", 0.1);
    store->SetInt("x", 1, 7);
    store->Save();
    const Bytes first = KVSTest::ReadFile(Main());
    store->SetInt("x", 2, 7);
    store->Save();
    const Bytes second = KVSTest::ReadFile(Main());
    // Chunk 0's record is first in both files and unchanged.
    const size_t recordSize = 4 + 1 + 32 + 4 + 22;
    EXPECT_EQ(Hex(Bytes(first.begin(), first.begin() + recordSize)), Hex(Bytes(second.begin(), second.begin() + recordSize)));
    EXPECT_NE(first, second);
    // And loaded chunks are written back as they were read.
    auto reloaded = Open();
    reloaded->SetInt("other", 1, 9);
    reloaded->Save();
    // The new chunk 9 is written after chunks 0 and 7, so the whole earlier file must reappear as
    // the start of this one.
    const Bytes third = KVSTest::ReadFile(Main());
    EXPECT_EQ(Hex(Bytes(third.begin(), third.begin() + static_cast<long>(second.size()))), Hex(second));
}

TEST_F(KeyValueSaveTest, SaveWithNothingChangedLeavesTheFile) {
    SaveVersion(1);
    const auto stamp = std::filesystem::last_write_time(Main());
    auto store = Open();
    m_log.Clear();
    store->Save();
    EXPECT_EQ(m_log.Lines(), std::vector<std::string>{"Attempted to save with no local modifications, ignoring."});
    // The unchanged time stamp shows that the file was not rewritten even with equal bytes, and
    // the absent backup that no file was rotated.
    EXPECT_EQ(std::filesystem::last_write_time(Main()), stamp);
    EXPECT_FALSE(std::filesystem::exists(Backup()));
}

TEST_F(KeyValueSaveTest, ReadingCreatesAnEmptyChunkThatIsSavedLater) {
    auto store = Open();
    EXPECT_FALSE(store->ContainsKey("k", 4));
    store->SetInt("k", 1);
    // Two records have 41 bytes each around their payloads. Chunk 0 holds one integer in 22 bytes;
    // the empty chunk takes 12, which is 22 less the 10 bytes of key and value, so the file has
    // 116 bytes.
    store->Save();
    // Chunk 4 is in the file as an empty dictionary.
    EXPECT_EQ(KVSTest::ReadFile(Main()).size(), 2 * (4 + 1 + 32 + 4) + 22 + 12);
}

TEST_F(KeyValueSaveTest, LoadKeepsLocalModificationsUnlessForced) {
    SaveVersion(1);
    auto store = Open();
    store->SetInt("v", 5);
    store->SetInt("memoryOnly", 1, 8);
    m_log.Clear();
    store->Load();
    EXPECT_EQ(m_log.Lines(), std::vector<std::string>{"Attempted to load with local modifications! Did not load data!"});
    EXPECT_EQ(store->GetInt("v"), 5);
    // A forced load brings chunk 0 back to the file's value but leaves chunk 8 alone, because the
    // file has no record to replace it with.
    store->Load(true);
    EXPECT_EQ(store->GetInt("v"), 1);
    EXPECT_EQ(store->GetInt("memoryOnly", 0, 8), 1);
    EXPECT_TRUE(store->HasUnsavedModifications());  // chunk 8 was never saved
}

TEST_F(KeyValueSaveTest, DamagedThirdRecordRestoresTheBackup) {
    SaveVersion(1);
    SaveVersion(2);
    Bytes main = KVSTest::ReadFile(Main());
    // Only the last record is damaged, yet chunks 0 and 1 must also come back as version 1: the
    // backup replaces the whole store, so versions are never mixed.
    main.back() ^= 0xff;  // the last byte of chunk 2's payload
    KVSTest::WriteFile(Main(), main);

    m_log.Clear();
    auto store = Open();
    for (uint16_t chunk = 0; chunk < 3; ++chunk) EXPECT_EQ(store->GetInt("v", 0, chunk), 1);
    EXPECT_EQ(m_log.Lines(), (std::vector<std::string>{
                                 "Kept a copy of the damaged save file as " + (m_folder / "Save.sav.corrupt").string(),
                                 "Restoring backup!", "Backup restored, saving back to disk."}));
    EXPECT_EQ(KVSTest::ReadFile(m_folder / "Save.sav.corrupt"), main);
    EXPECT_EQ(KVSTest::ReadFile(Main()), KVSTest::ReadFile(Backup()));
    EXPECT_EQ(Open()->GetInt("v", 0, 2), 1);
}

TEST_F(KeyValueSaveTest, MissingMainFileRestoresTheBackup) {
    SaveVersion(1);
    // Moving the only file leaves a backup without a main file. There is then nothing damaged to
    // copy, so the log lacks the line about a kept copy.
    std::filesystem::rename(Main(), Backup());
    m_log.Clear();
    auto store = Open();
    EXPECT_EQ(store->GetInt("v"), 1);
    EXPECT_EQ(m_log.Lines(), (std::vector<std::string>{"Restoring backup!", "Backup restored, saving back to disk."}));
    EXPECT_TRUE(std::filesystem::exists(Main()));
    EXPECT_EQ(KVSTest::ReadFile(Main()), KVSTest::ReadFile(Backup()));
}

TEST_F(KeyValueSaveTest, EmptyMainFileBesideABackupRestoresTheBackup) {
    SaveVersion(1);
    SaveVersion(2);
    KVSTest::WriteFile(Main(), {});
    m_log.Clear();
    auto store = Open();
    for (uint16_t chunk = 0; chunk < 3; ++chunk) EXPECT_EQ(store->GetInt("v", 0, chunk), 1);
    EXPECT_EQ(m_log.Lines(), (std::vector<std::string>{
                                 "Kept a copy of the damaged save file as " + (m_folder / "Save.sav.corrupt").string(),
                                 "Restoring backup!", "Backup restored, saving back to disk."}));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "Save.sav.corrupt"));
    // The next save keeps the restored contents as its backup.
    store->SetInt("v", 3);
    store->Save();
    // A store opens its main file first, so the backup is renamed to the main file of another save
    // name to read it by itself.
    std::filesystem::rename(Backup(), m_folder / "Previous.sav");
    EXPECT_EQ(KeyValueSave(std::make_unique<KeyValueSaveFileStream>("Previous", m_folder.Path())).GetInt("v", 0, 0), 1);
}

TEST_F(KeyValueSaveTest, AnErasedStoreStaysErased) {
    SaveVersion(1);
    // The true argument saves at once, so the next store opened here sees the erased state on
    // disk.
    Open()->EraseAll(true);
    EXPECT_FALSE(KVSTest::ReadFile(Main()).empty());  // an empty file would read as damage
    m_log.Clear();
    EXPECT_EQ(Open()->GetInt("v", -1, 0), -1);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(KeyValueSaveTest, NoFilesGiveAnEmptyStoreSilently) {
    auto store = Open();
    EXPECT_TRUE(m_log.Lines().empty());
    EXPECT_FALSE(store->HasUnsavedModifications());
    // Opening a store must not create files; only a save does.
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path()));
}

TEST_F(KeyValueSaveTest, DamageWithoutBackupStartsEmpty) {
    SaveVersion(1);
    Bytes main = KVSTest::ReadFile(Main());
    // Payload bytes of the first record start at 4 + 1 + 32 + 4 = 41 and end at 62, so 50 falls
    // inside them and the stored digest no longer matches.
    main[50] ^= 0xff;  // inside chunk 0's payload
    KVSTest::WriteFile(Main(), main);
    m_log.Clear();
    auto store = Open();
    EXPECT_EQ(store->GetInt("v", -1, 1), -1);
    EXPECT_EQ(m_log.Lines(), (std::vector<std::string>{
                                 "Kept a copy of the damaged save file as " + (m_folder / "Save.sav.corrupt").string(),
                                 "Attempted to save with no local modifications, ignoring.",
                                 "No backup exists! Failed to restore backup,"}));
    // The store that starts empty has no modifications, so the save attempted during recovery is
    // ignored and the damaged file keeps its bytes.
    EXPECT_EQ(KVSTest::ReadFile(Main()), main);
}

TEST_F(KeyValueSaveTest, TruncatedFilesNeverThrow) {
    SaveVersion(1);
    SaveVersion(2);
    const Bytes main = KVSTest::ReadFile(Main());
    const Bytes backup = KVSTest::ReadFile(Backup());
    // The three records are equally long, since they differ only in their ids, digests and
    // one-byte values: 189 / 3 = 63.
    const size_t recordSize = main.size() / 3;
    for (size_t cut = 0; cut < main.size(); ++cut) {
        KVSTest::WriteFile(Main(), Bytes(main.begin(), main.begin() + static_cast<long>(cut)));
        // Both files are written anew on each pass, so that a restore in one pass can't affect the
        // next.
        KVSTest::WriteFile(Backup(), backup);
        std::unique_ptr<KeyValueSave> store;
        ASSERT_NO_THROW(store = Open()) << cut;
        // A cut at a record boundary reads as a shorter, complete file; a
        // cut before the first record leaves an empty file, which is damage.
        const int expected = cut % recordSize == 0 && cut != 0 ? 2 : 1;
        EXPECT_EQ(store->GetInt("v", 0, 0), expected) << cut;
        if (cut % recordSize != 0 || cut == 0) {
            EXPECT_TRUE(m_log.Contains("Restoring backup!")) << cut;
        }
        m_log.Clear();
    }
}

TEST_F(KeyValueSaveTest, UndecodablePayloadWithAValidDigestIsDamage) {
    SaveVersion(1);
    SaveVersion(2);
    // An array of one element (91) holding a map (df) that claims 0xffffffff entries with no data
    // behind it. The digest is computed over these same bytes, so the digest check passes and the
    // decoder has to reject the count.
    const Bytes garbage = {0x91, 0xdf, 0xff, 0xff, 0xff, 0xff};
    const std::string digest = HashUtils::ToText(HashUtils::MD5(garbage));
    Bytes record = {5, 0, 0, 0, 32};
    record.insert(record.end(), digest.begin(), digest.end());
    record.insert(record.end(), {6, 0, 0, 0});
    record.insert(record.end(), garbage.begin(), garbage.end());
    KVSTest::WriteFile(Main(), record);
    auto store = Open();
    EXPECT_EQ(store->GetInt("v"), 1);
    EXPECT_TRUE(m_log.Contains("Exception when reading from disk! MessagePack: element count exceeds data"));
}

TEST_F(KeyValueSaveTest, KindMismatchRaisesThroughTheStore) {
    auto store = Open();
    store->SetString("k", std::string("x"), 3);
    // Asking for the wrong kind raises an exception; the default value 0 stands in only for a
    // missing key.
    EXPECT_THROW(store->GetInt("k", 0, 3), KVSTypeException);
}

TEST_F(KeyValueSaveTest, EraseChunkOfAnAbsentChunkSavesNothing) {
    SaveVersion(1);
    auto store = Open();
    m_log.Clear();
    // Erasing a chunk that isn't there must not mark the store as modified, or the requested save
    // would rewrite the file.
    store->EraseChunk(40, true);
    EXPECT_EQ(m_log.Lines(), std::vector<std::string>{"Attempted to save with no local modifications, ignoring."});
    store->EraseChunk(1, true);
    EXPECT_EQ(Open()->GetInt("v", -1, 1), -1);
    store->EraseAll(true);
    EXPECT_EQ(Open()->GetInt("v", -1, 0), -1);
}

// Passes the modified flag through to its dictionary, so that a change made through Data() shows
// up in the store's HasUnsavedModifications.
class ProgressChunk final : public AKVSChunk<KVSDictionary> {
public:
    bool IsModified() const override { return m_data->IsModified(); }
    void SetIsModified(bool value) override { m_data->SetIsModified(value); }
};
// Has the same data type as ProgressChunk but is another class, which is what the type check on an
// already loaded custom chunk needs.
class OtherChunk final : public AKVSChunk<KVSDictionary> {
public:
    bool IsModified() const override { return false; }
    void SetIsModified(bool) override {}
};

TEST_F(KeyValueSaveTest, CustomChunksRoundTripUnderTheirRecordIds) {
    {
        auto store = Open();
        store->GetCustomChunk<ProgressChunk>(3).Data().SetInt("level", 12);
        EXPECT_TRUE(store->HasUnsavedModifications());
        store->Save();
    }
    const Bytes file = KVSTest::ReadFile(Main());
    // Custom chunk numbers sit in the upper 16 bits of the little-endian id, so 3 is stored as
    // 0x00030000 and can't clash with plain chunk 3. Number 0 would give the id of plain chunk 0,
    // and the store refuses it.
    EXPECT_EQ(Hex(Bytes(file.begin(), file.begin() + 4)), "00 00 03 00");
    {
        // Kept as bytes until asked for, and written back unchanged.
        auto store = Open();
        store->SetInt("x", 1);
        store->Save();
        EXPECT_EQ(store->GetCustomChunk<ProgressChunk>(3).Data().GetInt("level"), 12);
        EXPECT_THROW(store->GetCustomChunk<OtherChunk>(3), KVSTypeException);
    }
    EXPECT_THROW(Open()->GetCustomChunk<ProgressChunk>(0), Base::ArgumentOutOfRangeException);
}

TEST_F(KeyValueSaveTest, FailedWriteIsReportedAndKeepsTheStoreUnsaved) {
    SaveVersion(1);
    const Bytes before = KVSTest::ReadFile(Main());
    // Steps count from 0 and the open comes first, so step 1 is the first write.
    auto ops = std::make_shared<KVSTest::FailingFileOperations>(1, KVSTest::FailingFileOperations::Mode::Once);
    KeyValueSave store(Stream(ops));
    std::vector<std::pair<uint32_t, int32_t>> reported;
    store.WriteException.Add([&](const KeyValueSave::KeyValueIOException& e) { reported = e.ChunkSizes(); });
    store.SetInt("v", 2);
    m_log.Clear();
    store.Save();
    EXPECT_EQ(m_log.Lines(), std::vector<std::string>{"Exception when writing to disk! simulated failure at write"});
    EXPECT_TRUE(store.HasUnsavedModifications());
    // The handler receives the record id and payload size of every chunk in the attempted save,
    // including chunks 1 and 2, which had not changed.
    EXPECT_EQ(reported, (std::vector<std::pair<uint32_t, int32_t>>{{0, 22}, {1, 22}, {2, 22}}));
    EXPECT_EQ(KVSTest::ReadFile(Main()), before);
    EXPECT_FALSE(std::filesystem::exists(Backup()));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Save.sav.tmp"));
    // The store still counts as modified after the failure, so a plain retry writes the data
    // without setting it again.
    store.Save();  // the seam fails only once
    EXPECT_EQ(Open()->GetInt("v"), 2);
}

// How a player names the data folder: on the command line or in the
// environment. The game hands the command line's choice to the engine's
// storage, as main() does.
struct DataFolderCase {
    const char* name;
    bool onCommandLine;
};

class DefaultSaveFolder : public KeyValueSaveTest, public ::testing::WithParamInterface<DataFolderCase> {
protected:
    void SetUp() override {
        const char* previous = std::getenv("VITREL_DATA_DIR");
        // The value is copied because setenv may invalidate the pointer from getenv. The optional
        // also tells an unset variable from an empty one, which TearDown needs to restore either
        // state.
        if (previous) m_previousEnv = previous;
    }
    void TearDown() override {
        if (m_previousEnv) setenv("VITREL_DATA_DIR", m_previousEnv->c_str(), 1);
        else unsetenv("VITREL_DATA_DIR");
        // The override is process-wide, so it is cleared to keep this folder out of later tests.
        Engine::Storage::SetDataFolderOverride({});
    }
    void StartWith(const std::filesystem::path& folder) {
        const std::string dir = folder.string();
        if (GetParam().onCommandLine) {
            // With the variable unset, the folder can only come from the argument. The branch for
            // the environment clears the override for the same reason, so each case tests one
            // source alone.
            unsetenv("VITREL_DATA_DIR");
            const char* argv[] = {"vitrel", "--headless", "--data-dir", dir.c_str()};
            const auto cl = Engine::CommandLine::Parse(4, argv, std::getenv("VITREL_DATA_DIR"));
            ASSERT_TRUE(cl.error.empty()) << cl.error;
            ASSERT_TRUE(cl.options.dataDir.has_value());
            Engine::Storage::SetDataFolderOverride(*cl.options.dataDir);
        } else {
            setenv("VITREL_DATA_DIR", dir.c_str(), 1);
            Engine::Storage::SetDataFolderOverride({});
        }
    }
    std::optional<std::string> m_previousEnv;
};

TEST_P(DefaultSaveFolder, IsTheEnginesDataFolder) {
    const std::filesystem::path data = m_folder / "data";
    StartWith(data);
    EXPECT_EQ(KeyValueSaveFileStream("Profile").FilePath(), data / "Profile.sav");

    DefaultSave::SetCustomDefaultSave(std::make_unique<KeyValueSaveFileStream>(DefaultSave::SAVE_NAME));
    DefaultSave::Instance().SetInt("param:sc", 3);
    DefaultSave::Instance().Save();
    EXPECT_TRUE(std::filesystem::exists(data / "CoreSave.sav"));

    // Switching to another save name must show none of the values of the first. Switching back
    // builds a new store, so the 3 read at the end comes from the file, not from memory.
    DefaultSave::SetCustomDefaultSave(std::make_unique<KeyValueSaveFileStream>("Profile"));
    EXPECT_EQ(DefaultSave::Instance().GetInt("param:sc"), 0);
    DefaultSave::SetCustomDefaultSave(std::make_unique<KeyValueSaveFileStream>(DefaultSave::SAVE_NAME));
    EXPECT_EQ(DefaultSave::Instance().GetInt("param:sc"), 3);
}

INSTANTIATE_TEST_SUITE_P(Given, DefaultSaveFolder,
                         ::testing::Values(DataFolderCase{"CommandLine", true}, DataFolderCase{"Environment", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
