// The input service's modes over the real device layer: mode changes reach
// the processors at the end of the frame they were asked in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/input/InputContentTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/content/Template.h"
#include "engine/input/Gamepad.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "input/GenericInputController.h"
#include "input/InputContentTypes.h"
#include "input/InputManager.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/startup/NullStartupNeighbours.h"

namespace {

using namespace Vitrel::Input;
using Vitrel::InputMode;

// Fixture for the input service on top of a real controller. A mode request is logged and
// announced at once, but the processors change only when a frame runs, so tests look at them both
// before and after Frames.
class InputService : public ::testing::Test {
protected:
    // The content is registered before it is loaded, and the controller is created before the
    // manager, which takes a pointer to it.
    InputService() {
        Engine::RegisterInputContentTypes();
        RegisterInputContentTypes();
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        controller = &GenericInputController::Initialize(
            *hub, time, Engine::Resources::Load<RumbleResources>("Gameplay/RumbleResources"));
        manager = std::make_unique<InputManager>(*hub, time, controller);
        // The event is static and outlives this fixture, so the destructor has to remove the same
        // delegate.
        InputManager::OnInputModeChanged.Add(changed);
    }
    ~InputService() override {
        InputManager::OnInputModeChanged.Remove(changed);
        // The manager goes before the controller it points to, and the resources go last.
        manager.reset();
        GenericInputController::DestroyInstance();
        Engine::Resources::UnloadAll();
    }

    // Which processors listen: UI1, UI2, Game1, Game2.
    std::vector<bool> Listening() {
        // Whether a gameplay processor listens is asked of the concrete class, hence the cast. It
        // holds only as long as the manager creates GameInputProcessor objects for both players.
        auto* g1 = static_cast<GameInputProcessor*>(manager->GameplayP1());
        auto* g2 = static_cast<GameInputProcessor*>(manager->GameplayP2());
        return {manager->UIInput1()->IsActive(), manager->UIInput2()->IsActive(), g1->IsActive(), g2->IsActive()};
    }
    int Lines(const std::string& line) const {
        int n = 0;
        // Counts every occurrence in the captured log, wherever it stands in a line. The search
        // resumes one character after each hit, so it always advances and ends at npos.
        for (size_t at = log.Text().find(line); at != std::string::npos; at = log.Text().find(line, at + 1)) ++n;
        return n;
    }
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }

    Engine::Application app;
    Engine::ScopedLogCapture log;
    Engine::InputSystem input{app};
    Vitrel::FrameEventsProvider* hub = nullptr;
    Vitrel::NullTimeController time;
    GenericInputController* controller = nullptr;
    std::unique_ptr<InputManager> manager;
    std::vector<InputMode> modes;
    // The delegate is kept as a member so that the object added in the constructor can also be
    // passed to Remove.
    Base::Delegate<void(InputMode)> changed{[this](InputMode m) { modes.push_back(m); }};
};

// The flags follow the order returned by Listening: two for the menus, then two for gameplay.
const std::vector<bool> kNone{false, false, false, false};
const std::vector<bool> kMenus{true, true, false, false};
const std::vector<bool> kGame{false, false, true, true};

TEST_F(InputService, TheStartUpModeOpensTheMenusAtTheFramesEnd) {
    manager->SetMode(InputMode::UI);
    // The request alone switches nothing on. Before the first mode the service counts as Disabled,
    // which the previous mode shows.
    EXPECT_EQ(Listening(), kNone);
    EXPECT_EQ(manager->GetPreviousMode(), InputMode::Disabled);
    Frames();
    EXPECT_EQ(Listening(), kMenus);
    EXPECT_EQ(InputManager::LastActiveInputType.at(0), Vitrel::ActiveInputType::Pointer);
    EXPECT_EQ(InputManager::LastActiveInputType.at(1), Vitrel::ActiveInputType::Pointer);
}

TEST_F(InputService, TwoModesInOneFrameApplyInOrderAtItsEnd) {
    manager->SetMode(InputMode::UI);
    manager->SetMode(InputMode::Game);
    // Both requests are logged and announced immediately, without waiting for a frame. The
    // processors then end up in the state of the later request; the reverse order would leave the
    // menus listening.
    EXPECT_EQ(Lines("INPUT UI"), 1);
    EXPECT_EQ(Lines("INPUT GAMEPLAY"), 1);
    EXPECT_EQ(modes, (std::vector<InputMode>{InputMode::UI, InputMode::Game}));
    Frames();
    EXPECT_EQ(Listening(), kGame);
}

TEST_F(InputService, TheSameModeAgainOnlyBecomesThePreviousOne) {
    manager->SetMode(InputMode::Game);
    Frames();
    // The first switch was announced as well, so it is cleared to leave only what the repeated
    // request would add.
    modes.clear();
    manager->SetMode(InputMode::Game);
    EXPECT_TRUE(modes.empty());
    // The repeated request makes Game its own predecessor. Going back then stays in Game, and the
    // log still holds a single line for it.
    EXPECT_EQ(manager->GetPreviousMode(), InputMode::Game);
    manager->SetPreviousMode();
    EXPECT_EQ(manager->GetMode(), InputMode::Game);
    EXPECT_EQ(Lines("INPUT GAMEPLAY"), 1);
}

TEST_F(InputService, TheLockSilencesEveryProcessorButKeepsTheMode) {
    manager->SetMode(InputMode::Game);
    // The lock is requested in the same frame as the mode and after it, so it decides the state at
    // the frame's end.
    manager->SetSystemInputLock(true);
    manager->SetSystemInputLock(true);
    Frames();
    EXPECT_EQ(Listening(), kNone);
    EXPECT_EQ(manager->GetMode(), InputMode::Game);
    EXPECT_EQ(Lines("INPUT SYSTEM LOCKED"), 2);
    // One unlock undoes both locks, so the calls are not counted against each other. Unlocking
    // applies the remembered mode again, which explains the second gameplay line in the log.
    manager->SetSystemInputLock(false);
    Frames();
    EXPECT_EQ(Listening(), kGame);
    EXPECT_EQ(Lines("INPUT GAMEPLAY"), 2);
}

TEST_F(InputService, WithoutADeviceLayerModesStillWorkAndCoopIsRefused) {
    // This second service has no controller. Both switches between one and two players report
    // failure, while modes still reach its processors.
    InputManager bare(*hub, time, nullptr);
    EXPECT_FALSE(bare.SwitchToCoop());
    EXPECT_FALSE(bare.SwitchToSingle(false));
    bare.SetMode(InputMode::Game);
    Frames();
    EXPECT_TRUE(static_cast<GameInputProcessor*>(bare.GameplayP1())->IsActive());
    // The fixture's own manager has a controller and accepts the same request.
    EXPECT_TRUE(manager->SwitchToCoop());
}

// Pointer and touch reach the menus only while player 0 uses a pointer.
TEST_F(InputService, PlayerOneOnAPadTurnsTheMenusPointerModuleOff) {
    Engine::GameObject* es = Engine::GameObject::Create("EventSystem");
    es->AddComponent<Engine::EventSystem>();
    auto* module = es->AddComponent<Engine::StandaloneInputModule>();
    // The event system picks its current module during a frame, so one has to pass before the
    // check.
    Frames();
    ASSERT_EQ(Engine::EventSystem::current()->currentInputModule(), module);
    // The fixture built its manager before this event system existed. Building it again lets the
    // new one start with the module in place.
    manager.reset();
    manager = std::make_unique<InputManager>(*hub, time, controller);
    EXPECT_TRUE(module->enabled());
    std::vector<Vitrel::ActiveInputType> announced;
    // The handler refers to a local list but is added to a static event, so it is kept by name and
    // removed before the test returns.
    const Base::Delegate<void(Vitrel::ActiveInputType)> heard(
        [&announced](Vitrel::ActiveInputType t) { announced.push_back(t); });
    InputManager::OnActiveInputTypeChanged.Add(heard);

    auto pad = std::make_shared<Engine::Gamepad>("Gamepad", "Pad", "Real Pad");
    input.AddDevice(pad);
    auto playerTemplate = Engine::Resources::Load<Engine::Template>("InputSystem/GenericPlayerInput");
    Engine::PlayerInput::Instantiate(*playerTemplate, 0, "", -1, {pad});
    manager->SetMode(InputMode::UI);
    Frames();
    input.ApplyValue(*pad->TryGetControl("buttonSouth"), Engine::Vector2(1, 0), 3.0);
    // Two frames give the layer time to notice the pad and the service time to react. The handler
    // comes off before the checks.
    Frames(2);
    InputManager::OnActiveInputTypeChanged.Remove(heard);
    EXPECT_FALSE(module->enabled());
    // The switch to the controller is announced once, although the pad stays in use over both
    // frames.
    EXPECT_EQ(announced, std::vector<Vitrel::ActiveInputType>{Vitrel::ActiveInputType::Controller});
}

}  // namespace
