/*
 * Runs the screen on which a second player joins by pairing a device. OnSetContext starts the
 * pairing manager listening, and its callbacks reach PlayerPaired and UnpairPlayer, which keep the
 * panels, m_devices, m_allRegistered and the Continue controls in step. Submit and Cancel come
 * from player one's UI actions; Submit is attached only once everyone is registered. Continuing,
 * leaving and destruction each end the listening. Some work waits a frame or two in coroutines, so
 * state set before the wait may have changed after it.
 */
#include "ui/menus/glyphs/CoopInputSelectScreen.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "input/GenericPlayerInput.h"
#include "input/InputManager.h"
#include "input/PlayerInputManager.h"
#include "ui/screens/generic/SelectionGroupHandler.h"

namespace Vitrel::UI {

namespace {

// The device player one last used, through its input variant.
std::shared_ptr<Engine::InputDevice> PlayerOneDevice() {
    const auto& variants = Input::InputManager::ActiveInputVariants;
    auto it = variants.find(0);
    // Null both when player one has no variant and when the variant is of another type.
    auto* generic = it == variants.end() ? nullptr : dynamic_cast<Input::GenericPlayerInput*>(it->second);
    return generic ? generic->ActiveDevice() : nullptr;
}

// The pairing manager finishes going back to one player after two frames,
// on itself: the screen is usually gone by then.
Base::Routine SingleplayerBindStateLater(Engine::Ref<Input::PlayerInputManager> manager) {
    co_yield Base::NextFrame{};
    co_yield Base::NextFrame{};
    // The manager may be destroyed during the two frames, so the reference is checked again.
    if (Input::PlayerInputManager* m = manager.get()) m->SingleplayerBindState();
}

}  // namespace

void CoopInputSelectScreen::OnDestroy() {
    Unsubscribe("Submit", SubmitHandler());
    Unsubscribe("Cancel", CancelHandler());
    // The comparison with the live instance comes before the pointer is used, so a manager that
    // has been replaced is not touched. IsListening skips the call when continuing or leaving has
    // already ended the listening.
    if (Input::PlayerInputManager::Exists() && m_playerInputManager == Input::PlayerInputManager::Instance() &&
        m_playerInputManager->IsListening())
        m_playerInputManager->FinishListeningForPairing();
    GenericScreen::OnDestroy();
}

void CoopInputSelectScreen::OnIniting(std::shared_ptr<Data::Content::GenericContentData> data) {
    GenericScreen::OnIniting(data);
    if (VitrelLocaliseSmartText* title = m_title.get(); title && m_contentData) {
        title->SetKey(m_contentData->TextField());
        title->Localise();
    }
}

void CoopInputSelectScreen::OnSetContext(std::shared_ptr<UIContext> context) {
    GenericScreen::OnSetContext(std::move(context));
    if (Input::PlayerInputManager::Exists()) {
        m_playerInputManager = Input::PlayerInputManager::Instance();
        // The manager keeps these callbacks and may call them after the screen is gone, so they
        // hold a checked reference and not a bare this.
        Engine::Ref<CoopInputSelectScreen> self(this);
        m_playerInputManager->ListenForPairing(
            [self](int index, std::shared_ptr<Engine::InputDevice> device) {
                if (CoopInputSelectScreen* screen = self.get()) screen->PlayerPaired(index, device);
            },
            [self](int index) {
                if (CoopInputSelectScreen* screen = self.get()) screen->UnpairPlayer(index);
            },
            PlayerOneDevice());
        // Cancel works from the start, while Submit is added by ReadyToSubmit.
        if (Engine::InputAction* cancel = PlayerOneAction("Cancel")) cancel->performed.Add(CancelHandler());
    }
    // Player one counts as registered from the outset, so on a two-panel screen pairing player two
    // completes the set.
    if (m_players.size() > 0 && m_players[0]) {
        m_players[0]->SetRegistered();
        m_players[0]->SetPlayerRegisteredUI(0, nullptr);
    }
    if (m_players.size() > 1 && m_players[1]) {
        m_players[1]->SetUnRegistered();
        m_players[1]->SetPlayerUnregisteredUI(1);
    }
    SetContinueAvailable(false);
}

void CoopInputSelectScreen::DoAction(const std::string& name) {
    if (name == CONTINUE_ACTION) {
        OnSubmitPressed();
    } else if (name == BACK_ACTION) {
        OnLeaveScreen();
        if (m_contentData) m_contentData->BackButton();
    }
}

void CoopInputSelectScreen::PlayerPaired(int playerIndex, const std::shared_ptr<Engine::InputDevice>& device) {
    if (playerIndex < 0 || static_cast<size_t>(playerIndex) >= m_players.size()) return;
    if (InputSelectionUI* panel = m_players[static_cast<size_t>(playerIndex)].get()) panel->SetRegistered();
    // Player one has no slot in m_devices: player 1's device goes to slot 0, player 2's to slot 1.
    if (playerIndex >= 1 && static_cast<size_t>(playerIndex - 1) < m_devices.size())
        m_devices[static_cast<size_t>(playerIndex - 1)] = device;
    // Worked out afresh from all panels; an unassigned panel counts as not registered, so Continue
    // stays unavailable.
    m_allRegistered = true;
    for (const auto& panel : m_players)
        if (!panel || !panel->Registered()) m_allRegistered = false;
    if (m_allRegistered) StartCoroutine(ReadyToSubmit());
    // Only one panel update is kept pending, and a newer pairing replaces it.
    if (m_delayedUpdateCoOpUI) StopCoroutine(m_delayedUpdateCoOpUI);
    m_delayedUpdateCoOpUI = StartCoroutine(DelayedSetPlayerRegistered(playerIndex, device));
}

void CoopInputSelectScreen::UnpairPlayer(int playerIndex) {
    if (playerIndex < 0 || static_cast<size_t>(playerIndex) >= m_players.size()) return;
    InputSelectionUI* panel = m_players[static_cast<size_t>(playerIndex)].get();
    // Makes repeated calls harmless: leaving calls this for player 1 even if nobody joined.
    if (!panel || !panel->Registered()) return;
    // A pending update would otherwise draw the panel as registered after the player has gone.
    if (m_delayedUpdateCoOpUI) StopCoroutine(m_delayedUpdateCoOpUI);
    m_delayedUpdateCoOpUI = {};
    panel->SetUnRegistered();
    m_allRegistered = false;
    // Submit is detached along with the flag, and ReadyToSubmit attaches it again at the next
    // complete pairing.
    Unsubscribe("Submit", SubmitHandler());
    SetContinueAvailable(false);
    if (playerIndex >= 1 && static_cast<size_t>(playerIndex - 1) < m_devices.size())
        m_devices[static_cast<size_t>(playerIndex - 1)].reset();
    panel->SetPlayerUnregisteredUI(playerIndex);
}

void CoopInputSelectScreen::OnSubmitPressed() {
    // Cleared first: a Submit and a click of Continue in one frame continue once.
    if (!m_allRegistered) return;
    m_allRegistered = false;
    Unsubscribe("Submit", SubmitHandler());
    Unsubscribe("Cancel", CancelHandler());
    // Listening ends before the continue actions run, so no device can pair while the screen is
    // being left.
    if (m_playerInputManager && Input::PlayerInputManager::Exists()) m_playerInputManager->FinishListeningForPairing();
    if (m_contentData)
        if (const auto* set = m_contentData->GetActionSet(CONTINUE_SET)) set->Do();
}

void CoopInputSelectScreen::OnLeaveScreen() {
    Unsubscribe("Cancel", CancelHandler());
    Unsubscribe("Submit", SubmitHandler());
    if (!m_playerInputManager || !Input::PlayerInputManager::Exists()) {
        // With no manager there is no listening to end and no binding to restore, so just the
        // panel and device slot are reset.
        UnpairPlayer(1);
        return;
    }
    m_playerInputManager->FinishListeningForPairing();
    UnpairPlayer(1);
    m_playerInputManager->StartCoroutine(
        SingleplayerBindStateLater(Engine::Ref<Input::PlayerInputManager>(m_playerInputManager)));
}

void CoopInputSelectScreen::SubmitPressed(Engine::InputAction::CallbackContext) {
    // Submit follows the selection: with Back selected it must leave and not continue.
    if (BackButtonSelected())
        OnLeaveScreen();
    else
        OnSubmitPressed();
}

void CoopInputSelectScreen::CancelPressed(Engine::InputAction::CallbackContext) {
    OnLeaveScreen();
    if (m_contentData) m_contentData->BackButton();
}

Engine::InputAction* CoopInputSelectScreen::PlayerOneAction(const char* name) const {
    if (!Input::PlayerInputManager::Exists()) return nullptr;
    Engine::PlayerInput* player = Input::PlayerInputManager::Instance()->PlayerInputs(0);
    if (!player || !player->actions()) return nullptr;
    // The prefix names the action map, so "Submit" is looked up as "UI/Submit".
    return player->actions()->FindAction(std::string("UI/") + name);
}

void CoopInputSelectScreen::Unsubscribe(const char* name, const ActionHandler& handler) {
    // The action is looked up again each time, so nothing happens when player one or the action no
    // longer exists.
    if (Engine::InputAction* action = PlayerOneAction(name)) action->performed.Remove(handler);
}

void CoopInputSelectScreen::SetContinueAvailable(bool available) {
    // The hint and the button change together, so the prompt never offers a Continue that cannot
    // be pressed.
    if (Components::Hint* hint = m_rightHint.get()) hint->gameObject()->SetActive(available);
    if (Engine::Button* button = m_continueButton.get()) button->SetInteractable(available);
}

bool CoopInputSelectScreen::BackButtonSelected() const {
    Engine::Button* back = m_backButton.get();
    // A hidden Back button does not count, even if the event system still has it selected.
    if (!back || !back->gameObject()->activeInHierarchy()) return false;
    Engine::EventSystem* events = Engine::EventSystem::current();
    return events && events->currentSelectedGameObject() == back->gameObject();
}

Base::Routine CoopInputSelectScreen::ReadyToSubmit() {
    // Continue becomes available a frame after the pairing, so a press in the pairing frame itself
    // cannot continue.
    co_yield Base::NextFrame{};
    // Player two left again within the frame: stay waiting.
    if (!m_allRegistered) co_return;
    SetContinueAvailable(true);
    Engine::Button* back = m_backButton.get();
    auto* group = dynamic_cast<SelectionGroupHandler*>(m_selectionHandler.get());
    // Moves the selection from Back to Continue, since a Submit with Back still selected would
    // leave the screen.
    if (back && group && back->gameObject()->activeInHierarchy() && group->SelectedWidget() &&
        group->SelectedWidget()->gameObject() == back->gameObject())
        if (Engine::Button* next = m_continueButton.get())
            if (auto* widget = next->GetComponent<SelectableWidgetBase>()) group->SetSelectionTo(widget);
    // Removed before it is added: pairing, unpairing and pairing again within one frame leaves two
    // of these routines running, and both get this far. Without the removal one press would call
    // the handler twice.
    Unsubscribe("Submit", SubmitHandler());
    if (Engine::InputAction* submit = PlayerOneAction("Submit")) submit->performed.Add(SubmitHandler());
}

Base::Routine CoopInputSelectScreen::DelayedSetPlayerRegistered(int playerIndex,
                                                               std::shared_ptr<Engine::InputDevice> device) {
    co_yield Base::NextFrame{};
    co_yield Base::NextFrame{};
    // The handle is cleared once the wait is over, so later calls do not try to stop a routine
    // that has done its waiting.
    m_delayedUpdateCoOpUI = {};
    // The index needs no check here, as PlayerPaired tested it before starting the routine.
    if (InputSelectionUI* panel = m_players[static_cast<size_t>(playerIndex)].get())
        panel->SetPlayerRegisteredUI(playerIndex, device);
}

}  // namespace Vitrel::UI
