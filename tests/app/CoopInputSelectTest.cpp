// The co-op input selection screen as the game shows it: the shipped
// screen pushed on the game's UI data, over the input service the start-up
// builds (player one holding every device), with pads pressed through the
// input system.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameContent.h"
#include "app/GameStartupNeighbours.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "core/pool/ObjectPoolManager.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/session/GameplaySessionController.h"
#include "tests/gameplay/entities/BrickWorld.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "input/GenericInputController.h"
#include "input/PlayerInputManager.h"
#include "shell/frame/FrameEventsProvider.h"
#include "ui/menus/glyphs/CoopInputSelectScreen.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/DummyUIManager.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"
#include "ui/screens/generic/SelectionGroupHandler.h"

namespace Vitrel {
namespace {

using Device = std::shared_ptr<Engine::InputDevice>;

// Stands in for the world's start in "Continue": counts its runs.
class CountingAction final : public UI::Actions::AbstractUIAction {
public:
    // Ignores the item data and leaves the UI alone, so the count is the only effect a test sees.
    bool Do(const std::shared_ptr<UI::Data::IUIItemData>&) override {
        ++runs;
        return true;
    }
    int runs = 0;
};

// Assembles the input service and a DummyUIManager by hand instead of loading the entry scene.
// Tests call Open to show the screen, then Press and Frames to move it on one simulated frame at a
// time.
class CoopInputSelect : public ::testing::Test {
protected:
    CoopInputSelect() {
        // Comes before the loads below, which need the content types to be registered.
        RegisterGameContent();
        Engine::ContentScenes::Attach(app);
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<FrameEventsProvider>();
        time = neighbours.CreateTimeController(*hub);
        pairing = Engine::GameObject::Create("PlayerInputManager")->AddComponent<Input::PlayerInputManager>();
        // Template and actions are assigned before the first frame runs, so the pairing component
        // has both by its first update.
        pairing->m_playerInputTemplate = Engine::Resources::Load<Engine::Template>("InputSystem/GenericPlayerInput");
        pairing->InputActions = Engine::Resources::Load<Engine::InputActionAsset>("InputSystem/VitrelInputActions");
        // Both pads are added before the input manager is built, because the tests expect player
        // one to start out holding them along with the other devices.
        first = Pad("First");
        second = Pad("Second");
        Frames();
        native = neighbours.InitialiseNativeInput(*hub, *time);
        inputManager = neighbours.CreateInputManager(*hub, *time, *native);
        inputManager->SetMode(InputMode::UI);
        Frames(2);

        uiData = Engine::Resources::Load<UI::Data::UIData>("UI/Data/UIData");
        view = Engine::Resources::Load<UI::Data::UIViewData>("UI/Screens/CoopInput/EndlessCoopView");
        context = Engine::Resources::Load<UI::Actions::UIActionsContext>("UI/ActionsContext");
        canvas = Engine::GameObject::Create("UICanvas");
        manager = std::make_shared<UI::DummyUIManager>(inputManager.get(), nullptr, nullptr, nullptr);
        // A failed load leaves a null pointer, and a constructor cannot use ASSERT. The setup
        // therefore skips what is missing, and each test begins by asserting that the assets are
        // there.
        if (uiData) manager->Init(std::shared_ptr<Mirel::UI::Data::IUIData>(uiData), canvas->transform());
        if (context) context->SetManager(manager.get());
        // "Continue" counts instead of starting the world.
        if (view && view->Content())
            if (auto* content = dynamic_cast<UI::Data::Content::GenericContentData*>(view->Content().get()))
                if (const auto* set = content->GetActionSet("Continue"))
                    // The loaded asset is this test's own until UnloadAll.
                    const_cast<UI::Data::Content::GenericContentData::ActionSet*>(set)->Actions = {
                        // The fixture shares ownership of the action, so a test can still read the
                        // count through its own pointer.
                        std::static_pointer_cast<UI::Actions::AbstractUIAction>(continues)};
    }
    // The context was given a raw manager pointer, so it is cleared before the manager goes. The
    // manager in turn was built on a raw input manager pointer and is therefore released first.
    ~CoopInputSelect() override {
        if (context) context->SetManager(nullptr);
        manager.reset();
        inputManager.reset();
        Input::GenericInputController::DestroyInstance();
        Engine::Resources::UnloadAll();
    }

    std::shared_ptr<Engine::Gamepad> Pad(const std::string& name) {
        auto pad = std::make_shared<Engine::Gamepad>("XInputController", name, name, nullptr);
        input.AddDevice(pad);
        return pad;
    }
    // Holds the control down for one frame, then queues the release and runs framesAfter frames.
    // With 0 the release stays queued until the next frame, so the caller sees the state right
    // after the press frame. The control must exist on the device, as the lookup is dereferenced
    // directly.
    void Press(const Device& device, const char* control, int framesAfter = 1) {
        input.QueueValue(*device->TryGetControl(control), Engine::Vector2(1, 0));
        Frames();
        input.QueueValue(*device->TryGetControl(control), Engine::Vector2(0, 0));
        Frames(framesAfter);
    }
    // A slot without a player gives an empty list, the same answer as a player without devices;
    // tests that care ask PlayerInputs as well.
    std::vector<Device> DevicesOf(int slot) const {
        Engine::PlayerInput* player = pairing->PlayerInputs(slot);
        return player ? player->devices() : std::vector<Device>{};
    }
    // Answers null when the current screen is of another type, so callers assert on the result
    // before using it.
    UI::CoopInputSelectScreen* Open() {
        Press(first, "buttonNorth");  // player one last used the first pad
        manager->Push(UI::Data::UIIdConverter::ToId(UI::Data::VitrelUIId::SelectInput), view);
        Frames(2);
        return dynamic_cast<UI::CoopInputSelectScreen*>(manager->GetCurrentUi().Controller);
    }
    // Index 1 is player two; index 0 belongs to player one.
    UI::InputSelectionUI& PanelTwo(UI::CoopInputSelectScreen& screen) { return *screen.m_players.at(1); }
    bool Ready(UI::InputSelectionUI& panel) { return panel.m_controllerAssigned->activeSelf(); }
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }

    // Declared first so that it is destroyed last: the input system below holds on to it, and the
    // other members work with objects that live in it.
    Engine::Application app;
    Engine::ScopedLogCapture log;
    Engine::InputSystem input{app};
    GameStartupNeighbours neighbours;
    FrameEventsProvider* hub = nullptr;
    std::shared_ptr<ITimeController> time;
    Input::PlayerInputManager* pairing = nullptr;
    std::shared_ptr<INativeInputController> native;
    std::shared_ptr<IInputManager> inputManager;
    std::shared_ptr<Engine::Gamepad> first, second;
    std::shared_ptr<UI::Data::UIData> uiData;
    std::shared_ptr<UI::Data::UIViewData> view;
    std::shared_ptr<UI::Actions::UIActionsContext> context;
    Engine::GameObject* canvas = nullptr;
    std::shared_ptr<UI::DummyUIManager> manager;
    std::shared_ptr<CountingAction> continues = std::make_shared<CountingAction>();
};

// Follows the join frame by frame: the pairing shows after the press frame, the continue button a
// frame later, and the ready look of the second panel one more frame after that.
TEST_F(CoopInputSelect, ASecondPadJoinsWithSubmitAndPlayCanThenContinueOnce) {
    ASSERT_TRUE(uiData && view && context) << log.Text();
    // Read before Open, which cuts player one down to a single pad.
    const std::vector<Device> everything = DevicesOf(0);
    ASSERT_EQ(everything.size(), 4u) << "start-up gives player one every device";
    UI::CoopInputSelectScreen* screen = Open();
    ASSERT_NE(screen, nullptr) << log.Text();
    EXPECT_EQ(DevicesOf(0), std::vector<Device>{first}) << "player one keeps the pad it used";

    // Both ways of continuing are tried while player two is missing, and neither may run the
    // action.
    Press(first, "buttonSouth");  // player one's Submit before anyone joined
    screen->OnSubmitPressed();    // and the continue button
    EXPECT_EQ(continues->runs, 0);
    EXPECT_FALSE(screen->m_continueButton->interactable());

    // The refused attempts must leave the screen waiting for a pad, with player one's pairing
    // untouched.
    ASSERT_TRUE(pairing->IsListening());
    ASSERT_EQ(DevicesOf(0), std::vector<Device>{first});
    // No frames after the press, so the checks below see the very frame of the pairing.
    Press(second, "buttonSouth", 0);
    ASSERT_NE(pairing->PlayerInputs(1), nullptr) << log.Text();
    EXPECT_EQ(DevicesOf(1), std::vector<Device>{second});
    EXPECT_TRUE(screen->AllRegistered());
    Frames(1);
    EXPECT_TRUE(screen->m_continueButton->interactable()) << "a frame after the pairing";
    EXPECT_FALSE(Ready(PanelTwo(*screen)));
    Frames(1);
    EXPECT_TRUE(Ready(PanelTwo(*screen))) << "two frames after the pairing";

    // The Submit action and the continue button in one frame.
    screen->OnSubmitPressed();
    // No frame runs between the two calls, so the screen itself has to refuse the second one; the
    // count stays at 1.
    screen->OnSubmitPressed();
    EXPECT_EQ(continues->runs, 1);
    EXPECT_FALSE(pairing->IsListening());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// The whole road: the mode carousel's co-op card, the selection screen, a
// second pad joining, and the co-op world's first level starting once.
class CoopRoad : public CoopInputSelect {
protected:
    // The base constructor has already replaced "Continue" with the counting action, so the assets
    // are loaded a second time here to get the shipped one back.
    CoopRoad() {
        card = Engine::Resources::Load<UI::Data::ModeMenuItemData>("UI/Screens/ModeMenu/Cards/EndlessCoop");
        // Leaves session null when an asset is missing; the test's first assertion then stops it
        // before session is used.
        if (!uiData || !context || !card) return;
        // The world's objects come from the scene's pool.
        Engine::GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        // The shipped "Continue": the world's start and the play screen.
        view.reset();
        // Drops the cached assets, the edited view among them, so the loads that follow read them
        // anew.
        Engine::Resources::UnloadAll();
        uiData = Engine::Resources::Load<UI::Data::UIData>("UI/Data/UIData");
        context = Engine::Resources::Load<UI::Actions::UIActionsContext>("UI/ActionsContext");
        card = Engine::Resources::Load<UI::Data::ModeMenuItemData>("UI/Screens/ModeMenu/Cards/EndlessCoop");
        // The first manager was initialised with the old UI data, so a new one is made for the
        // reloaded asset.
        manager = std::make_shared<UI::DummyUIManager>(inputManager.get(), nullptr, nullptr, nullptr);
        manager->Init(std::shared_ptr<Mirel::UI::Data::IUIData>(uiData), canvas->transform());
        session = std::make_unique<Gameplay::GameplaySessionController>(
            hub, inputManager.get(), time.get(), uiData.get(), &progression, nullptr, &sound, nullptr, nullptr);
        // The world does not exist yet, so its events can only be hooked once the session
        // announces it.
        session->OnWorldCreated.Add([this](Gameplay::WorldController& world) {
            world.LevelCreated.Add([this] { ++levelsCreated; });
            world.LevelStarted.Add([this](bool) { ++started; });
        });
        // The context receives raw pointers here. The destructors have to clear them before the
        // objects they point to are gone.
        context->SetManager(manager.get());
        context->SetCoroutineProvider(hub);
        context->SetTimeController(time.get());
        context->SetInputManager(inputManager.get());
        context->SetAudioController(&sound);
        context->SetGameplaySessionController(session.get());
    }
    // Runs before the base destructor, while the input manager, clock and UI data are still alive.
    // Gameplay ends first, since it may still need the services that are then taken from the
    // context; the manager pointer is left for the base destructor to clear.
    ~CoopRoad() override {
        if (session && session->WorldController()) session->EndGameplay(true);
        if (context) {
            context->SetGameplaySessionController(nullptr);
            context->SetCoroutineProvider(nullptr);
            context->SetAudioController(nullptr);
            context->SetInputManager(nullptr);
            context->SetTimeController(nullptr);
        }
        Frames(1);
    }
    // The default 1200 frames are 20 seconds of simulated time. The condition is asked once more
    // at the end, so one that comes true in the last frame still counts; it must tolerate being
    // called repeatedly.
    bool RunUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }

    std::shared_ptr<UI::Data::ModeMenuItemData> card;
    Gameplay::GameplayProgression progression;
    BrickTest::SoundRecorder sound;
    // Declared after progression and sound, whose addresses it was given, so it is destroyed
    // before them.
    std::unique_ptr<Gameplay::GameplaySessionController> session;
    int levelsCreated = 0;
    int started = 0;
};

TEST_F(CoopRoad, TheCoopCardsScreenStartsTheCoopWorldOnceASecondPadJoined) {
    ASSERT_TRUE(uiData && context && card) << log.Text();
    // The session's resources are not there at once, so frames run until they are, before the card
    // is submitted.
    ASSERT_TRUE(RunUntil([&] { return session->Resources() != nullptr; })) << log.Text();
    // Makes the first pad the one player one used last, as Open does in the other tests.
    Press(first, "buttonNorth");
    card->Submit();
    Frames(2);
    auto* screen = dynamic_cast<UI::CoopInputSelectScreen*>(manager->GetCurrentUi().Controller);
    ASSERT_NE(screen, nullptr) << log.Text();
    // Three frames after the press cover the two that the first test shows the screen needs to
    // become ready.
    Press(second, "buttonSouth", 3);
    ASSERT_TRUE(screen->AllRegistered());
    Press(first, "buttonSouth", 2);  // player one's Submit continues
    EXPECT_EQ(UI::Data::UIIdConverter::ToEnum(manager->GetCurrentUiId()), UI::Data::VitrelUIId::GameplayMain);
    ASSERT_NE(session->WorldController(), nullptr) << log.Text();
    EXPECT_EQ(session->WorldController()->GameMode(), Gameplay::GameMode::EndlessCoop);
    ASSERT_TRUE(RunUntil([&] { return started > 0; })) << log.Text();
    // Another 600 frames, 10 simulated seconds, give a repeated start time to show up in the
    // counters.
    Frames(600);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(levelsCreated, 1);
}

TEST_F(CoopInputSelect, FocusOnBackMovesToContinueWhenEveryoneHasJoined) {
    ASSERT_TRUE(uiData && view && context) << log.Text();
    UI::CoopInputSelectScreen* screen = Open();
    ASSERT_NE(screen, nullptr) << log.Text();
    auto* group = dynamic_cast<UI::SelectionGroupHandler*>(screen->m_selectionHandler.get());
    ASSERT_NE(group, nullptr);
    auto* back = screen->m_backButton->GetComponent<UI::SelectableWidgetBase>();
    // Focus is put on Back by hand, so the final check can only pass if the join itself moved it.
    group->SetSelectionTo(back);
    ASSERT_EQ(group->SelectedWidget(), back);
    Press(second, "buttonSouth", 2);
    EXPECT_EQ(group->SelectedWidget(), screen->m_continueButton->GetComponent<UI::SelectableWidgetBase>());
}

// The pairing is undone before the two frames the ready look takes have passed, so a switch still
// pending from the join must not show afterwards.
TEST_F(CoopInputSelect, JoiningAndLeavingWithinTwoFramesLeavesTheJoinLook) {
    ASSERT_TRUE(uiData && view && context) << log.Text();
    UI::CoopInputSelectScreen* screen = Open();
    ASSERT_NE(screen, nullptr) << log.Text();
    Press(second, "buttonSouth", 0);
    // This press frame also handles the release of buttonSouth, which the press above left queued.
    Press(second, "buttonEast", 0);  // Cancel on player two's own pad
    EXPECT_EQ(pairing->PlayerInputs(1), nullptr);
    // Four frames are more than the two a join needs to show, so a late switch to the ready look
    // would be caught.
    Frames(4);
    EXPECT_FALSE(Ready(PanelTwo(*screen)));
    EXPECT_TRUE(PanelTwo(*screen).m_controllerUnassigned->activeSelf());
    EXPECT_FALSE(screen->m_continueButton->interactable());
    // With player two gone, Submit has to be refused just as it was before anyone joined.
    Press(first, "buttonSouth");
    EXPECT_EQ(continues->runs, 0);
}

TEST_F(CoopInputSelect, LeavingGivesPlayerOneEveryDeviceAgain) {
    ASSERT_TRUE(uiData && view && context) << log.Text();
    // Taken before Open narrows player one to the pad last used, as the state to return to.
    const std::vector<Device> everything = DevicesOf(0);
    UI::CoopInputSelectScreen* screen = Open();
    ASSERT_NE(screen, nullptr) << log.Text();
    Press(second, "buttonSouth", 3);
    ASSERT_NE(pairing->PlayerInputs(1), nullptr);
    Press(first, "buttonEast", 3);  // player one's Cancel leaves the screen
    EXPECT_EQ(pairing->PlayerInputs(1), nullptr);
    EXPECT_FALSE(pairing->IsListening());
    // Compares the device objects and their order, so the list has to come back exactly as it was.
    EXPECT_EQ(DevicesOf(0), everything);
    EXPECT_EQ(continues->runs, 0);
}

}  // namespace
}  // namespace Vitrel
