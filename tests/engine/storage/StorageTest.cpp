/*
 * Checks which folders are chosen for saved data and for content, depending on an override and on
 * environment variables. The data folder cases run through one parameterized test, which sets the
 * variables, asks for the path and expects the folder to exist afterwards. Environment and
 * override belong to the whole process, so ScopedEnv restores the variables and the test clears
 * the override itself.
 */
#include "engine/storage/Storage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {
namespace {

// Sets environment values for one test and puts the old ones back.
class ScopedEnv {
public:
    // Takes a copy of the old value before changing it, since the pointer from getenv may not stay
    // valid. An empty optional means the variable was not set, which differs from set but empty. A
    // null value removes the variable.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        m_saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // Goes backwards so that a name set twice ends with its first value: A, then B, then C
        // saves A and B, and restoring B before A leaves A.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// Null leaves a variable unset, while "" sets it to an empty text.
struct FolderCase {
    const char* overrideFolder;
    const char* dataDir;
    const char* xdg;
    const char* home;
    const char* expected;
};

// "@" in a case stands for a temporary folder of this test.
class DataFolder : public ::testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-folders-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_base = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_base); }
    // "@/env" becomes the temporary folder followed by "/env"; a text without a leading "@", such
    // as "relative/xdg", stays as it is.
    std::string At(const char* text) const {
        if (!text) return {};
        std::string s = text;
        if (s.rfind('@', 0) == 0) s = m_base + s.substr(1);
        return s;
    }
    std::string m_base;
};

TEST_P(DataFolder, FollowsOverrideThenEnvironment) {
    const FolderCase& c = GetParam();
    ScopedEnv env;
    std::string dataDir = At(c.dataDir), xdg = At(c.xdg), home = At(c.home);
    // The test for null looks at the case and not at the string, because At turns null into an
    // empty text and the two must stay distinct.
    env.Set("VITREL_DATA_DIR", c.dataDir ? dataDir.c_str() : nullptr);
    env.Set("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
    env.Set("HOME", c.home ? home.c_str() : nullptr);
    Storage::SetDataFolderOverride(At(c.overrideFolder));
    EXPECT_EQ(Storage::PersistentDataPath(), std::filesystem::path(At(c.expected)));
    // SetUp made only the base folder, so asking for the path must have created the rest.
    EXPECT_TRUE(std::filesystem::is_directory(At(c.expected)));
    Storage::SetDataFolderOverride({});
}

// The last case shows two values being passed over: an empty VITREL_DATA_DIR and a relative
// XDG_DATA_HOME, which leaves HOME. Only the paths built from XDG_DATA_HOME and HOME get "vitrel"
// added.
INSTANTIATE_TEST_SUITE_P(
    Rules, DataFolder,
    ::testing::Values(FolderCase{"@/over", "@/env", "@/xdg", "@/home",
                                 "@/over"},
                      FolderCase{nullptr, "@/env", "@/xdg", "@/home",
                                 "@/env"},
                      FolderCase{nullptr, nullptr, "@/xdg", "@/home", "@/xdg/vitrel"},
                      FolderCase{nullptr, "", "relative/xdg", "@/home",
                                 "@/home/.local/share/vitrel"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return "Case" + std::to_string(info.index); });

TEST(StreamingAssets, IsInsideTheContentFolder) {
    ScopedEnv env;
    env.Set("VITREL_CONTENT_DIR", "/nonexistent/content");
    EXPECT_EQ(Storage::StreamingAssetsPath(), std::filesystem::path("/nonexistent/content/StreamingAssets"));
}

// With no variable set and no content beside the test program (it sits three
// folders deep in its build tree), the content is the checkout's, whatever
// the working folder.
TEST(ContentFolder, FallsBackToTheCheckoutTheBuildWasConfiguredFrom) {
    ScopedEnv env;
    env.Set("VITREL_CONTENT_DIR", nullptr);
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path("/");
    const std::filesystem::path folder = Storage::ContentFolder();
    // The working folder is put back before the checks, so a failure cannot leave later tests in
    // "/".
    std::filesystem::current_path(cwd);
    std::error_code ec;
    // Compares the folders on disk, not their spelling. With ec, a folder that does not exist
    // gives false instead of an exception.
    EXPECT_TRUE(std::filesystem::equivalent(folder, std::filesystem::path(VITREL_TEST_SOURCE_DIR) / "content", ec)) << folder;
    EXPECT_EQ(Storage::StreamingAssetsPath(), folder / "StreamingAssets");
}

}  // namespace
}  // namespace Engine
