// Objects shown for some kinds of input only, following player one's kind.
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "input/InputManager.h"
#include "ui/menus/glyphs/ControlSchemeObjects.h"

namespace {

using Vitrel::ActiveInputType;
using Vitrel::Input::InputManager;
using Vitrel::UI::ControllerSpecificGameObject;
using Vitrel::UI::ControllerToggledGameObjects;
using Vitrel::UI::ControlScreenToggledGameObjects;

// Short names that keep the case tables readable. The kinds are flags that can be combined with |,
// and the tables below use both single and combined values.
constexpr ActiveInputType kNone = ActiveInputType::None, kPointer = ActiveInputType::Pointer,
                          kController = ActiveInputType::Controller, kKeyboard = ActiveInputType::Keyboard;

TEST(ControlSchemeObjects, AnObjectForOneKindShowsForTheKindsItsTableNames) {
    // The target is what the object was made for and the kind is what the player uses now. The
    // match is not a plain flag test: a pointer object also shows for the keyboard, a controller
    // object does not show for controller plus keyboard, and an object without a target shows for
    // both kinds tried.
    struct Case {
        ActiveInputType target, kind;
        bool shown;
    };
    const Case cases[] = {
        {kPointer, kPointer, true},           {kPointer, kKeyboard, true},
        {kPointer, kController, false},       {kPointer, kNone, false},
        {kController, kController, true},     {kController, kController | kKeyboard, false},
        {kController, kPointer, false},       {kKeyboard, kKeyboard, true},
        {kKeyboard, kKeyboard | kPointer, true}, {kKeyboard, kController, false},
        {kNone, kNone, true},                 {kNone, kController, true},
        {kPointer | kController, kPointer, false}, {kPointer | kController, kPointer | kController, true},
    };
    // The function takes both values as arguments, so the whole table runs without an application
    // or any object.
    for (const Case& c : cases)
        EXPECT_EQ(ControllerSpecificGameObject::IsShown(c.target, c.kind), c.shown)
            << "target " << static_cast<int>(c.target) << " kind " << static_cast<int>(c.kind);
}

TEST(ControlSchemeObjects, TogglesPickComputerPadOrPointerObjects) {
    using Shown = ControllerToggledGameObjects::Shown;
    // The two flags stand for whether there are objects for a computer and whether the pointer is
    // preferred. They matter for the plain keyboard: computer objects win, then the preference
    // picks the pointer, and otherwise the controller objects are used. Controller and pointer
    // kinds keep their own objects whatever the flags in these rows say, and no kind at all counts
    // as a pointer.
    struct Case {
        ActiveInputType kind;
        bool computerObjects, prefersPointer;
        Shown shown;
    };
    const Case cases[] = {
        {kKeyboard, true, true, Shown::Computer},
        {kKeyboard, false, true, Shown::Pointer},
        {kKeyboard, false, false, Shown::Controller},
        {kKeyboard | kController, false, true, Shown::Controller},
        {kController, true, true, Shown::Controller},
        {kPointer, true, false, Shown::Pointer},
        {kNone, false, false, Shown::Pointer},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControllerToggledGameObjects::Choose(c.kind, c.computerObjects, c.prefersPointer), c.shown)
            << "kind " << static_cast<int>(c.kind);
}

// Runs real components against the input manager's static record. The record is shared by the
// whole program, so it is cleared both before and after: a kind left by another test would
// otherwise be applied when a component here wakes up.
class KindFollowers : public ::testing::Test {
protected:
    void SetUp() override { InputManager::LastActiveInputType.clear(); }
    void TearDown() override { InputManager::LastActiveInputType.clear(); }
    Engine::GameObject* Object(const char* name) { return Engine::GameObject::Create(name); }
    Engine::Application app;
};

TEST_F(KindFollowers, TheyApplyTheCurrentKindAtOnceAndFollowEveryChange) {
    // Written before any component exists, and no event is raised, so the first checks can pass
    // only if the component reads the record when it wakes.
    InputManager::LastActiveInputType[0] = kController;
    Engine::GameObject* padHint = Object("PadHint");
    Engine::GameObject* pointerHint = Object("PointerHint");
    Engine::GameObject* grid = Object("Grid");
    Engine::GameObject* holder = Object("Toggles");
    // Toggled objects are assigned before the component wakes, as content does.
    holder->SetActive(false);
    auto* screen = holder->AddComponent<ControlScreenToggledGameObjects>();
    screen->m_touchControllerObjects = {Engine::Ref<Engine::GameObject>(padHint)};
    screen->m_touchPointerObjects = {Engine::Ref<Engine::GameObject>(pointerHint)};
    screen->m_controlGridObjects = {Engine::Ref<Engine::GameObject>(grid)};
    // Activation is the step that applies the current kind. With a controller recorded, the pad
    // hint stays on while the pointer hint and the grid go off.
    holder->SetActive(true);
    EXPECT_TRUE(padHint->activeSelf());
    EXPECT_FALSE(pointerHint->activeSelf());
    EXPECT_FALSE(grid->activeSelf());

    Engine::GameObject* keyboardOnly = Object("KeyboardOnly");
    // The target is assigned after the component has been added, so the checks on this object wait
    // for the next change event.
    keyboardOnly->AddComponent<ControllerSpecificGameObject>()->m_targetInputType = kKeyboard;
    // The event's argument is the new kind. The record still says controller throughout this test,
    // so the results below come from the argument and not from the record.
    InputManager::OnActiveInputTypeChanged.Invoke(kPointer | kController);
    EXPECT_TRUE(padHint->activeSelf());
    EXPECT_TRUE(pointerHint->activeSelf()) << "both touch groups for 3";
    EXPECT_FALSE(keyboardOnly->activeSelf());
    // The previous event switched this object off. It can come back only if its component stays
    // subscribed while inactive, so the subscription must not end when the object is disabled.
    InputManager::OnActiveInputTypeChanged.Invoke(kKeyboard);
    EXPECT_TRUE(keyboardOnly->activeSelf()) << "an inactive follower still follows";
    EXPECT_FALSE(padHint->activeSelf());

    // Destroyed at once, so that the component is gone before the next event. It has to
    // unsubscribe on the way out, or that event would call into a destroyed component.
    Engine::Object::DestroyImmediate(holder);
    InputManager::OnActiveInputTypeChanged.Invoke(kController);  // no one left listening on the holder
    EXPECT_FALSE(pointerHint->activeSelf());
}

}  // namespace
