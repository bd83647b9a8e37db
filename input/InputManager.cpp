/*
 * Builds a menu and a gameplay processor for each of two players and turns the input mode into
 * which of them are active. A mode change goes to the device layer first, then schedules the
 * processor switch for the end of the frame, then is recorded and announced. The system lock uses
 * the same scheduling but forces all processors off. Device changes of player 0 switch the pointer
 * module and are passed on through a static event.
 */
#include "input/InputManager.h"

#include "engine/runtime/Debug.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventSystem.h"

namespace Vitrel::Input {
namespace {

Engine::BaseInputModule* CurrentInputModule() {
    Engine::EventSystem* events = Engine::EventSystem::current();
    return events ? events->currentInputModule() : nullptr;
}

}  // namespace

InputManager::InputManager(Mirel::Common::IUpdateProvider& updateProvider, ITimeController& timeController,
                           INativeInputController* nativeInputController)
    : m_updateProvider(updateProvider), m_nativeInputController(nativeInputController) {
    INativeInputController& devices = m_nativeInputController ? *m_nativeInputController : m_noDevices;
    // The menu processors come first because each gameplay processor is handed a pointer to its
    // player's menu processor.
    m_uiInput1 = std::make_unique<UIInputProcessor>(updateProvider, devices, 0, timeController);
    m_uiInput2 = std::make_unique<UIInputProcessor>(updateProvider, devices, 1, timeController);
    m_gameplayP1 = std::make_unique<GameInputProcessor>(updateProvider, m_uiInput1.get(), timeController, 0, devices);
    m_gameplayP2 = std::make_unique<GameInputProcessor>(updateProvider, m_uiInput2.get(), timeController, 1, devices);
    m_uiInputModule = CurrentInputModule();
    // Only player 0's changes reach the pointer rule and the registry's event.
    m_uiInput1->OnActiveInputTypeChanged.Add(
        Base::Delegate<void(ActiveInputType)>(this, &InputManager::OnPlayerOneInputTypeChanged));
    m_gameplayP1->OnActiveInputTypeChanged().Add(
        Base::Delegate<void(ActiveInputType)>(this, &InputManager::OnPlayerOneInputTypeChanged));
    // Applies the pointer rule once to the present type, so the module does not wait for a first
    // change.
    SetUIInputModuleEnabled(HasFlag(m_uiInput1->LastActiveInputType(), ActiveInputType::Pointer));
}

InputManager::~InputManager() {
    m_uiInput1->OnActiveInputTypeChanged.Remove(
        Base::Delegate<void(ActiveInputType)>(this, &InputManager::OnPlayerOneInputTypeChanged));
    m_gameplayP1->OnActiveInputTypeChanged().Remove(
        Base::Delegate<void(ActiveInputType)>(this, &InputManager::OnPlayerOneInputTypeChanged));
}

void InputManager::SetUIInputModuleEnabled(bool enabled) {
    // The reference can be empty, for instance when no event system existed at construction.
    if (Engine::BaseInputModule* module = m_uiInputModule.get()) module->SetEnabled(enabled);
}

void InputManager::OnPlayerOneInputTypeChanged(ActiveInputType type) {
    // Pointer and touch reach the menus only while player 0 uses a pointer.
    SetUIInputModuleEnabled(HasFlag(type, ActiveInputType::Pointer));
    OnActiveInputTypeChanged.Invoke(type);
}

void InputManager::SetMode(InputMode mode) {
    // Also a repeated mode becomes the previous one.
    const InputMode current = m_mode;
    // Going from UI to Game stores UI, so SetPreviousMode returns to UI and stores Game in turn:
    // repeated calls swap the two.
    m_previousMode = current;
    if (mode == current) return;
    if (m_nativeInputController) m_nativeInputController->SetInputMode(mode);
    // The new mode is passed along because m_mode still holds the old one here. Under a lock the
    // processors stay off, yet the mode is still recorded below.
    RefreshProcessors(mode);
    m_mode = mode;
    if (Engine::BaseInputModule* module = CurrentInputModule()) module->SetEnabled(mode != InputMode::Disabled);
    OnInputModeChanged.Invoke(mode);
}

void InputManager::SetSystemInputLock(bool lockInput) {
    m_isLocked = lockInput;
    // Unlocking applies m_mode, which includes any mode set while the lock was on.
    RefreshProcessors(m_mode);
}

void InputManager::RefreshProcessors(InputMode mode) {
    if (m_isLocked) {
        m_updateProvider.StartCoroutine(SetInputs(InputMode::Disabled, m_alive));
        Engine::Debug::Log("INPUT SYSTEM LOCKED");
        return;
    }
    m_updateProvider.StartCoroutine(SetInputs(mode, m_alive));
    switch (mode) {
        case InputMode::Disabled: Engine::Debug::Log("INPUT DISABLED"); break;
        case InputMode::UI: Engine::Debug::Log("INPUT UI"); break;
        case InputMode::Game: Engine::Debug::Log("INPUT GAMEPLAY"); break;
    }
}

Base::Routine InputManager::SetInputs(InputMode mode, std::weak_ptr<int> alive) {
    // After every processor has run its update of this frame.
    co_yield Base::WaitForEndOfFrame{};
    // The manager may be destroyed while the routine waits. The weak pointer lives in the routine
    // itself, so it can be tested before any member is touched.
    if (alive.expired()) co_return;
    m_uiInput1->SetIsActive(mode == InputMode::UI);
    m_uiInput2->SetIsActive(mode == InputMode::UI);
    m_gameplayP1->SetActive(mode == InputMode::Game);
    m_gameplayP2->SetActive(mode == InputMode::Game);
}

// Without a device layer there is nothing to switch and the answer is false.
bool InputManager::SwitchToCoop() { return m_nativeInputController && m_nativeInputController->SwitchToCoop(); }

bool InputManager::SwitchToSingle(bool forceRebind) {
    return m_nativeInputController && m_nativeInputController->SwitchToSingle(forceRebind);
}

}  // namespace Vitrel::Input
