// The hint's show, hide and fades, the version label and the progress bar's
// fill and pulse.
#include <gtest/gtest.h>

#include <memory>

#include "TextBindingFixture.h"
#include "base/Unicode.h"
#include "core/platform/Parameters.h"
#include "engine/animation/AnimationFixtures.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITestScene.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/menus/widgets/ProgressBar.h"
#include "ui/menus/widgets/VersionLabel.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/data/UIItemData.h"

namespace {

using Vitrel::UI::Components::Hint;

// Lets a test set the inherited _label straight from a constructor argument.
struct HintItem : Vitrel::UI::Data::UIItemData {
    explicit HintItem(std::string label) { _label = std::move(label); }
};

class SmallWidgets : public Vitrel::UI::Testing::TextBindingFixture {
protected:
    // Puts the text, the hint and the canvas group on one object and wires them by hand. The
    // fixture's group is overwritten on each call, so it belongs to the latest hint made.
    Hint* MakeHint() {
        auto* text = MakeBound<Vitrel::UI::VitrelLocaliseSmartText>("Hint");
        auto* hint = text->gameObject()->AddComponent<Hint>();
        hint->m_localiseSmartText = text;
        group = text->gameObject()->AddComponent<Engine::CanvasGroup>();
        hint->m_canvasGroup = group;
        return hint;
    }
    Engine::CanvasGroup* group = nullptr;
};

TEST_F(SmallWidgets, HintInitializeShowsHidesAndTakesTheText) {
    struct Case {
        const char* label;  // null: no item
        bool show;
        bool active;
        float alpha;
        const char* text;
    };
    // A missing item outweighs show: the hint goes inactive, though its alpha stays 1 and its text
    // empty. With an item, the text is taken even when the hint is hidden, and alpha follows show.
    // The label is a localisation key, which is why BUTTON_BACK reads as "Back".
    for (const Case& c : {Case{nullptr, true, false, 1, ""}, Case{"BUTTON_BACK", false, false, 0, "Back"},
                          Case{"BUTTON_BACK", true, true, 1, "Back"}}) {
        SCOPED_TRACE(std::string(c.label ? c.label : "no item") + (c.show ? " shown" : " hidden"));
        Hint* hint = MakeHint();
        hint->Initialize(c.label ? std::make_shared<HintItem>(c.label) : nullptr, c.show);
        EXPECT_EQ(hint->gameObject()->activeSelf(), c.active);
        EXPECT_FLOAT_EQ(group->alpha(), c.alpha);
        EXPECT_EQ(TextOf(hint), c.text);
    }
}

TEST_F(SmallWidgets, AFadeOutReplacingAFadeInEndsInactiveAtAlphaZeroOnUnscaledTime) {
    Hint* hint = MakeHint();
    // Starts from an inactive object, so that the check after ShowFadeIn proves the fade-in itself
    // activates it.
    hint->SetActive(false);
    Engine::Time::SetTimeScale(0.0f);  // paused: the fades still run
    hint->ShowFadeIn(0.2f);
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    Frames(3);
    // With the time scale at zero, a fade driven by scaled time would still be at its starting
    // alpha here.
    EXPECT_GT(group->alpha(), 0.0f);
    // If the fade-in went on beside this one, it could raise alpha again; the final inactive state
    // and zero alpha show that the later fade has the last word.
    hint->HideFadeOut(0.2f);
    Frames(20);
    // The time scale is static state shared beyond this test, so it goes back to 1.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(SmallWidgets, TheVersionLabelShowsTheVersionStringFromItsStart) {
    auto* text = MakeBound<Vitrel::UI::Components::VersionLabel>("Version");
    // The label's target is set before the frame runs, so it is in place by the time the shown
    // text is read.
    text->m_text = text->gameObject()->GetComponent<Corvane::UI::SmartText>();
    Frames(1);
    const std::string shown = TextOf(text);
    EXPECT_EQ(shown, Corvane::Core::Parameters::GetFormattedVersionString());
    // rfind with position 0 can match at the very start and nowhere else, so this is a test for
    // the prefix "v".
    EXPECT_EQ(shown.rfind("v", 0), 0u) << shown;
}

// "Idle" until the trigger "Pulse" sends it to "Pulsing"; "Stop" back.
std::shared_ptr<Engine::AnimatorController> PulseController() {
    using namespace AnimationTest;
    auto c = std::make_shared<Engine::AnimatorController>();
    c->parameters.push_back({"Pulse", Engine::AnimatorControllerParameterType::Trigger});
    c->parameters.push_back({"Stop", Engine::AnimatorControllerParameterType::Trigger});
    Engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    layer.states.push_back(State("Idle", EmptyClip("IdleClip", 1.0f, true)));
    layer.states.push_back(State("Pulsing", EmptyClip("PulseClip", 1.0f, true)));
    // Transitions from any state let each trigger work whichever state is current, so the test
    // needs no particular order to reach Pulsing or Idle.
    layer.anyStateTransitions.push_back(OnTrigger("Pulsing", "Pulse"));
    layer.anyStateTransitions.push_back(OnTrigger("Idle", "Stop"));
    // The layer is copied into the controller, so its states and transitions have to be complete
    // by now.
    c->layers = {layer};
    return c;
}

TEST_F(SmallWidgets, TheProgressBarSlidesItsFillAndPulsesOnlyWhenFull) {
    Engine::GameObject* barObject = UITest::MakeRect("Bar", canvas->transform(), {0, 0, 200, 20});
    auto* bar = barObject->AddComponent<Vitrel::UI::ProgressBar>();
    auto* animator = barObject->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(PulseController());
    bar->_animator = animator;
    // The fill is a child of the mask, so moving the mask carries the fill along; the positions
    // checked below rest on this nesting.
    bar->_mask = UITest::Rt(UITest::MakeRect("Mask", barObject->transform(), {0, 0, 200, 20}));
    bar->_fill = UITest::Rt(UITest::MakeRect("Fill", bar->_mask->gameObject()->transform(), {0, 0, 200, 20}));
    Frames(1);
    // Asks the animator again on each call, since a stored answer would describe an earlier frame.
    auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0); };

    // At half progress the 200 wide mask moves left by 200 x (1 - 0.5) = 100 and the fill moves
    // right by the same 100. The two cancel out, so the fill stands still on screen while the
    // mask's edge uncovers half of it.
    bar->SetProgress(0.5f);
    EXPECT_EQ(bar->_mask->anchoredPosition(), Engine::Vector2(-100, 0));
    EXPECT_EQ(bar->_fill->anchoredPosition(), Engine::Vector2(100, 0));
    // Gives the animator a frame in which a trigger set by mistake at half progress would show up
    // as Pulsing.
    Frames(1);
    EXPECT_TRUE(state().IsName("Idle"));
    bar->SetProgress(1.0f);
    Frames(1);
    EXPECT_TRUE(state().IsName("Pulsing"));
    bar->SetProgress(0.5f);  // a pulse already running goes on
    Frames(1);
    EXPECT_TRUE(state().IsName("Pulsing"));
    // Falling progress left the pulse running, so it takes this explicit call to bring Idle back.
    bar->StopPulse();
    Frames(1);
    EXPECT_TRUE(state().IsName("Idle"));
}

}  // namespace
