/*
 * Shows and hides objects according to player one's kind of input. Awake subscribes to the input
 * manager's static event and applies the current kind, later changes reach the derived class
 * through the virtual handler, and OnDestroy unsubscribes. A kind is a set of bits, so several may
 * be set at once, and each class has its own rule for which bit wins.
 */
#include "ui/menus/glyphs/ControlSchemeObjects.h"

#include "engine/runtime/GameObject.h"
#include "input/InputManager.h"

namespace Vitrel::UI {

namespace {

bool Has(ActiveInputType kind, ActiveInputType bit) { return Any(kind & bit); }

void ShowAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (Engine::GameObject* go = object.get()) go->SetActive(shown);
}

// Built anew for both Add and Remove; removal relies on the same object and method giving an equal
// delegate.
Base::Delegate<void(ActiveInputType)> Handler(AInputKindFollower* follower) {
    return {follower, &AInputKindFollower::OnActiveInputTypeChanged};
}

}  // namespace

ActiveInputType AInputKindFollower::PlayerOneInputType() {
    const auto& types = Input::InputManager::LastActiveInputType;
    auto it = types.find(0);
    return it == types.end() ? ActiveInputType::None : it->second;
}

void AInputKindFollower::Awake() {
    Input::InputManager::OnActiveInputTypeChanged.Add(Handler(this));
    OnActiveInputTypeChanged(PlayerOneInputType());
}

void AInputKindFollower::OnDestroy() { Input::InputManager::OnActiveInputTypeChanged.Remove(Handler(this)); }

bool ControllerSpecificGameObject::IsShown(ActiveInputType target, ActiveInputType kind) {
    // Comes first so that the keyboard wins: Keyboard and Controller together still hide a
    // controller object.
    if (Has(kind, ActiveInputType::Keyboard) && Has(target, ActiveInputType::Controller)) return false;
    // A target of Pointer and Controller needs both bits, so a kind of Controller alone hides it.
    return (Has(kind, ActiveInputType::Keyboard) && Has(target, ActiveInputType::Pointer)) || (kind & target) == target;
}

void ControllerSpecificGameObject::OnActiveInputTypeChanged(ActiveInputType inputType) {
    // Hiding the object does not unsubscribe it; only OnDestroy does, so a later change can show
    // it again.
    gameObject()->SetActive(IsShown(m_targetInputType, inputType));
}

ControllerToggledGameObjects::Shown ControllerToggledGameObjects::Choose(ActiveInputType kind, bool hasComputerObjects,
                                                                         bool pcPrefersPointer) {
    const bool computer = Has(kind, ActiveInputType::Keyboard) && hasComputerObjects;
    if (computer) return Shown::Computer;
    bool controller = Has(kind, ActiveInputType::Controller);
    // Keyboard use without computer objects: pointer or pad objects, as the
    // computer prefers.
    if (Has(kind, ActiveInputType::Keyboard) && !controller) controller = !pcPrefersPointer;
    return controller ? Shown::Controller : Shown::Pointer;
}

void ControllerToggledGameObjects::OnActiveInputTypeChanged(ActiveInputType inputType) {
    const Shown shown = Choose(inputType, !m_computerObjects.empty(), m_pcPrefersPointer);
    // One group is shown at a time. An object listed in two groups keeps the state set by the
    // later call.
    ShowAll(m_computerObjects, shown == Shown::Computer);
    ShowAll(m_controllerObjects, shown == Shown::Controller);
    ShowAll(m_pointerObjects, shown == Shown::Pointer);
}

void ControlScreenToggledGameObjects::OnActiveInputTypeChanged(ActiveInputType inputType) {
    // The two groups are independent: both bits show both, and Keyboard alone shows neither.
    ShowAll(m_touchControllerObjects, Has(inputType, ActiveInputType::Controller));
    ShowAll(m_touchPointerObjects, Has(inputType, ActiveInputType::Pointer));
    ShowAll(m_controlGridObjects, false);
}

}  // namespace Vitrel::UI
