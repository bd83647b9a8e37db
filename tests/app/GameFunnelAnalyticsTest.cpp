// The funnel's steps as "funnel.nuf" events at a recording provider: the
// parameters, player one's controller, and the online check.
#include "app/GameFunnelAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/NetworkState.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "input/InputManager.h"
#include "platform/analytics/AnalyticsWorld.h"

namespace Vitrel {
namespace {

using Corvane::Analytics::AnalyticEvent;
using Corvane::Core::NetworkState;

// Each test sends funnel steps or ready-made events and then reads what a recording provider
// received. SetUp builds the analytics around that provider, reports the network as connected,
// swaps the funnel sender out and lets the game install its own. The sender, the network state and
// the device layouts are shared by the whole process, so TearDown puts the earlier sender back and
// empties the layouts. Param looks up one attribute of a sent event by the event's position and
// the attribute's name.
class GameFunnel : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsTests::MakeAnalytics({provider});
        NetworkState::Instance()->OnNetworkConnectivityChanged("true");
        // The call hands back the sender it replaces, which is kept so that TearDown can restore
        // it.
        m_previous = AnalyticsUtils::SetFunnelSender(nullptr);
        // Has to follow the swap above: in the other order the null sender would replace the one
        // the game installs, and the funnel steps would never reach the provider.
        GameFunnelAnalytics::Install();
    }
    void TearDown() override {
        AnalyticsUtils::SetFunnelSender(std::move(m_previous));
        Input::InputManager::LastActiveDeviceLayout.clear();
    }
    template <typename T>
    T Param(size_t index, const std::string& name) const {
        // Both at() calls throw for a missing event or name, and std::get throws when the
        // attribute holds another type. T must therefore match the stored type exactly, for
        // example int32_t for a number and std::string for text.
        return std::get<T>(provider->sent.at(index).Attributes.at(name));
    }

    Engine::Application app;
    std::shared_ptr<AnalyticsTests::RecordingProvider> provider = std::make_shared<AnalyticsTests::RecordingProvider>();

private:
    AnalyticsUtils::FunnelSender m_previous;
};

TEST_F(GameFunnel, LevelStartsGoOutAsFunnelEventsWithPlayerOnesController) {
    // The two players get different devices, so "Keyboard" in the details proves that the entry
    // for index 0 was used.
    Input::InputManager::LastActiveDeviceLayout[0] = "Keyboard";
    Input::InputManager::LastActiveDeviceLayout[1] = "Gamepad";
    struct Case {
        int world, level;
        int32_t progression;
        const char* detail;
    };
    // World and level are counted from zero while the text counts from one: level 2 reads "Wave 3"
    // and world 9 reads "World 10". Level 8 is worded as a boss instead of a wave number.
    for (const Case c : {Case{0, 2, 12, "Wave 3 start"}, Case{9, 8, 105, "World 10: Boss Start"}}) {
        // Drops the event of the previous case, so the size check and index 0 below refer to this
        // case alone.
        provider->sent.clear();
        AnalyticsUtils::SendLevelStartFunnelEvent(true, c.world, c.level);
        ASSERT_EQ(provider->sent.size(), 1u) << c.detail;
        EXPECT_EQ(provider->sent[0].Name, "funnel.nuf");
        EXPECT_EQ(Param<int32_t>(0, "version"), 1);
        EXPECT_EQ(Param<int32_t>(0, "progression"), c.progression);
        EXPECT_EQ(Param<std::string>(0, "stepDetail"), c.detail);
        EXPECT_EQ(Param<std::string>(0, "details"), "Keyboard");
    }
}

TEST_F(GameFunnel, WithoutAKnownControllerThereAreNoDetails) {
    AnalyticsUtils::SendFunnelEvent(AnalyticsUtils::IntroCutScene);
    ASSERT_EQ(provider->sent.size(), 1u);
    EXPECT_EQ(Param<std::string>(0, "stepDetail"), "Intro cut sceen");
    // No layout was set for player one, so the attribute is left out altogether rather than sent
    // empty.
    EXPECT_FALSE(provider->sent[0].Attributes.contains("details"));
}

TEST_F(GameFunnel, OfflineEventsAreDroppedWithAWarning) {
    Engine::ScopedLogCapture log;
    NetworkState::Instance()->OnNetworkConnectivityChanged("false");
    AnalyticsUtils::SendFunnelEvent(AnalyticsUtils::OutroCutScene);
    // One send uses the funnel sender and this one goes to GameFunnelAnalytics directly, so both
    // routes are held to the online check and two warnings are due.
    GameFunnelAnalytics::SendLevelEndEvent(Gameplay::GameMode::Classic, 0, 0, true);
    EXPECT_TRUE(provider->sent.empty());
    const std::string text = log.Text();
    size_t count = 0;
    // Each search resumes one character after the last hit, which counts every occurrence of the
    // message and ends at npos.
    for (size_t at = text.find("Cannot send analytic event, no internet connection!"); at != std::string::npos;
         at = text.find("Cannot send analytic event, no internet connection!", at + 1))
        ++count;
    EXPECT_EQ(count, 2u);
}

TEST_F(GameFunnel, ModeParametersByMode) {
    struct Case {
        Gameplay::GameMode mode;
        bool world, level;
    };
    for (const Case c : {Case{Gameplay::GameMode::Classic, true, true}, Case{Gameplay::GameMode::Bonus, false, true},
                         Case{Gameplay::GameMode::BossRush, false, true}, Case{Gameplay::GameMode::TimeAttack, false, false}}) {
        AnalyticEvent e("x", false);
        // The same world 3 and level 4 are passed for each mode, so an attribute that is absent
        // was left out because of the mode.
        GameFunnelAnalytics::AddModeParams(e, c.mode, 3, 4);
        EXPECT_EQ(std::get<std::string>(e.Attributes.at("Mode")), Gameplay::ToString(c.mode));
        EXPECT_EQ(e.Attributes.contains("World"), c.world) << Gameplay::ToString(c.mode);
        EXPECT_EQ(e.Attributes.contains("Level"), c.level) << Gameplay::ToString(c.mode);
    }
}

TEST_F(GameFunnel, TheReadyMadeEventsCarryTheirParameters) {
    GameFunnelAnalytics::SendLevelEndEvent(Gameplay::GameMode::Classic, 0, 0, false);
    GameFunnelAnalytics::SendRestartEvent(Gameplay::GameMode::Classic, 0, 0);
    ASSERT_EQ(provider->sent.size(), 2u);
    EXPECT_EQ(provider->sent[0].Name, "Level End");
    // The bool argument arrives as a number: false is stored as int32_t 0.
    EXPECT_EQ(Param<int32_t>(0, "Success"), 0);
    EXPECT_EQ(provider->sent[1].Name, "CTA_Event");
    EXPECT_EQ(Param<std::string>(1, "CTA_Category"), "Restart");

    // The capture starts after the two sends, so the text searched below comes from the DebugEvent
    // calls.
    Engine::ScopedLogCapture log;
    GameFunnelAnalytics::DebugEvent(&provider->sent[0]);
    EXPECT_NE(log.Text().find("Sending analytic event: EventID=Level End"), std::string::npos) << log.Text();
    // The leading space ties the match to the start of an attribute name, so a longer name ending
    // in "Success" would not pass.
    EXPECT_NE(log.Text().find(" Success=0"), std::string::npos);
    GameFunnelAnalytics::DebugEvent(nullptr);
    EXPECT_NE(log.Text().find("Trying to send null analytic event!"), std::string::npos);
}

}  // namespace
}  // namespace Vitrel
