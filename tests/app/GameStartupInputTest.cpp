// The input service as the start-up sequence gets it from the game: the
// scene's pairing manager and the game's player template, the keyboard
// pressed through the input system's poll, 60 frames to the second.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameContent.h"
#include "app/GameStartupNeighbours.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "input/GenericInputController.h"
#include "input/PlayerInputManager.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/startup/IInputManager.h"
#include "shell/startup/ITimeController.h"

namespace Vitrel {
namespace {

// Starts the input service from the game's own parts and presses keys through the input system to
// see whether a menu submit arrives. The constructor creates the frame hub and the time controller
// on it; PlacePairingManager may then put the scene's manager in place, and StartInput builds the
// native controller and the input manager on top. Key only queues a value, and Frames lets the
// poll deliver it. Callers place the pairing manager before StartInput when they want player one
// paired.
class GameStartupInput : public ::testing::Test {
protected:
    GameStartupInput() {
        RegisterGameContent();
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<FrameEventsProvider>();
        time = neighbours.CreateTimeController(*hub);
    }
    ~GameStartupInput() override {
        // The input manager was built on the native controller, so it is released before the
        // controller instance is destroyed and the resources are unloaded.
        inputManager.reset();
        Input::GenericInputController::DestroyInstance();
        Engine::Resources::UnloadAll();
    }

    // The pairing manager as the entry scene places it.
    Input::PlayerInputManager* PlacePairingManager() {
        auto* manager = Engine::GameObject::Create("PlayerInputManager")->AddComponent<Input::PlayerInputManager>();
        manager->m_playerInputTemplate = Engine::Resources::Load<Engine::Template>("InputSystem/GenericPlayerInput");
        manager->InputActions = Engine::Resources::Load<Engine::InputActionAsset>("InputSystem/VitrelInputActions");
        EXPECT_TRUE(manager->m_playerInputTemplate && manager->InputActions) << log.Text();
        // Runs one frame, so the new component has been through a frame before StartInput looks
        // for paired players.
        Frames();
        return manager;
    }
    void StartInput() {
        std::shared_ptr<INativeInputController> native = neighbours.InitialiseNativeInput(*hub, *time);
        // A failed ASSERT leaves only this helper, with inputManager still null.
        ASSERT_TRUE(native) << log.Text();
        inputManager = neighbours.CreateInputManager(*hub, *time, *native);
        inputManager->SetMode(InputMode::UI);
        // Counts submits from the first UI player. The callback holds this fixture's address, so
        // the input manager must not outlive the fixture; the destructor resets it.
        inputManager->UIInput1()->Submit.Add([this] { ++submits; });
        Frames(2);
    }
    void Key(const char* key, bool down) {
        // A key is sent as a vector whose x is 1 when pressed and 0 when released. Nothing happens
        // until a frame polls the queue.
        input.QueueValue(*input.keyboard()->TryGetControl(key), Engine::Vector2(down ? 1.0f : 0.0f, 0));
    }
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }

    Engine::Application app;
    Engine::ScopedLogCapture log;
    // Declared after app because members are built in that order and this one needs app; it is
    // also destroyed before it.
    Engine::InputSystem input{app};
    GameStartupNeighbours neighbours;
    FrameEventsProvider* hub = nullptr;
    std::shared_ptr<ITimeController> time;
    std::shared_ptr<IInputManager> inputManager;
    int submits = 0;
};

TEST_F(GameStartupInput, PlayerOneHasTheKeyboardSoEnterSubmitsInTheMenus) {
    Input::PlayerInputManager* manager = PlacePairingManager();
    StartInput();
    ASSERT_NE(manager->PlayerInputs(0), nullptr);
    // The keyboard goes to player one, and the second slot stays null.
    EXPECT_EQ(manager->PlayerInputs(1), nullptr);

    // The first press only switches player one over from the pointer to
    // the keyboard; the second submits.
    for (int press = 0; press < 2; ++press) {
        Key("enter", true);
        // Press and release each get a frame of their own, so the poll sees them as two separate
        // changes.
        Frames();
        Key("enter", false);
        Frames();
    }
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

TEST_F(GameStartupInput, WithoutAPairingManagerTheInputServiceStillStarts) {
    // PlacePairingManager is left out on purpose: the service must start without it, and a key
    // press must then run through a frame without a submit.
    StartInput();
    ASSERT_NE(inputManager, nullptr);
    Key("enter", true);
    Frames();
    EXPECT_EQ(submits, 0);
}

}  // namespace
}  // namespace Vitrel
