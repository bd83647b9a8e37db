// The HUD canvas as a world binds it: elements initialise from the bound
// canvas however late they wake, activate exactly once per enable, follow
// the input mode without piling up subscriptions, the whole canvas hides
// while paused, and unbinding on the sixth level skips the tutorials.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "gameplay/entities/WorldProgressController.h"
#include "input/InputManager.h"
#include "shell/startup/ITimeController.h"
#include "shell/startup/Services.h"
#include "tests/ui/screens/tutorial/TutorialFixture.h"
#include "ui/screens/hud/AHUDElement.h"
#include "ui/screens/hud/HUDMainCanvas.h"
#include "ui/screens/tutorial/VitrelTutorialManager.h"

namespace Vitrel::UI::Test {
namespace {

using Vitrel::InputMode;

// An element that journals its calls and keeps one subscription while active.
class JournalElement final : public Engine::Cloneable<JournalElement, AHUDElement> {
public:
    // Tests compare this list as a whole, so an extra call, a lost call or a wrong order each
    // fails.
    std::vector<std::string> calls;
    // Stands at 1 while the element is active and 0 while it is not. A value of 2 means it was
    // activated twice with no deactivation between.
    int subscriptions = 0;
    HUDMainCanvas* canvas = nullptr;

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override {
        canvas = hudMain;
        calls.push_back("init");
    }
    void OnActivateElement() override {
        ++subscriptions;
        calls.push_back("activate");
    }
    void OnDeactivateElement() override {
        --subscriptions;
        calls.push_back("deactivate");
    }
};

// A level sequence that stands at one level.
class StandingProgress final : public Gameplay::WorldProgressController {
public:
    explicit StandingProgress(int level) : m_level(level) {}
    // No world data is offered; the level index is the only thing this sequence supplies.
    const Gameplay::WorldData* CurrentWorldData() const override { return nullptr; }
    int LevelIndex() const override { return m_level; }

private:
    int m_level;
};

// Pausing here only raises the events. IsPaused stays false and the scale stays 1, so a canvas
// that hides under this clock must have listened to Paused and not polled the state.
class PauseClock final : public ITimeController {
public:
    void Pause() override { Paused.Invoke(); }
    void UnPause() override { Unpaused.Invoke(); }
    void SetTargetScale(float, float) override {}
    float GetScale() const override { return 1.0f; }
    bool IsPaused() const override { return false; }
    float TutorialTimeScale() const override { return m_tutorial; }
    void SetTutorialTimeScale(float scale) override { m_tutorial = scale; }

private:
    float m_tutorial = 1.0f;
};

// Builds a HUD root holding the canvas and its HUDMainCanvas but leaves it unbound, so a test can
// place elements before or after calling Bind. The clock is a member and is handed to every
// binding, which lets a test pause the HUD by calling the clock directly.
class HUDCanvas : public Corvane::Tutorial::Test::RunnerTest {
protected:
    HUDCanvas() {
        Engine::GameObject* root = Engine::GameObject::Create("HUD");
        hudCanvas = root->AddComponent<Engine::Canvas>();
        hud = root->AddComponent<HUDMainCanvas>();
        hud->m_hudCanvas = hudCanvas;
    }
    // The bound canvas is reachable through a static Instance, so it is released here before the
    // next test. The clock member is destroyed only after this body has run, so unbinding still
    // finds it alive. A test that has already unbound leaves Instance null and is skipped.
    ~HUDCanvas() override {
        if (HUDMainCanvas::Instance()) HUDMainCanvas::Instance()->Deinit();
    }

    JournalElement* MakeElement(const char* name, bool enabled = true) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // The object is parented before the component is added, so the element already stands
        // under the HUD when it wakes. Disabling comes after that.
        object->transform()->SetParent(hud->transform());
        auto* element = object->AddComponent<JournalElement>();
        element->SetEnabled(enabled);
        return element;
    }

    // May be called more than once in a test; each call passes the same clock, so a subscription
    // left over from an earlier binding would be doubled.
    void Bind(Gameplay::WorldProgressController* progress = nullptr) {
        hud->Init(nullptr, progress, nullptr, nullptr, nullptr, nullptr, &clock, nullptr, 3);
    }

    Engine::Canvas* hudCanvas = nullptr;
    HUDMainCanvas* hud = nullptr;
    PauseClock clock;
};

TEST_F(HUDCanvas, EachElementInitialisesOnceAndActivatesOnceWhateverItsStateAtBinding) {
    JournalElement* active = MakeElement("Active");
    JournalElement* disabled = MakeElement("Disabled", false);
    EXPECT_TRUE(active->calls.empty()) << "nothing is bound before Init";
    Bind();
    EXPECT_EQ(HUDMainCanvas::Instance(), hud);
    EXPECT_EQ(active->calls, (std::vector<std::string>{"init", "activate"}));
    EXPECT_EQ(disabled->calls, (std::vector<std::string>{"init"}));
    // Binding gave the disabled element its init only. Enabling it must add the activation without
    // a second init.
    disabled->SetEnabled(true);
    EXPECT_EQ(disabled->calls, (std::vector<std::string>{"init", "activate"}));

    JournalElement* late = MakeElement("Late");
    EXPECT_EQ(late->canvas, hud) << "an element woken after Init takes the bound canvas";
    EXPECT_EQ(late->calls, (std::vector<std::string>{"init", "activate"}));
}

TEST_F(HUDCanvas, ASecondBindingReinitialisesAnActiveElementWithoutDoublingItsSubscriptions) {
    JournalElement* element = MakeElement("Element");
    Bind();
    Bind();
    // The second binding has to deactivate the element before initialising it again. The
    // subscription count then goes 1, 0, 1; without the deactivation it would end at 2.
    EXPECT_EQ(element->calls, (std::vector<std::string>{"init", "activate", "deactivate", "init", "activate"}));
    EXPECT_EQ(element->subscriptions, 1);
}

TEST_F(HUDCanvas, ObjectsAndCanvasesOutsideGameModeFollowTheInputModeAndKeepOneSubscription) {
    JournalElement* element = MakeElement("Balls");
    Engine::GameObject* extra = Engine::GameObject::Create("ExtraCanvas");
    auto* extraCanvas = extra->AddComponent<Engine::Canvas>();
    hud->m_hideOutsideGame = {Engine::Ref<Engine::GameObject>(element->gameObject())};
    hud->m_hideOutsideGameCanvas = {Engine::Ref<Engine::Canvas>(extraCanvas)};
    Bind();
    // Several rounds are run because a leak grows with each switch. Were deactivation missed each
    // time, the count would read 2 after the first return to Game and 5 after the fourth.
    for (int round = 0; round < 4; ++round) {
        Input::InputManager::OnInputModeChanged.Invoke(InputMode::UI);
        EXPECT_FALSE(element->gameObject()->activeSelf());
        EXPECT_FALSE(extraCanvas->enabled());
        EXPECT_EQ(element->subscriptions, 0);
        Input::InputManager::OnInputModeChanged.Invoke(InputMode::Game);
        EXPECT_TRUE(element->gameObject()->activeSelf());
        EXPECT_TRUE(extraCanvas->enabled());
        EXPECT_EQ(element->subscriptions, 1);
    }
    // The last round ended in Game mode, so the element is showing at this point and the check
    // sees a real change to hidden.
    Input::InputManager::OnInputModeChanged.Invoke(InputMode::Disabled);
    EXPECT_FALSE(element->gameObject()->activeSelf()) << "only Game mode shows them";
}

TEST_F(HUDCanvas, PausingHidesTheWholeCanvasInEveryInputMode) {
    // This element is not put in the list of objects hidden outside Game mode, so switching to UI
    // leaves it active and only the pause acts on the canvas.
    JournalElement* element = MakeElement("Score");
    Bind();
    for (InputMode mode : {InputMode::Game, InputMode::UI}) {
        Input::InputManager::OnInputModeChanged.Invoke(mode);
        clock.Pause();
        EXPECT_FALSE(hudCanvas->enabled());
        // The pause switches off the Canvas component and not the objects below it, so elements
        // are not deactivated and need not subscribe again on return.
        EXPECT_EQ(element->subscriptions, 1) << "elements stay active under the hidden canvas";
        clock.UnPause();
        EXPECT_TRUE(hudCanvas->enabled());
    }
    // The canvas is enabled when it is unbound, so a pause handler still attached would show at
    // once by disabling it.
    hud->Deinit();
    clock.Pause();
    EXPECT_TRUE(hudCanvas->enabled()) << "an unbound canvas no longer follows the pause";
    EXPECT_EQ(HUDMainCanvas::Instance(), nullptr);
}

// Tutorial A is held open by its step and B is kept back by a false condition, so finding both
// finished after Deinit shows that the skip covers the running tutorial and one still waiting.
TEST_F(HUDCanvas, UnbindingOnTheSixthLevelWithATutorialRunningSkipsEveryTutorial) {
    using namespace Corvane::Tutorial::Test;
    auto hold = std::make_shared<HoldStep>();
    auto* manager = MakeRunner<Tutorial::VitrelTutorialManager>(
        MakeFile({MakeTutorial("A", {hold}), MakeTutorial("B", {}, {std::make_shared<FlagCondition>(false)})}), &save);
    auto services = std::make_shared<Services>();
    services->TimeController = std::make_shared<PauseClock>();
    manager->SetServices(services);
    manager->Activate();
    Frames();
    ASSERT_TRUE(manager->IsInTutorial());
    // Level indices count from 0, so 5 is the sixth level.
    StandingProgress sixth(5);
    Bind(&sixth);
    hud->Deinit();
    EXPECT_TRUE(manager->IsTutorialFinished("A") && manager->IsTutorialFinished("B"));
    EXPECT_FALSE(manager->IsInTutorial());
    // These settings are static on the manager and outlive the test, so they are put back by hand:
    // -1 sets every flag bit, unlocking all inputs, and 0 clears every intervention.
    Tutorial::VitrelTutorialManager::UnlockedInputs = static_cast<Tutorial::VitrelTutorialManager::InputLockFlags>(-1);
    Tutorial::VitrelTutorialManager::SetGamePlayInterventions(
        static_cast<Tutorial::VitrelTutorialManager::GamePlayInterventionFlags>(0));
}

}  // namespace
}  // namespace Vitrel::UI::Test
