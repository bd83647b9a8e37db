#pragma once
// The play HUD's pause button: shown only in Game input mode; a click with
// the primary button raises the first UI input's pause, which the gameplay
// screen answers by opening the pause screen.
#include "engine/ui/EventInterfaces.h"
#include "shell/startup/INativeInputController.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Vitrel {
class IInputManager;
}

namespace Vitrel::UI {

class HUDPauseButtonUI final : public Engine::Cloneable<HUDPauseButtonUI, AHUDElement>,
                               public Engine::IPointerClickHandler {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void RegisterContentType();

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override {}
    void OnDeactivateElement() override {}

private:
    void OnInputModeChanged(InputMode mode);

    IInputManager* m_inputManager = nullptr;
};

}  // namespace Vitrel::UI
