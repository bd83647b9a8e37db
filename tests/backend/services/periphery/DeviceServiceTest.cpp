// Device registration against the fake backend, with the device facts
// answered by the platform's Java stand-ins.
#include "backend/services/periphery/DeviceService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/services/liveops/LiveOpsTestSupport.h"
#include "core/platform/Parameters.h"
#include "engine/platform/CorvaneUtilitiesStandIn.h"
#include "engine/platform/DefaultStandIns.h"
#include "engine/platform/InProcessJavaBridge.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "support/TestFolder.h"

using Corvane::Zephron::Services::DeviceService;

namespace {

class DeviceServiceTest : public Vitrel::Tests::LiveOpsTest {
protected:
    std::filesystem::path folder;
    std::shared_ptr<Engine::InProcessJavaBridge> bridge = std::make_shared<Engine::InProcessJavaBridge>();
    std::shared_ptr<Engine::JavaBridge> previousBridge;
    std::shared_ptr<DeviceService> service = std::make_shared<DeviceService>();

    void SetUp() override {
        LiveOpsTest::SetUp();
        folder = Vitrel::Tests::TestFolder("vitrel-device");
        std::filesystem::create_directories(folder);
        Engine::Storage::SetDataFolderOverride(folder);
        Engine::InstallDefaultStandIns(*bridge);
        previousBridge = Engine::JavaBridge::SetCurrent(bridge);
        auto& facts = Engine::CorvaneUtilitiesStandIn::Find(*bridge)->facts();
        facts.androidId = "0123456789abcdef";
        facts.device = "Pixel 7";
        facts.tablet = true;
        facts.sdkVersion = "34";
        facts.locale = "es_MX";
        facts.carrier = "Movistar";
        Corvane::Core::Parameters::Reset();
        manager.services.push_back(service);
        service->Start(*requests, manager);
    }
    void TearDown() override {
        LiveOpsTest::TearDown();
        Corvane::Core::Parameters::Reset();
        Engine::JavaBridge::SetCurrent(previousBridge);
        Engine::PlayerPrefs::Unload();
        Engine::Storage::SetDataFolderOverride({});
        std::filesystem::remove_all(folder);
    }

    // The user service announces a login.
    void LogIn(const std::string& sessionId) {
        auto user = SignIn(sessionId);
        users->LoginChanged.Invoke(user);
        ASSERT_TRUE(Vitrel::Tests::DriveUntil(transport, [this] { return requests->InflightCount() == 0; }));
    }
};

TEST_F(DeviceServiceTest, ALoginWithASessionSendsTheDeviceFactsInOrder) {
    LogIn("S-1");
    const auto sent = RequestsTo(DeviceService::SetURL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg["session_id"], "S-1");
    EXPECT_EQ(sent[0].msg["device_id_type"], "odin1_id");
    EXPECT_EQ(sent[0].msg["device_identifier"], "0123456789abcdef");
    EXPECT_EQ(sent[0].msg["device_type"], "tablet");
    EXPECT_EQ(sent[0].msg["device"], "Pixel 7");
    EXPECT_EQ(sent[0].msg["os_version"], "34");
    EXPECT_EQ(sent[0].msg["locale"], "es_MX");
    EXPECT_EQ(sent[0].msg["carrier"], "Movistar");
    EXPECT_EQ(sent[0].msg["security_score"], 0);
    size_t at = 0;
    for (const char* key : {"\"device_id_type\"", "\"device_identifier\"", "\"device_type\"", "\"device\"",
                            "\"os_version\"", "\"locale\"", "\"carrier\"", "\"security_score\""}) {
        const size_t found = sent[0].msgText.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " in " << sent[0].msgText;
        at = found;
    }
}

TEST_F(DeviceServiceTest, NoSessionOrNoDeviceIdSendsNothing) {
    LogIn("");
    users->LoginChanged.Invoke(nullptr);
    // A device that reports no id.
    auto parameters = std::make_shared<Engine::JavaStandInClass>(
        *bridge->FindClass(Engine::CorvaneUtilitiesStandIn::ParametersClassName));
    parameters->StaticMethod("getAndroidId", 0, [](Engine::JavaStandInCall&) { return Engine::JavaValue(std::string()); });
    bridge->RegisterClass(parameters);
    Corvane::Core::Parameters::Reset();
    LogIn("S-2");
    EXPECT_TRUE(RequestsTo(DeviceService::SetURL).empty());
}

TEST_F(DeviceServiceTest, AGoneServiceIsNotCalled) {
    service.reset();
    manager.services.pop_back();
    LogIn("S-3");
    EXPECT_TRUE(RequestsTo(DeviceService::SetURL).empty());
}

}  // namespace
