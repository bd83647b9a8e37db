// The context every screen gets: both players' menu inputs from the input
// service, the one that drives the screens, and the services it hands on.
#include "ui/screens/framework/UIContext.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "input/InputManager.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "ui/screens/framework/DummyUIManager.h"

namespace Vitrel::UI {
namespace {

// The context takes its two inputs from the manager and starts with player one driving. The
// pointers are checked to be distinct first, since every later comparison would mean nothing if
// both players shared one input.
TEST(UIContext, PlayerTwoDrivesTheScreensOnlyWhenAskedByName) {
    Engine::Application app;
    auto* hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<FrameEventsProvider>();
    NullTimeController time;
    Input::InputManager inputs(*hub, time, nullptr);
    UIContext context(&inputs, nullptr, nullptr, nullptr);
    IUIInput* one = inputs.UIInput1();
    IUIInput* two = inputs.UIInput2();
    ASSERT_TRUE(one && two && one != two);
    EXPECT_EQ(context.InputPlayerOne(), one);
    EXPECT_EQ(context.InputPlayerTwo(), two);
    EXPECT_EQ(context.UIInput(), one);

    // Each step starts from the driver the last one left. Passing null right after player two
    // shows that null goes back to player one instead of keeping the current driver.
    struct Step {
        IUIInput* given;
        IUIInput* driving;
    };
    for (const Step& step : {Step{two, two}, Step{nullptr, one}, Step{two, two}, Step{one, one}}) {
        context.SetUIInput(step.given);
        EXPECT_EQ(context.UIInput(), step.driving);
    }
}

// The manager is given the bag and the bag then points back at the manager. If both links owned
// their target, the pair would keep each other alive and the weak pointer would not expire.
TEST(UIContext, TheServicesHoldingTheManagerAreFreedWithTheirLastOwner) {
    auto services = std::make_shared<Services>();
    std::weak_ptr<Services> bag = services;
    auto manager = std::make_shared<DummyUIManager>(nullptr, nullptr, nullptr, services);
    services->UIManager = manager;
    EXPECT_EQ(manager->UIContext()->Services(), services);
    manager.reset();
    services.reset();
    EXPECT_TRUE(bag.expired());
}

}  // namespace
}  // namespace Vitrel::UI
