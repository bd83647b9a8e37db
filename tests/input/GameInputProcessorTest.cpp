// A player's gameplay processor over the real device layer and the game's
// time controller: stick, triggers and buttons of a pad added by the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputContentTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"
#include "input/GameInputProcessor.h"
#include "input/GenericInputController.h"
#include "input/InputContentTypes.h"
#include "input/InputManager.h"
#include "input/OnScreenOverridableStickRelative.h"
#include "shell/frame/FrameEventsProvider.h"

namespace {

using namespace Vitrel::Input;
using Vitrel::InputMode;
using Vitrel::Tutorial::VitrelTutorialSwitches;
using Lock = VitrelTutorialSwitches::InputLockFlags;
using Engine::Vector2;

// The menu partner: records what the gameplay processor forwards.
class MenuPartner final : public IUIInput {
public:
    // These fixed answers keep the partner inert. What the tests observe is the Pause event it
    // inherits, which the fixture subscribes to.
    bool IsActive() const override { return false; }
    void SetIsActive(bool) override {}
    Vector2 Direction() const override { return {}; }
    Vitrel::IInputVariant* ActiveInputVariant() const override { return nullptr; }
    Vitrel::ActiveInputType LastActiveInputType() override { return Vitrel::ActiveInputType::Pointer; }
};

// Fixture for one processor per player, both reading through the same device layer. A test sets
// controls on a pad, runs frames, then reads the processor's values or the shared list of event
// names.
class GameplayInput : public ::testing::Test {
protected:
    // Both content type registrations come before the first Load, which needs them to read the
    // player template and the rumble resources. The unqualified call is the game's own
    // registration, found through the using directive.
    GameplayInput() {
        Engine::RegisterInputContentTypes();
        RegisterInputContentTypes();
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        time = std::make_unique<Vitrel::Gameplay::TimeControllerTimeScale>(*hub);
        playerTemplate = Engine::Resources::Load<Engine::Template>("InputSystem/GenericPlayerInput");
        // The controller has to exist before the loop below, because each processor is handed a
        // reference to it.
        controller = &GenericInputController::Initialize(*hub, *time,
                                                         Engine::Resources::Load<RumbleResources>("Gameplay/RumbleResources"));
        controller->SetInputMode(InputMode::Game);
        // Players 0 and 1 share the single menu partner, and both start out active.
        for (int i = 0; i < 2; ++i) {
            processors.push_back(std::make_unique<GameInputProcessor>(*hub, &menu, *time, i, *controller));
            processors.back()->SetActive(true);
        }
        // All four handlers write to one list, so a test can check the order across different
        // events. Only player 0's gameplay events are watched.
        game().Pause.Add([this] { order.push_back("game pause"); });
        menu.Pause.Add([this] { order.push_back("menu pause"); });
        game().ScoreAction().Add([this] { order.push_back("score"); });
        game().LaunchBall().Add([this] { order.push_back("launch"); });
    }
    ~GameplayInput() override {
        // The processors hold references to the controller, so they are destroyed before its
        // instance is.
        processors.clear();
        GenericInputController::DestroyInstance();
        // The unlock mask and the touch movement are static and would leak into the next test. A
        // value of -1 sets every bit, which unlocks all inputs.
        VitrelTutorialSwitches::UnlockedInputs = static_cast<Lock>(-1);
        OnScreenOverridableStickRelative::CurrentRelativeMovementInput = {};
        Engine::Resources::UnloadAll();
    }

    GameInputProcessor& game(int player = 0) { return *processors[static_cast<size_t>(player)]; }
    // Player 0 on a real pad, used once so that its events pass.
    std::shared_ptr<Engine::Gamepad> JoinWithPad() {
        pad = std::make_shared<Engine::Gamepad>("Gamepad", "Pad", "Real Pad");
        input.AddDevice(pad);
        // The new player receives this pad as its only device, so whatever player 0 reads from a
        // device comes from here.
        Engine::PlayerInput::Instantiate(*playerTemplate, 0, "", -1, {pad});
        Set("buttonEast", 1);
        // Two frames are needed because button events are held back while the last used device has
        // just changed. The first frame notices the pad, the second finds it unchanged.
        Frames(2);
        Set("buttonEast", 0);
        Frames(1);
        // Anything the warm-up press recorded is dropped, so a test compares only its own events.
        order.clear();
        return pad;
    }
    // Each call moves the time stamp on by 0.01, giving 1.01 for the first and 1.02 for the
    // second, so later input always counts as newer. The pad must already be set and must have a
    // control of that name.
    void Set(const char* control, float x, float y = 0) {
        input.ApplyValue(*pad->TryGetControl(control), Vector2(x, y), stamp += 0.01);
    }
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }

    // Members are built from top to bottom and destroyed in reverse. The application therefore
    // comes first, since the input system is constructed from it.
    Engine::Application app;
    Engine::ScopedLogCapture log;
    Engine::InputSystem input{app};
    Vitrel::FrameEventsProvider* hub = nullptr;
    std::unique_ptr<Vitrel::Gameplay::TimeControllerTimeScale> time;
    std::shared_ptr<Engine::Template> playerTemplate;
    GenericInputController* controller = nullptr;
    MenuPartner menu;
    std::vector<std::unique_ptr<GameInputProcessor>> processors;
    std::shared_ptr<Engine::Gamepad> pad;
    std::vector<std::string> order;
    double stamp = 1.0;
};

// The player exists but has no devices, so five frames must leave the values at zero and raise
// none of the watched events.
TEST_F(GameplayInput, NothingIsSetBeforeTheFirstInput) {
    Engine::PlayerInput::Instantiate(*playerTemplate, 0, "", -1, {});
    Frames(5);
    EXPECT_EQ(game().InputAxis().Value(), Vector2());
    EXPECT_EQ(game().Gust().Value(), 0.0f);
    EXPECT_TRUE(order.empty());
}

TEST_F(GameplayInput, MovementIsDividedByTheTimeScale) {
    JoinWithPad();
    // A full stick at scale 0.5 gives 1 / 0.5 = 2, and at scale 1 it stays 1. Scale 0 has to give
    // zero, not the infinity a plain division would produce.
    struct {
        float scale;
        Vector2 axis;
    } cases[] = {{0.5f, {2, 0}}, {1.0f, {1, 0}}, {0.0f, {0, 0}}};
    for (const auto& c : cases) {
        time->SetTargetScale(c.scale, 0);
        Set("leftStick", 1, 0);
        Frames();
        EXPECT_NEAR(game().InputAxis().Value().x, c.axis.x, 1e-5) << c.scale;
        EXPECT_NEAR(game().InputAxis().Value().y, c.axis.y, 1e-5) << c.scale;
    }
}

TEST_F(GameplayInput, ATutorialLockedGustReadsZeroAndIsNoInput) {
    // The mask names every input this test leaves usable; the gust is the one left out.
    VitrelTutorialSwitches::UnlockedInputs = Lock::Vortex | Lock::Shield | Lock::ShardStorm | Lock::LaunchBall;
    pad = std::make_shared<Engine::Gamepad>("Gamepad", "Pad", "Real Pad");
    input.AddDevice(pad);
    Engine::PlayerInput::Instantiate(*playerTemplate, 0, "", -1, {pad});
    std::vector<float> seen;
    Base::Disposable watch = game().Gust().Subscribe([&seen](const float& g) { seen.push_back(g); });
    Set("rightTrigger", 1);
    Frames(3);
    EXPECT_EQ(game().Gust().Value(), 0.0f);
    // Exactly one entry shows that three frames with the trigger held raised no further
    // notification while the lock was on.
    EXPECT_EQ(seen, std::vector<float>{0.0f});
    VitrelTutorialSwitches::UnlockedInputs = static_cast<Lock>(-1);
    // The trigger is still held from before, so lifting the lock is enough for the next frame to
    // read 1 without a new press.
    Frames();
    EXPECT_EQ(game().Gust().Value(), 1.0f);
}

TEST_F(GameplayInput, APauseReachesPlayThenTheMenuOnlyOnceEventsPass) {
    JoinWithPad();
    Set("start", 1);
    Frames();
    Set("start", 0);
    Set("buttonSouth", 1);  // launch
    Frames();
    // One press of start is announced to gameplay first and to the menu second, each once. The
    // launch follows because its button went down a frame later.
    EXPECT_EQ(order, (std::vector<std::string>{"game pause", "menu pause", "launch"}));
}

TEST_F(GameplayInput, DeactivationZeroesAllButThePointerMovement) {
    JoinWithPad();
    OnScreenOverridableStickRelative::CurrentRelativeMovementInput = Vector2(0.5f, 0);
    Set("leftStick", 0, 1);
    Set("rightTrigger", 1);
    Frames();
    game().SetActive(false);
    // No frame has run since the deactivation, so SetActive itself must have cleared these values.
    EXPECT_EQ(game().InputAxis().Value(), Vector2());
    EXPECT_EQ(game().Gust().Value(), 0.0f);
    EXPECT_EQ(game().InputMouseDelta().Value(), Vector2(0.5f, 0));
    Set("leftStick", 1, 0);
    Frames();
    EXPECT_EQ(game().InputAxis().Value(), Vector2());  // inactive: not read
}

TEST_F(GameplayInput, TheTouchStickMovesBothPlayers) {
    // No pad joins here. The movement is one static value, so both processors pick up the same (3,
    // 4).
    OnScreenOverridableStickRelative::CurrentRelativeMovementInput = Vector2(3, 4);
    Frames();
    EXPECT_EQ(game(0).InputMouseDelta().Value(), Vector2(3, 4));
    EXPECT_EQ(game(1).InputMouseDelta().Value(), Vector2(3, 4));
}

TEST_F(GameplayInput, APadPlayerBecomesAControllerUser) {
    std::vector<Vitrel::ActiveInputType> changes;
    // The handler is added before the pad joins, since the join is what triggers the change.
    game().OnActiveInputTypeChanged().Add([&changes](Vitrel::ActiveInputType t) { changes.push_back(t); });
    EXPECT_EQ(game().LastActiveInputType(), Vitrel::ActiveInputType::Pointer);
    JoinWithPad();
    // The pad's press and release span several frames, yet the switch is announced once.
    EXPECT_EQ(changes, std::vector<Vitrel::ActiveInputType>{Vitrel::ActiveInputType::Controller});
    // The processor also publishes its state in static tables indexed by player, so other code can
    // look up the type, the variant and the device layout.
    EXPECT_EQ(InputManager::LastActiveInputType.at(0), Vitrel::ActiveInputType::Controller);
    EXPECT_EQ(InputManager::ActiveInputVariants.at(0), controller->GetInputVariant(0));
    EXPECT_EQ(InputManager::LastActiveDeviceLayout.at(0), "Gamepad");
}

}  // namespace
