// The SDK pump on the first scene's object, driven by the engine's frames.
#include "platform/sdk/SdkProvider.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "platform/sdk/AccessApi.h"
#include "platform/sdk/AndroidSdk.h"
#include "platform/sdk/IAccessApi.h"
#include "platform/sdk/LumoraGamesSdk.h"
#include "platform/sdk/ResponseManager.h"
#include "SdkTestSupport.h"

namespace Lumora::Games {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class SdkProviderTest : public Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        m_app = std::make_unique<Engine::Application>();
        m_app->scenes().RegisterScene("Entry", [](Engine::Scene& scene) {
            Engine::GameObject::Create("SdkProvider", scene)->AddComponent<SdkProvider>();
        });
        m_app->scenes().RegisterScene("Menu", [](Engine::Scene&) {});
    }
    void TearDown() override {
        m_app.reset();
        SdkTest::TearDown();
    }
    void Load(const char* scene) {
        m_app->scenes().LoadScene(scene);
        m_app->RunFrames(1, kFrame);
    }

    std::unique_ptr<Engine::Application> m_app;
};

TEST_F(SdkProviderTest, ThePumpIsKeptAcrossLoadsAndACopyFromAReloadedEntryRemovesItself) {
    m_standIn->SetRecordCalls(true);
    // The facade read before any provider exists makes the back end.
    EXPECT_TRUE(LumoraGamesSdk::Instance().IsAccessFeatureSupported());
    EXPECT_EQ(SdkProvider::GetMainThread(), std::thread::id());
    Engine::ScopedLogCapture log;
    Load("Entry");
    Settle();  // the log is read below; the platform's thread logs its first event
    std::vector<SdkProvider*> providers = Engine::FindObjectsOfType<SdkProvider>();
    ASSERT_EQ(providers.size(), 1u);
    Engine::Ref<SdkProvider> first(providers[0]);
    EXPECT_EQ(SdkProvider::GetMainThread(), std::this_thread::get_id());
    EXPECT_NE(log.Text().find("SdkProvider created on SdkProvider\n"), std::string::npos);

    Load("Menu");
    Load("Entry");
    m_app->RunFrames(1, kFrame);
    providers = Engine::FindObjectsOfType<SdkProvider>();
    ASSERT_EQ(providers.size(), 1u);
    EXPECT_EQ(first.get(), providers[0]);
    EXPECT_NE(log.Text().find("this copy removes itself"), std::string::npos);
    std::vector<Engine::JavaCall> calls = m_standIn->RecordedCalls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const Engine::JavaCall& c) { return c.member == "init"; }), 1);
}

TEST_F(SdkProviderTest, EachFrameDrainsTheResponsesThenRunsTheSubscribers) {
    Load("Entry");
    std::vector<std::string> ran;
    Base::Action update([&] { ran.push_back("update"); });
    SdkProvider::GetSdk().OnUpdate.Add(update);
    ResponseManager::AddNewResponseFromAnyThread(ResponseDispatcher([&] {
        ran.push_back("first");
        // Added while the drain runs, from this thread and from another: the
        // same drain runs both.
        ResponseManager::AddNewResponseFromAnyThread(ResponseDispatcher([&] { ran.push_back("same thread"); }));
        std::thread other([&] {
            ResponseManager::AddNewResponseFromAnyThread(ResponseDispatcher([&] { ran.push_back("other thread"); }));
        });
        other.join();
    }));
    ResponseManager::AddNewResponseFromAnyThread(ResponseDispatcher());  // no action: nothing runs
    m_app->RunFrames(1, kFrame);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "same thread", "other thread", "update"}));
    SdkProvider::GetSdk().OnUpdate.Remove(update);
}

TEST_F(SdkProviderTest, AccountEventsReachTheGameAtTheNextFrameInArrivalOrder) {
    Load("Entry");
    Settle();
    m_app->RunFrames(1, kFrame);  // the account event sent at registration
    Player::Access::IAccessApi& access = *LumoraGamesSdk::Instance().AccessApi();
    std::vector<std::string> heard;
    access.OnLumoraUIShown.Add(Base::Action([&] { heard.push_back("shown"); }));
    access.OnLumoraUIHidden.Add(Base::Action([&] { heard.push_back("hidden"); }));
    access.OnPlayerAccessChanged.Add(Base::Delegate<void(std::shared_ptr<const Player::Access::PlayerAccessEvent>)>(
        [&](std::shared_ptr<const Player::Access::PlayerAccessEvent> e) { heard.push_back(ToString(e->EventType())); }));

    m_standIn->SwitchProfile("p2");
    m_standIn->ShowScreen();
    m_standIn->HideScreen();
    Settle();
    EXPECT_TRUE(heard.empty());
    m_app->RunFrames(1, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"PlayerSwitched", "shown", "hidden"}));

    // An unknown event between two: the frame logs the not-implemented error
    // and goes on; what stood behind it comes at the next frame.
    heard.clear();
    auto& queue = dynamic_cast<Player::Access::AccessApi&>(access);
    queue.AddLumoraEvent(R"({"eventId":"onLumoraUiVisible","eventMsg":""})");
    queue.AddLumoraEvent(R"({"eventId":"onPlatformNews","eventMsg":""})");
    queue.AddLumoraEvent(R"({"eventId":"onLumoraUiHidden","eventMsg":""})");
    Engine::ScopedLogCapture log;
    m_app->RunFrames(1, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown"}));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1);
    EXPECT_NE(log.Text().find("Not implemented yet"), std::string::npos) << log.Text();
    m_app->RunFrames(1, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "hidden"}));
}

}  // namespace
}  // namespace Lumora::Games
