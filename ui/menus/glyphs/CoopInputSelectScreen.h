#pragma once
// Shown before a two-player mode: player one is whoever opened it; a second
// device joins as player two with its Submit and leaves with its Cancel.
// Play continues (the content's "Continue" set) once every panel is ready;
// leaving undoes the pairing and returns to one player.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/Routine.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevice.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "ui/menus/glyphs/InputSelectionUI.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/generic/GenericScreen.h"

namespace Vitrel::Input {
class PlayerInputManager;
}

namespace Vitrel::UI {

class CoopInputSelectScreen : public Engine::Cloneable<CoopInputSelectScreen, GenericScreen> {
public:
    static constexpr const char* CONTINUE_ACTION = "SelectInput_Continue";
    static constexpr const char* BACK_ACTION = "SelectInput_BackButton";
    static constexpr const char* CONTINUE_SET = "Continue";

    void OnDestroy() override;

    // The pairing manager's callbacks.
    void PlayerPaired(int playerIndex, const std::shared_ptr<Engine::InputDevice>& device);
    void UnpairPlayer(int playerIndex);
    void OnSubmitPressed();
    void OnLeaveScreen();

    bool AllRegistered() const { return m_allRegistered; }

    std::vector<Engine::Ref<InputSelectionUI>> m_players;
    Engine::Ref<Engine::Button> m_continueButton;
    Engine::Ref<Engine::Button> m_backButton;
    Engine::Ref<VitrelLocaliseSmartText> m_title;

protected:
    void OnIniting(std::shared_ptr<Data::Content::GenericContentData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    void DoAction(const std::string& name) override;

private:
    using ActionHandler = Base::Delegate<void(Engine::InputAction::CallbackContext)>;
    ActionHandler SubmitHandler() { return {this, &CoopInputSelectScreen::SubmitPressed}; }
    ActionHandler CancelHandler() { return {this, &CoopInputSelectScreen::CancelPressed}; }
    void SubmitPressed(Engine::InputAction::CallbackContext);
    void CancelPressed(Engine::InputAction::CallbackContext);
    // Player one's action of the "UI" map, or null.
    Engine::InputAction* PlayerOneAction(const char* name) const;
    void Unsubscribe(const char* name, const ActionHandler& handler);
    void SetContinueAvailable(bool available);
    bool BackButtonSelected() const;
    Base::Routine ReadyToSubmit();
    Base::Routine DelayedSetPlayerRegistered(int playerIndex, std::shared_ptr<Engine::InputDevice> device);

    std::array<std::shared_ptr<Engine::InputDevice>, 1> m_devices{};
    bool m_allRegistered = false;
    Input::PlayerInputManager* m_playerInputManager = nullptr;
    Engine::Coroutine m_delayedUpdateCoOpUI;
};

}  // namespace Vitrel::UI
