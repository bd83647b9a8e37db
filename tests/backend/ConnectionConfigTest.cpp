#include "backend/ConnectionConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

#include "backend/BackendTestSupport.h"

using Corvane::Zephron::ConnectionConfig;

namespace {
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
    EXPECT_EQ(config.ServerURL, "http://127.0.0.1:9/api");
    EXPECT_EQ(config.AppKey, "other-app");
    EXPECT_EQ(config.AppSecretBytes.Bytes, (std::vector<uint8_t>{0xA0, 0xB1}));
    EXPECT_TRUE(config.IsComplete());
}

TEST(ConnectionConfig, MalformedSecretsAreRefusedWithoutShowingThem) {
    ConnectionConfig config = Vitrel::Tests::TestConfig();
    const auto secretBefore = config.AppSecretBytes.Bytes;
    const auto constantBefore = config.ControlBytes.Bytes;
    ScopedEnv secret("VITREL_BACKEND_APP_SECRET", "zz-not-hex-SECRETVALUE");
    ScopedEnv constant("VITREL_BACKEND_CONTROL_BYTES", "0011");  // too short
    Vitrel::Tests::LogCapture log;
    config.ApplyEnvironmentOverrides();
    EXPECT_EQ(config.AppSecretBytes.Bytes, secretBefore);
    EXPECT_EQ(config.ControlBytes.Bytes, constantBefore);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("VITREL_BACKEND_APP_SECRET"), std::string::npos);
    EXPECT_EQ(log.All().find("SECRETVALUE"), std::string::npos);
}

TEST(ConnectionConfig, ShippedAssetIsComplete) {
    const char* contentDir = std::getenv("VITREL_CONTENT_DIR");
    ASSERT_NE(contentDir, nullptr);
    std::ifstream file(std::string(contentDir) + "/Resources/Zephron/ConnectionConfig.json");
    ASSERT_TRUE(file.good());
    const nlohmann::json asset = nlohmann::json::parse(file);
    EXPECT_EQ(asset["$type"], "ConnectionConfig");
    ConnectionConfig config;
    config.AppKey = asset["AppKey"];
    config.ServerURL = asset["ServerURL"];
    config.AppSecretBytes.Bytes = ConnectionConfig::ParseHex(asset["AppSecretBytes"]["Bytes"].get<std::string>()).value();
    config.ControlBytes.Bytes = ConnectionConfig::ParseHex(asset["ControlBytes"]["Bytes"].get<std::string>()).value();
    EXPECT_TRUE(config.IsComplete());
    EXPECT_NE(config.ServerURL.back(), '/');
}
