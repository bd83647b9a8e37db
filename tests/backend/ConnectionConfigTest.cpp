/*
 * Checks how backend connection settings are put together from code, environment variables and
 * JSON content. The first two tests apply the environment to a ready-made object, while the
 * fixture tests load the settings through the resource system or the configuration registry. The
 * registry and the resource cache are shared by the whole process, so the fixture clears both
 * before and after each test. Tests that write their own files must switch to a temporary content
 * root first, then write, and only then load.
 */
#include "backend/ConnectionConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "backend/BackendTestSupport.h"
#include "backend/ZephronContentTypes.h"
#include "core/ConfigManager.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Debug.h"

using Corvane::Zephron::ConnectionConfig;

namespace {
// Sets a variable for the enclosing scope. The destructor removes it rather than putting back an
// earlier value, and the name is kept as a bare pointer, so it must outlive the object, as a
// string literal does.
struct ScopedEnv {
    const char* name;
    ScopedEnv(const char* n, const char* value) : name(n) { setenv(n, value, 1); }
    ~ScopedEnv() { unsetenv(name); }
};
}  // namespace

TEST(ConnectionConfig, EnvironmentOverridesTheSettings) {
    ConnectionConfig config = Vitrel::Tests::TestConfig();
    ScopedEnv url("VITREL_BACKEND_URL", "http://127.0.0.1:9/api/");
    ScopedEnv key("VITREL_BACKEND_APP_KEY", "other-app");
    ScopedEnv secret("VITREL_BACKEND_APP_SECRET", "A0B1");
    config.ApplyEnvironmentOverrides();
    // The trailing slash is dropped: ".../api/" becomes ".../api".
    EXPECT_EQ(config.ServerURL, "http://127.0.0.1:9/api");
    EXPECT_EQ(config.AppKey, "other-app");
    // Upper-case digits are accepted, and two bytes are enough for the secret: unlike the control
    // bytes it has no fixed length.
    EXPECT_EQ(config.AppSecretBytes.Bytes, (std::vector<uint8_t>{0xA0, 0xB1}));
    EXPECT_TRUE(config.IsComplete());
}

TEST(ConnectionConfig, MalformedSecretsAreRefusedWithoutShowingThem) {
    ConnectionConfig config = Vitrel::Tests::TestConfig();
    const auto secretBefore = config.AppSecretBytes.Bytes;
    const auto constantBefore = config.ControlBytes.Bytes;
    // Refused for its characters, whereas the control bytes below are valid hexadecimal and fail
    // on their length of two bytes.
    ScopedEnv secret("VITREL_BACKEND_APP_SECRET", "zz-not-hex-SECRETVALUE");
    ScopedEnv constant("VITREL_BACKEND_CONTROL_BYTES", "0011");  // too short
    Vitrel::Tests::LogCapture log;
    config.ApplyEnvironmentOverrides();
    EXPECT_EQ(config.AppSecretBytes.Bytes, secretBefore);
    EXPECT_EQ(config.ControlBytes.Bytes, constantBefore);
    // One line per refused variable, the secret's first. A further message in this path would
    // break the count.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("VITREL_BACKEND_APP_SECRET"), std::string::npos);
    EXPECT_EQ(log.All().find("SECRETVALUE"), std::string::npos);
}

// The settings as the game reads them: the shipped file through the
// content system and the configuration registry.
class ConnectionConfigAsset : public ::testing::Test {
protected:
    static constexpr const char* kPath = "Zephron/ConnectionConfig";

    // The content types are registered before the test body loads anything.
    void SetUp() override {
        Corvane::Zephron::RegisterContentTypes();
        // An earlier test of the program may have left the shipped settings
        // cached under the same path (a registry made on first use loads
        // them): each test reads its own file.
        Corvane::Core::ConfigManager::s_instance.reset();
        Engine::Resources::UnloadAll();
    }
    // Drops the cached objects before the root they were read from goes away. m_root stays empty
    // in tests that use the shipped content, so nothing is deleted for them.
    void TearDown() override {
        Corvane::Core::ConfigManager::s_instance.reset();
        Engine::Resources::UnloadAll();
        if (!m_root.empty()) {
            Engine::ContentPaths::SetRootOverride({});
            std::filesystem::remove_all(m_root);
        }
    }

    // Moves the content root to an empty temporary folder.
    void UseTemporaryRoot() {
        // mkdtemp writes the chosen name over the six X characters, so it needs a writable buffer
        // and the path is taken from it afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-connection-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        // Write opens files without creating folders, so both levels must exist beforehand.
        std::filesystem::create_directories(m_root / "Resources/Zephron");
        Engine::ContentPaths::SetRootOverride(m_root);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is complete
    // on disk before a following load.
    void Write(const std::string& file, const std::string& text) { std::ofstream(m_root / "Resources" / file) << text; }
    // Reads the file directly, not through the content system. A file that cannot be opened gives
    // an empty text, which the caller has to check.
    static std::string ShippedText() {
        const char* contentDir = std::getenv("VITREL_CONTENT_DIR");
        // A std::string must not be built from a null pointer, hence the fallback when the
        // variable is unset.
        std::ifstream file(std::string(contentDir ? contentDir : "") + "/Resources/Zephron/ConnectionConfig.json");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path m_root;
};

TEST_F(ConnectionConfigAsset, ShippedFileLoadsComplete) {
    Engine::ScopedLogCapture log;
    auto config = Engine::Resources::Load<ConnectionConfig>(kPath);
    ASSERT_NE(config, nullptr) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
    EXPECT_TRUE(config->IsComplete());
    EXPECT_EQ(config->ControlBytes.Bytes.size(), ConnectionConfig::ControlBytesLength);
    // Request paths begin with a slash, so a URL ending in one would double it.
    EXPECT_NE(config->ServerURL.back(), '/');
    EXPECT_EQ(config->name(), "ConnectionConfig");
}

// The registry list naming the shipped file, as the game's registry will.
TEST_F(ConnectionConfigAsset, ConfigManagerHoldsTheShippedSettings) {
    const std::string shipped = ShippedText();
    ASSERT_FALSE(shipped.empty());
    UseTemporaryRoot();
    Write("Zephron/ConnectionConfig.json", shipped);
    // The reference is spelled like kPath: relative to Resources and without the extension.
    Write("ConfigManagerData.json", R"({"$type": "Corvane.Core.ConfigManager",
                                        "AllConfigs": [{"$ref": "Zephron/ConnectionConfig"}]})");
    Engine::ScopedLogCapture log;
    // Both files must be written by now, because the first Instance() call after the reset in
    // SetUp builds the registry from them.
    auto config = Corvane::Core::ConfigManager::Instance()->GetConfig<ConnectionConfig>();
    ASSERT_NE(config, nullptr) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
    // Compares pointers: the registry and a direct load share one cached object.
    EXPECT_EQ(config, Engine::Resources::Load<ConnectionConfig>(kPath));
    EXPECT_TRUE(config->IsComplete());
}

TEST_F(ConnectionConfigAsset, EnvironmentWinsOverTheFile) {
    ScopedEnv url("VITREL_BACKEND_URL", "http://127.0.0.1:8080/");
    ScopedEnv constant("VITREL_BACKEND_CONTROL_BYTES", "000102030405060708090a0b0c0d0e0f");
    // The variables are set before the load, which applies them itself: no call to
    // ApplyEnvironmentOverrides is made here.
    auto config = Engine::Resources::Load<ConnectionConfig>(kPath);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ServerURL, "http://127.0.0.1:8080");
    EXPECT_EQ(config->ControlBytes.Bytes, *ConnectionConfig::ParseHex("000102030405060708090a0b0c0d0e0f"));
    EXPECT_EQ(config->AppKey, "vitrel-android");  // not overridden: the file's value
}

// A byte array that is not hexadecimal text fails the load, and the
// message does not repeat the (secret) text.
class MalformedBytes : public ConnectionConfigAsset, public ::testing::WithParamInterface<const char*> {};

TEST_P(MalformedBytes, FailTheLoadWithoutShowingTheValue) {
    UseTemporaryRoot();
    // The parameter is pasted in as raw JSON, so the text cases bring their own quotes and the
    // array case has none.
    Write("Zephron/ConnectionConfig.json",
          std::string(R"({"$type": "ConnectionConfig", "AppKey": "k", "ServerURL": "http://127.0.0.1:1",
                          "AppSecretBytes": {"$type": "SpecialByteArray", "Bytes": )") +
              GetParam() + R"(}, "ControlBytes": {"Bytes": "e5f1f6a44ea4a59c71794dc52561c358"}})");
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Engine::Resources::Load<ConnectionConfig>(kPath), nullptr);
    EXPECT_GT(log.Count(Engine::LogType::Error), 0);
    // The message must still name the member, so that the bad entry can be found without its
    // value.
    EXPECT_NE(log.Text().find("AppSecretBytes"), std::string::npos) << log.Text();
    EXPECT_EQ(log.Text().find("SECRET"), std::string::npos) << log.Text();
}

// Three ways to be malformed: an even number of characters with some that are not hexadecimal, an
// odd number of characters (11), and a list of numbers in place of a text.
INSTANTIATE_TEST_SUITE_P(ConnectionConfigAsset, MalformedBytes,
                         ::testing::Values(R"("f063SECRETdb")", R"("f063SECRET0")", "[240, 99]"));
