/*
 * Feeds scripted mouse, touch, button and axis input to an event system and checks which objects
 * get which events, and in what order. A test places hit targets on the canvas, sets input through
 * the module's input object and runs a frame, in which the module turns that input into events.
 * Listener notes them as strings, so whole sequences can be compared. Input set without running a
 * frame has no effect yet, and lists grow until a test clears them. The later tests use real
 * buttons, toggles and a scroll rect instead of listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Toggle.h"

using namespace UITest;
using Engine::GameObject;
using Engine::PointerEventData;
using Engine::Vector2;

namespace {
// Gives the raycaster a graphic to hit; without one an object's handlers would get no pointer
// events.
struct Box : Engine::Graphic {};

// Records the pointer events it gets.
struct Listener : Engine::UIBehaviour,
                  Engine::IPointerDownHandler,
                  Engine::IPointerUpHandler,
                  Engine::IPointerClickHandler,
                  Engine::IPointerEnterHandler,
                  Engine::IPointerExitHandler,
                  Engine::IBeginDragHandler,
                  Engine::IDragHandler,
                  Engine::IEndDragHandler,
                  Engine::ISelectHandler,
                  Engine::IDeselectHandler,
                  Engine::ISubmitHandler {
    // In order of arrival, which the tests compare as a whole: an extra, missing or swapped event
    // fails them.
    std::vector<std::string> events;
    Vector2 pressPosition;
    void OnPointerDown(PointerEventData& e) override { events.push_back("down"); pressPosition = e.pressPosition; }
    void OnPointerUp(PointerEventData& e) override { events.push_back(Tagged("up", e)); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin-drag"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end-drag"); }
    void OnSelect(Engine::BaseEventData& e) override { events.push_back(Tagged("select", e)); }
    void OnDeselect(Engine::BaseEventData& e) override { events.push_back(Tagged("deselect", e)); }
    // Events sent without event data are marked, so the tests see which kind came.
    static std::string Tagged(const char* name, const Engine::BaseEventData& e) {
        // A handler cannot tell from its signature whether the sender passed data, so the
        // difference is written into the recorded name.
        return e.isNoEventData() ? std::string(name) + " (no data)" : name;
    }
    void OnSubmit(Engine::BaseEventData& e) override {
        events.push_back("submit");
        // Marks the event as used, as a handler that acted on it would.
        e.Use();
    }
};

class Events : public UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        // Goes on the canvas object that the base SetUp creates, so the base has to run first.
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        GameObject* es = GameObject::Create("EventSystem");
        system = es->AddComponent<Engine::EventSystem>();
        module = es->AddComponent<Engine::StandaloneInputModule>();
        // The module reads this same object, so values set on it arrive as if they came from real
        // devices.
        input = module->input();
        Frames(1);  // the module becomes active
    }

    // Returns the listener, whose event list is what the tests look at. A target made later covers
    // earlier siblings where they overlap.
    Listener* Target(const char* name, Engine::Rect r, Engine::Transform* parent = nullptr) {
        GameObject* go = MakeRect(name, parent ? parent : root(), r);
        go->AddComponent<Box>();
        return go->AddComponent<Listener>();
    }
    void MoveTo(Vector2 p) {
        input->SetMousePosition(p);
        Frames(1);
    }
    // Position and button change within the same frame, so the pointer can jump onto a target and
    // press it at once. That affects the order of down and enter.
    void Press(Vector2 p) {
        input->SetMousePosition(p);
        input->PressMouseButton(0);
        Frames(1);
    }
    // The position is set before the frame runs, so the release is judged at p and not where the
    // button went down.
    void Release(Vector2 p) {
        input->SetMousePosition(p);
        input->ReleaseMouseButton(0);
        Frames(1);
    }

    Engine::EventSystem* system = nullptr;
    Engine::StandaloneInputModule* module = nullptr;
    Engine::BaseInput* input = nullptr;
};

using Events_ = std::vector<std::string>;
}  // namespace

TEST_F(Events, AClickReachesTheTopMostTargetOnly) {
    // "below" covers 100 to 300 and "above" 150 to 250 on both axes: (200, 200) is in both, (110,
    // 110) only in the lower one.
    Listener* below = Target("below", {100, 100, 200, 200});
    Listener* above = Target("above", {150, 150, 100, 100});  // later sibling: drawn on top
    Frames(1);
    Press({200, 200});
    Release({200, 200});
    // A mouse that jumps and presses in one frame is pressed before it enters.
    EXPECT_EQ(above->events, (Events_{"down", "enter", "up", "click"}));
    // The covered target gets nothing at all, not even an enter.
    EXPECT_TRUE(below->events.empty());
    EXPECT_EQ(above->pressPosition, Vector2(200, 200));

    // Outside the upper one the lower one gets the click.
    above->events.clear();
    Press({110, 110});
    Release({110, 110});
    EXPECT_EQ(below->events, (Events_{"down", "enter", "up", "click"}));
    // The list was cleared, so this exit comes from the pointer jumping away to (110, 110).
    EXPECT_EQ(above->events, (Events_{"exit"}));
}

TEST_F(Events, AReleaseOverAnotherObjectIsNoClick) {
    Listener* a = Target("a", {0, 0, 100, 100});
    Listener* b = Target("b", {200, 0, 100, 100});
    // The mouse rests at (0, 0), inside "a", so this frame already delivers the enter. That is why
    // it comes before the down here.
    Frames(1);
    Press({50, 50});
    input->SetMousePosition({250, 50});
    input->ReleaseMouseButton(0);
    Frames(1);
    // The up goes to the object that was pressed although the pointer is now over "b". Neither
    // object gets a click, since press and release hit different targets.
    EXPECT_EQ(a->events, (Events_{"enter", "down", "up", "exit"}));
    EXPECT_EQ(b->events, (Events_{"enter"}));
}

TEST_F(Events, ADragStartsOnlyBeyondThePixelThreshold) {
    system->SetPixelDragThreshold(10);
    Listener* l = Target("drag", {0, 0, 300, 300});
    Frames(1);
    // Distance counts from this press point, not from the last position: (8, 7) away is the root
    // of 113, about 10.6, while the final step from (106, 106) is barely over 2 pixels.
    Press({100, 100});
    MoveTo({106, 106});  // 8.5 px: still a press
    EXPECT_EQ(l->events, (Events_{"enter", "down"}));
    MoveTo({108, 107});  // 10.6 px: a drag
    EXPECT_EQ(l->events, (Events_{"enter", "down", "begin-drag", "drag"}));
    Release({120, 100});
    // The release is still over the pressed object, so a click comes even after a drag, and before
    // the end-drag. The 12 pixels moved in the release frame bring no further drag event.
    EXPECT_EQ(l->events, (Events_{"enter", "down", "begin-drag", "drag", "up", "click", "end-drag"}));
}

TEST_F(Events, ACanvasGroupThatBlocksRaycastsAtAlphaZeroStillStopsClicks) {
    Listener* below = Target("below", {0, 0, 400, 400});
    GameObject* overlay = MakeRect("overlay", root(), {0, 0, 400, 400});
    auto* group = overlay->AddComponent<Engine::CanvasGroup>();
    // Invisible but still blocking: alpha alone does not let clicks through.
    group->SetAlpha(0.0f);
    Listener* cover = Target("cover", {0, 0, 400, 400}, overlay->transform());
    Frames(1);
    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(cover->events, (Events_{"enter", "down", "up", "click"}));  // the mouse starts at (0, 0), inside
    EXPECT_TRUE(below->events.empty());

    // Not blocking: the pointer passes through to what lies below.
    group->SetBlocksRaycasts(false);
    cover->events.clear();
    Press({60, 60});
    Release({60, 60});
    // Down comes before enter because no frame ran between the change to the group and the press.
    // The lower target is first hit in the press frame itself.
    EXPECT_EQ(below->events, (Events_{"down", "enter", "up", "click"}));
}

TEST_F(Events, RaycastPaddingAndTargetFlag) {
    Listener* l = Target("t", {100, 100, 100, 100});
    auto* g = l->GetComponent<Box>();
    Frames(1);
    // The target starts at x = 100, so this is 5 pixels outside it. A left padding of -10 moves
    // the hit edge to 90 and brings the same point inside.
    Press({95, 150});
    Release({95, 150});
    EXPECT_TRUE(l->events.empty());
    g->SetRaycastPadding({-10, 0, 0, 0});  // grows the hit area to the left
    Press({95, 150});
    Release({95, 150});
    EXPECT_EQ(l->events, (Events_{"down", "enter", "up", "click"}));
    g->SetRaycastTarget(false);
    l->events.clear();
    Press({150, 150});
    // No longer a raycast target, it misses the press and only learns that the pointer has left.
    EXPECT_EQ(l->events, (Events_{"exit"}));
}

TEST_F(Events, SelectionWithAndWithoutEventData) {
    Listener* a = Target("a", {0, 0, 10, 10});
    Listener* b = Target("b", {20, 0, 10, 10});
    // Called with one argument, this still sends event data: the select below arrives without the
    // "(no data)" mark. Only an explicit null leaves the data out.
    system->SetSelectedGameObject(a->gameObject());
    Engine::BaseEventData data(system);
    system->SetSelectedGameObject(b->gameObject(), &data);
    EXPECT_EQ(a->events, (Events_{"select", "deselect"}));
    EXPECT_EQ(b->events, (Events_{"select"}));
    EXPECT_EQ(system->currentSelectedGameObject(), b->gameObject());

    // Submit goes to the selection.
    input->PressButton("Submit");
    Frames(1);
    // No position is involved: the button press reaches "b" because it is selected, while the
    // mouse rests elsewhere.
    EXPECT_EQ(b->events, (Events_{"select", "submit"}));

    // A null data pointer sends the deselect and the select without data.
    system->SetSelectedGameObject(a->gameObject(), nullptr);
    EXPECT_EQ(b->events.back(), "deselect (no data)");
    // Only the last entry is compared. "a" lies under the resting mouse at (0, 0), so the frame
    // run for the submit can add an enter to its list.
    EXPECT_EQ(a->events.back(), "select (no data)");
    // Selecting null clears the selection, and the old object still gets its deselect.
    system->SetSelectedGameObject(nullptr, nullptr);
    EXPECT_EQ(a->events.back(), "deselect (no data)");
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

TEST_F(Events, EventsExecutedWithoutDataAreRecognisable) {
    using Engine::ExecuteEvents;
    Listener* a = Target("a", {0, 0, 10, 10});
    GameObject* go = a->gameObject();
    // Runs the handler directly, with neither a frame nor a raycast. The true result says that the
    // object had a handler for the event.
    EXPECT_TRUE(ExecuteEvents::Execute<Engine::ISelectHandler>(go, ExecuteEvents::selectHandler));
    EXPECT_TRUE(ExecuteEvents::Execute<Engine::IDeselectHandler>(go, ExecuteEvents::deselectHandler));
    EXPECT_TRUE(ExecuteEvents::Execute<Engine::IPointerUpHandler>(go, ExecuteEvents::pointerUpHandler));
    Engine::PointerEventData real(system);
    // The same handler with real pointer data is recorded as a plain "up", next to the marked one
    // from the call above.
    ExecuteEvents::Execute<Engine::IPointerUpHandler>(go, real, ExecuteEvents::pointerUpHandler);
    EXPECT_EQ(a->events, (Events_{"select (no data)", "deselect (no data)", "up (no data)", "up"}));

    // A handler that marks the shared stand-in used leaves no mark on the next event.
    Engine::NoEventData().Use();
    // Asks for the shared event again instead of keeping a reference: the used mark must be gone
    // by the next request.
    EXPECT_FALSE(Engine::NoEventData().used());
    EXPECT_EQ(Engine::NoEventData().eventSystem(), nullptr);
}

TEST_F(Events, ButtonsClickAndNavigationMovesTheSelection) {
    GameObject* left = MakeRect("left", root(), {0, 0, 100, 50});
    left->AddComponent<Box>();
    auto* leftButton = left->AddComponent<Engine::Button>();
    GameObject* right = MakeRect("right", root(), {200, 0, 100, 50});
    right->AddComponent<Box>();
    right->AddComponent<Engine::Button>();
    int clicks = 0;
    leftButton->onClick().Add([&] { ++clicks; });
    Frames(1);
    Press({50, 25});
    Release({50, 25});
    EXPECT_EQ(clicks, 1);
    // The click also selects the button, which gives the navigation below its starting point. The
    // state reads Selected even though the pointer is still over the button.
    EXPECT_EQ(system->currentSelectedGameObject(), left);
    EXPECT_EQ(leftButton->currentSelectionState(), Engine::Selectable::SelectionState::Selected);

    input->SetAxisRaw("Horizontal", 1.0f);
    Frames(1);
    // The axis is held for one frame only. Left at 1, it would go on asking for moves in later
    // frames.
    input->SetAxisRaw("Horizontal", 0.0f);
    EXPECT_EQ(system->currentSelectedGameObject(), right);

    // A non-interactable button takes no click.
    leftButton->SetInteractable(false);
    Press({50, 25});
    Release({50, 25});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, TogglesInAGroupKeepOneOn) {
    GameObject* groupObject = MakeRect("group", root(), {0, 0, 10, 10});
    auto* group = groupObject->AddComponent<Engine::ToggleGroup>();
    std::vector<Engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = MakeRect("t", root(), {i * 50.0f, 100, 40, 40});
        go->AddComponent<Box>();
        auto* t = go->AddComponent<Engine::Toggle>();
        // Every toggle starts off, so the one found on below was switched on by the group.
        t->SetIsOn(false);
        t->SetGroup(group);
        toggles.push_back(t);
    }
    // Checked before any frame has run: joining the group is enough to get exactly one toggle on.
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
    Frames(1);
    // The toggles start at x = 0, 50 and 100 and are 40 wide, so (120, 120) hits the third.
    Press({120, 120});
    Release({120, 120});
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    // Clicking the one that is on leaves it on: the group refuses all-off.
    Press({120, 120});
    Release({120, 120});
    EXPECT_TRUE(toggles[2]->isOn());
}

TEST_F(Events, AnElasticScrollRectReturnsInsideItsBounds) {
    GameObject* view = MakeRect("view", root(), {100, 100, 200, 200});
    view->AddComponent<Box>();
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    GameObject* content = GameObject::CreateWith<Engine::RectTransform>("content", view->transform());
    // Content 600 high in a view 200 high leaves 400 to scroll. Anchored at the top, it has y = 0
    // at the start, larger values show lower parts, and negative ones mean it was pulled past its
    // top.
    Rt(content)->SetAnchorsAndOffsets({0, 1}, {0, 1}, {0, 0}, {200, 600}, {0, 1});  // hangs from the top
    scroll->SetContent(Rt(content));
    scroll->SetHorizontal(false);
    std::vector<Vector2> values;
    scroll->onValueChanged().Add([&](Vector2 v) { values.push_back(v); });
    Frames(1);
    // A normalised position of 1 is the top, 0 the bottom.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);

    // Pull the content down by 100 px past its top: elasticity gives less.
    Press({200, 250});
    MoveTo({200, 200});
    MoveTo({200, 150});
    float pulled = Rt(content)->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    // The pointer moved 100 pixels down, but the content must follow by less than that, since it
    // is already beyond its bounds.
    EXPECT_GT(pulled, -100.0f);
    Release({200, 150});
    // Gives the content time to spring back. Afterwards it may rest within half a unit of the
    // edge, but its velocity must be exactly zero.
    Frames(120);
    EXPECT_NEAR(Rt(content)->anchoredPosition().y, 0.0f, 0.5f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    EXPECT_FALSE(values.empty());

    // Wheel scrolling moves it within range; the normalised position follows.
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half of the 400 units of overhang: 0.5 x 400 = 200.
    EXPECT_NEAR(Rt(content)->anchoredPosition().y, 200.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(Events, TouchesPressClickAndLeave) {
    Listener* l = Target("t", {100, 100, 100, 100});
    Frames(1);
    Engine::Touch touch;
    // The finger id is also the pointer id that IsPointerOverGameObject takes below.
    touch.fingerId = 3;
    touch.position = {150, 150};
    touch.phase = Engine::TouchPhase::Began;
    input->SetTouches({touch});
    Frames(1);
    // A touch enters before it presses, unlike a mouse that jumps and presses in one frame.
    EXPECT_EQ(l->events, (Events_{"enter", "down"}));
    EXPECT_TRUE(system->IsPointerOverGameObject(3));
    touch.phase = Engine::TouchPhase::Ended;
    // The braces copy the struct, so the changed phase has to be handed over again.
    input->SetTouches({touch});
    Frames(1);
    // A lifted finger leaves what it was over.
    EXPECT_EQ(l->events, (Events_{"enter", "down", "up", "click", "exit"}));
    EXPECT_FALSE(system->IsPointerOverGameObject(3));
}
