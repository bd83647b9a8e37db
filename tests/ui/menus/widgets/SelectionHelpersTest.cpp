// The input and selection helpers under a real event system: the pointer
// module that is kept on, the button that never stays selected and the
// selection frame's animator states.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Console.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/menus/widgets/ButtonSelectionDisabler.h"
#include "ui/menus/widgets/PointerDisabler.h"
#include "ui/menus/widgets/SelectorFrame.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using State = Engine::Selectable::SelectionState;

// Gives each test its own application, canvas and event system with an input module. The
// application is a member, so it exists before SetUp creates the objects; the raw pointers just
// refer to components and are not deleted here.
class Helpers : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        GameObject* es = GameObject::Create("EventSystem");
        system = es->AddComponent<Engine::EventSystem>();
        module = es->AddComponent<Engine::StandaloneInputModule>();
        // One frame passes here, so the tests start from an event system that has already run.
        Frames(1);
    }
    void Frames(int n) { app.RunFrames(n, 1.0 / 60.0); }

    Engine::Application app;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* system = nullptr;
    Engine::StandaloneInputModule* module = nullptr;
};

// The test turns the module off by hand and looks again one frame later, which is the longest the
// keeper may take to turn it back on.
TEST_F(Helpers, TheUIInputModuleIsSwitchedBackOnTheNextFrame) {
    auto* keeper = GameObject::Create("Pointer")->AddComponent<Vitrel::UI::PointerDisabler>();
    keeper->m_inputModule = module;
    module->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(module->enabled());

    // Without a module to watch it does nothing (and does not fail).
    keeper->m_inputModule = nullptr;
    // The first half left the module on, so it has to be turned off again: staying off is what
    // shows that the keeper lets go once its reference is null.
    module->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(module->enabled());
}

TEST_F(Helpers, AButtonWithTheDisablerDoesNotStaySelected) {
    struct Case {
        bool disabler;
        State state;
    };
    // The case without the disabler is the control. It proves that the selection really takes
    // hold, so Normal in the other case is the disabler's work and not a selection that failed.
    for (const Case c : {Case{false, State::Selected}, Case{true, State::Normal}}) {
        SCOPED_TRACE(c.disabler ? "with the disabler" : "without");
        GameObject* go = GameObject::CreateWith<RectTransform>("Button", canvas->transform());
        auto* button = go->AddComponent<Engine::Button>();
        if (c.disabler) go->AddComponent<Vitrel::UI::ButtonSelectionDisabler>();
        Frames(1);
        system->SetSelectedGameObject(go);
        // The state is read after a frame, so what counts is what remains of the selection and not
        // what the call set at first.
        Frames(1);
        EXPECT_EQ(button->currentSelectionState(), c.state);
        // Clears the selection while the button still exists, so the event system does not carry
        // it into the next case.
        system->SetSelectedGameObject(nullptr);
        GameObject::Destroy(go);
        Frames(1);
    }
}

// Builds three states with no transitions between them, so a change of state has to come from a
// direct request to play one. Each clip lasts 0.25 s, or 15 frames at 1/60 s, which keeps the
// checks made one frame after a request well inside the clip.
std::shared_ptr<Engine::AnimatorController> FrameController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    for (const char* name : {"Hidden", "Start", "End"}) {
        Engine::AnimatorState state;
        state.name = name;
        auto clip = std::make_shared<Engine::AnimationClip>(std::string(name) + "Clip");
        clip->SetLength(0.25f);
        state.motion = clip;
        layer.states.push_back(state);
    }
    controller->layers.push_back(layer);
    return controller;
}

// Hidden is checked first so that Start can be put down to Init, and Start before End so that End
// can be put down to Dispose. Each call is followed by a frame before the animator is asked for
// its state.
TEST_F(Helpers, TheSelectorFramePlaysItsStartAndEndStates) {
    GameObject* go = GameObject::CreateWith<RectTransform>("Frame", canvas->transform());
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(FrameController());
    auto* frame = go->AddComponent<Vitrel::UI::SelectorFrame>();
    frame->_animator = animator;
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    frame->Init();
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Start"));
    frame->Dispose();
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("End"));
}

TEST_F(Helpers, ASelectorFrameWithoutAnAnimatorSaysSo) {
    // The object gets no Animator and _animator stays unset, so Init has nothing to play on and
    // must report it.
    auto* frame = GameObject::Create("Frame")->AddComponent<Vitrel::UI::SelectorFrame>();
    std::vector<std::string> lines;
    auto previous = Corvane::Core::Console::SetSink(
        [&lines](Corvane::Core::ConsoleSeverity, const std::string& line) { lines.push_back(line); });
    frame->Init();
    // The former sink returns before the checks, because a failing ASSERT leaves the test at once
    // and would otherwise leave a sink that refers to a dead vector.
    Corvane::Core::Console::SetSink(std::move(previous));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no animator to play Start"), std::string::npos) << lines[0];
}

}  // namespace
