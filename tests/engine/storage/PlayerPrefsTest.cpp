/*
 * Checks that stored settings survive restarts, interrupted saves and damaged files. Each test
 * works in a temporary data folder of its own, and Restart sets that folder again, which makes the
 * next access read from disk and forgets unsaved changes. The tests then put broken text, missing
 * files or leftovers where the settings belong, and look at the values, the log and the files
 * beside it. Three kinds of neighbour matter: the temporary file of a save in progress, the backup
 * of the save before, and the copies set aside with names ending in .corrupt.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <fstream>

#include "engine/runtime/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {

// PlayerPrefs is reached through static functions, so its state outlives a test. Changing the data
// folder in SetUp and TearDown is what keeps one test's settings out of the next.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-data-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so pattern holds the real
        // folder afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        Storage::SetDataFolderOverride(m_folder);
    }
    void TearDown() override {
        // The override goes first, so the settings no longer point at the folder when it is
        // deleted.
        Storage::SetDataFolderOverride({});
        std::filesystem::remove_all(m_folder);
    }
    // What a new run of the application in the same data folder sees.
    void Restart() { Storage::SetDataFolderOverride(m_folder); }
    std::filesystem::path File() const { return m_folder / "storedsettings.json"; }
    // Writes around PlayerPrefs, replacing what was there. The stream is a temporary that closes
    // at the end of the statement, so the text is in the file on return.
    static void WriteRaw(const std::filesystem::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    std::filesystem::path m_folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    PlayerPrefs::SetInt("vt:quality_setting", 2);
    PlayerPrefs::SetFloat("volume", 0.1f);
    // The escapes are UTF-8 bytes, so the text must come back byte for byte and not only as ASCII.
    PlayerPrefs::SetString("locale_key", "Fr \xC3\xA9t\xC3\xA9");
    PlayerPrefs::SetInt("deleted", 1);
    PlayerPrefs::DeleteKey("deleted");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::FilePath(), File());

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("vt:quality_setting"), 2);
    // 0.1f has no exact decimal or binary form, so the file needs enough digits to give back the
    // same float.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);  // exactly
    EXPECT_EQ(PlayerPrefs::GetString("locale_key"), "Fr \xC3\xA9t\xC3\xA9");
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotOnDisk) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("a", 2);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

// A getter of another kind treats the key as absent and returns the caller's default: the text
// under "k" gives 7 and 1.5. Setting an int then replaces the text instead of standing beside it.
TEST_F(PlayerPrefsTest, AKeyHoldsOneKindOfValue) {
    PlayerPrefs::SetString("k", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 1.5f), 1.5f);
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(PlayerPrefsTest, AnInterruptedSaveLosesNothing) {
    PlayerPrefs::SetInt("score", 10);
    ASSERT_TRUE(PlayerPrefs::Save());
    // A crash between writing the temporary file and renaming it leaves the
    // temporary file beside the last complete save.
    WriteRaw(AtomicFile::TempPath(File()), "{\"version\": 1, \"settings\": [{\"key\": \"sco");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 10);
    // The leftover is gone once the settings have been read, and its half-written text has not
    // replaced the score of 10.
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(File())));
}

TEST_F(PlayerPrefsTest, SavesKeepThePreviousFileAsBackup) {
    PlayerPrefs::SetInt("v", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("v", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string backup;
    ASSERT_TRUE(AtomicFile::Read(AtomicFile::BackupPath(File()), backup));
    // The first save wrote 1 and the second moved that file to the backup. The search text
    // includes the space after the colon, so it depends on how the JSON is laid out.
    EXPECT_NE(backup.find("\"int\": 1"), std::string::npos) << backup;
}

// One way to lose the main file, and the part of the log message that must name it.
struct DamageCase {
    const char* name;
    bool removeFile;       // else the file is overwritten with garbage
    const char* logged;
};

class DamagedSettings : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSettings, AreRestoredFromTheBackup) {
    // Two saves are needed: after them the file holds 2 and the backup 1, so the value read later
    // shows which one was used.
    PlayerPrefs::SetInt("v", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("v", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    if (GetParam().removeFile) std::filesystem::remove(File());
    else WriteRaw(File(), "{\"version\": 1, \"sett");

    // Must start before the restart, since the message is logged when the settings are read again.
    ScopedLogCapture log;
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 1);  // the save before the damage
    EXPECT_NE(log.Text().find(GetParam().logged), std::string::npos) << log.Text();
    // The restored settings are on disk again.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 1);
}

// The lambda turns the case name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedSettings,
                         ::testing::Values(DamageCase{"missing", true, "are missing; restored from storedsettings.json.bak"},
                                           DamageCase{"garbage", false, "are damaged; restored from storedsettings.json.bak"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no backup to turn to, the settings start empty with exactly one error, and saving still
// works afterwards.
TEST_F(PlayerPrefsTest, DamagedWithoutBackupStartsEmptyAndSays) {
    WriteRaw(File(), "not json");
    ScopedLogCapture log;
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("v"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    PlayerPrefs::SetInt("v", 5);
    EXPECT_TRUE(PlayerPrefs::Save());
}

struct UnreadableCase {
    const char* name;
    const char* contents;
    bool readable;  // else the file's permissions forbid reading it
};

class UnreadableSettings : public PlayerPrefsTest, public ::testing::WithParamInterface<UnreadableCase> {};

// Two runs that each save at exit must not wear the unreadable file away
// through the backup: it is kept aside before anything replaces it.
TEST_P(UnreadableSettings, AreKeptAsideBeforeAnySave) {
    const UnreadableCase& c = GetParam();
    WriteRaw(File(), c.contents);
    if (!c.readable) std::filesystem::permissions(File(), std::filesystem::perms::none);
    // Permissions do not stop root; the runs then happen as an ordinary user.
    const bool root = ::geteuid() == 0;
    // The files are handed to the same id that the child process takes on below, so it can replace
    // files in the folder while the missing read permission still holds for it.
    if (root) {
        ASSERT_EQ(::chown(m_folder.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(File().c_str(), 65534, 65534), 0);
    }
    // Runs in the child process of EXPECT_EXIT, so changing the user and the settings in memory
    // does not touch the test process. Each exit code other than 0 marks the step that failed.
    const auto twoRuns = [&] {
        // The group is changed first, because after setuid the process no longer has the right to
        // change it.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        for (int run = 0; run < 2; ++run) {
            Restart();
            // The file without read permission does hold "v", so finding the key would mean that
            // the file had been read after all.
            if (PlayerPrefs::HasKey("v")) std::_Exit(4);
            PlayerPrefs::SetInt("run", run);
            if (!PlayerPrefs::Save()) std::_Exit(5);
        }
        // _Exit skips destructors and exit handlers, which belong to the test process this child
        // was copied from.
        std::_Exit(0);
    };
    // The last argument is a pattern looked for in the child's error output.
    EXPECT_EXIT(twoRuns(), ::testing::ExitedWithCode(0), "Kept the unreadable stored settings as");
    std::string kept;
    ASSERT_TRUE(AtomicFile::Read(m_folder / "storedsettings.json.corrupt", kept));
    EXPECT_EQ(kept, c.contents);
    Restart();
    // The second run stored 1, so both the reading and the saving went on normally after the file
    // was set aside.
    EXPECT_EQ(PlayerPrefs::GetInt("run", -1), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSettings,
    ::testing::Values(UnreadableCase{"Unparsable", "not json", true},
                      UnreadableCase{"NoReadPermission", R"({"version": 1, "settings": [{"key": "v", "int": 7}]})", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Entries that parse but do not fit are dropped; the file as it was is kept
// aside before the next save writes it without them, and a later damaged
// file never replaces an earlier copy.
TEST_F(PlayerPrefsTest, DroppedEntriesKeepTheOriginalAside) {
    // Each text has one good entry and one that does not fit: a string where a number belongs, and
    // 99999999999, which is above the 2147483647 a 32-bit int can hold.
    const std::string damaged[] = {
        R"({"version": 1, "settings": [{"key": "good", "int": 3}, {"key": "kind", "int": "12345"}]})",
        R"({"version": 1, "settings": [{"key": "good", "int": 4}, {"key": "wide", "int": 99999999999}]})",
    };
    int expected = 3;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        WriteRaw(File(), text);
        ScopedLogCapture log;
        Restart();
        // Expects 3 for the first text and 4 for the second. The increment happens here, so the
        // check after the next restart uses expected - 1.
        EXPECT_EQ(PlayerPrefs::GetInt("good"), expected++) << "the entries that fit still load";
        EXPECT_FALSE(PlayerPrefs::HasKey("kind"));
        EXPECT_FALSE(PlayerPrefs::HasKey("wide"));
        EXPECT_NE(log.Text().find("dropped entries that could not be read (1); the original is kept as"), std::string::npos)
            << log.Text();
        // Reading the same text twice must not set a second copy aside; the check for .corrupt.2
        // at the end would find it.
        Restart();  // a run that ends without saving reads the same text again
        EXPECT_EQ(PlayerPrefs::GetInt("good"), expected - 1);
        // Two exits that save rotate the original out of the file and its backup.
        for (int run = 0; run < 2; ++run) {
            PlayerPrefs::SetInt("run", run);
            ASSERT_TRUE(PlayerPrefs::Save());
            Restart();
        }
    }
    std::string first, second;
    ASSERT_TRUE(AtomicFile::Read(m_folder / "storedsettings.json.corrupt", first));
    ASSERT_TRUE(AtomicFile::Read(m_folder / "storedsettings.json.corrupt.1", second));
    EXPECT_EQ(first, damaged[0]);
    EXPECT_EQ(second, damaged[1]);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "storedsettings.json.corrupt.2"))
        << "neither a text kept already nor a good file is copied";
}

TEST_F(PlayerPrefsTest, TwoUnreadableFilesInARowAreBothKept) {
    for (const char* text : {"not json", "[still not]"}) {
        WriteRaw(File(), text);
        Restart();
        // The copy has to exist by the end of this read, because the next pass overwrites the file
        // and nothing is saved in between.
        EXPECT_FALSE(PlayerPrefs::HasKey("v"));
    }
    std::string first, second;
    ASSERT_TRUE(AtomicFile::Read(m_folder / "storedsettings.json.corrupt", first));
    ASSERT_TRUE(AtomicFile::Read(m_folder / "storedsettings.json.corrupt.1", second));
    EXPECT_EQ(first, "not json");
    EXPECT_EQ(second, "[still not]");
}

TEST_F(PlayerPrefsTest, ASaveThatCannotBeWrittenIsReported) {
    std::filesystem::path blocker = m_folder / "file";
    WriteRaw(blocker, "x");
    // A regular file cannot have children, so creating this folder fails for root as well, which a
    // mere lack of permission would not ensure.
    Storage::SetDataFolderOverride(blocker / "inside");  // a folder under a file
    ScopedLogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_NE(log.Text().find("Stored settings could not be saved"), std::string::npos) << log.Text();
}

}  // namespace
}  // namespace Engine
