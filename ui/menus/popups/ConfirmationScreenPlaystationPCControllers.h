#pragma once
// The reconnect-controller dialog: continue (while the continue button is
// interactable) or back to the main menu. In a single-player mode it asks
// the player to reconnect in its own words instead of the content's text.
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/menus/popups/ItemDialogScreen.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/menus/widgets/VitrelLocaliseSuperButtonText.h"

namespace Vitrel::UI {

class ConfirmationScreenPlaystationPCControllers final
    : public Engine::Cloneable<ConfirmationScreenPlaystationPCControllers, ItemDialogScreen> {
public:
    static constexpr const char* CountError = "Unexpected screen data! Should only have 2 options!";
    static constexpr const char* SINGLE_TEXT = "PLEASE_RECONNECT_MENU_TEXT";

    Engine::Ref<VitrelLocaliseSmartText> m_text;
    Engine::Ref<VitrelLocaliseSuperButtonText> m_continueButtonText;
    Engine::Ref<VitrelLocaliseSuperButtonText> m_mainMenuButtonText;
    Engine::Ref<Corvane::UI::SuperButton> m_continueButton;

    // Nothing in this game raises these; both only look at the button again.
    void OnDeviceChange() { CheckDeviceConnectionStatus(); }
    void OnDeviceChangeResolved() { CheckDeviceConnectionStatus(); }

protected:
    void OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) override;
    void DoAction(const std::string& name) override;

private:
    void CheckDeviceConnectionStatus();
};

}  // namespace Vitrel::UI
