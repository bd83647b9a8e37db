#include "backend/NativeAlertView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/ForceUpgradeHandler.h"
#include "engine/platform/CorvaneDialogsStandIn.h"
#include "engine/platform/DefaultStandIns.h"
#include "engine/platform/InProcessJavaBridge.h"
#include "engine/runtime/Application.h"

namespace Corvane::Zephron {
namespace {

TEST(NativeAlertView, TheForcedUpgradeShowsTheNativeDialogOnceAndItsButtonOpensTheStore) {
    Engine::Application app;
    auto bridge = std::make_shared<Engine::InProcessJavaBridge>();
    Engine::InstallDefaultStandIns(*bridge);
    auto previous = Engine::JavaBridge::SetCurrent(bridge);
    auto& dialogs = *Engine::CorvaneDialogsStandIn::Find(*bridge);

    std::vector<std::string> opened;
    ForceUpgradeHandler handler([] { return std::make_unique<NativeAlertView>(); },
                                [&](const std::string& url) { opened.push_back(url); });
    handler.SetTitle("Update");
    handler.ConsumeAsync(Error::OldAppVersion);
    handler.ConsumeAsync(Error::OldAppVersion);  // still on screen: not shown again
    // A copy of the state at this moment, which is why the last check asks for the alerts again.
    auto alerts = dialogs.Alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].shown, 1);
    EXPECT_EQ(alerts[0].title, "Update");
    EXPECT_TRUE(alerts[0].displayAlways);
    EXPECT_FALSE(alerts[0].buttons[1].has_value());

    dialogs.PressButton(0, 0);
    // A frame is run before the opened link is checked.
    app.RunFrames(1, 0.02);
    EXPECT_EQ(opened, std::vector<std::string>{ForceUpgradeHandler::DefaultURL});
    handler.ConsumeAsync(Error::OldAppVersion);  // dismissed: shown again
    // The same alert entry is reused, with its count raised to 2.
    EXPECT_EQ(dialogs.Alerts().at(0).shown, 2);
    Engine::JavaBridge::SetCurrent(previous);
}

}  // namespace
}  // namespace Corvane::Zephron
