/*
 * Picks the dialog's text by game mode, labels continue with item 0 and main menu with item 1, and
 * submits one of them.
 */
#include "ui/menus/popups/ConfirmationScreenPlaystationPCControllers.h"

#include "gameplay/data/GameMode.h"
#include "gameplay/session/GameplaySessionController.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI {

void ConfirmationScreenPlaystationPCControllers::OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) {
    AGenericScreen::OnIniting(data);
    if (VitrelLocaliseSmartText* text = m_text.get(); text && data) {
        auto* session = data->UIContext()
                            ? dynamic_cast<Gameplay::GameplaySessionController*>(data->UIContext()->GameplaySessionController())
                            : nullptr;
        // With no context, or a session of another type, the session is null and the content's own
        // text is shown.
        if (session && Gameplay::GameModeExtensions::IsSingle(session->GameMode()))
            text->SetText(std::string(SINGLE_TEXT));
        else text->SetText(data->LocalisedText());
    }
    if (!TakeItems(data, 2, CountError)) return;
    Label(m_continueButtonText.get(), 0);
    Label(m_mainMenuButtonText.get(), 1);
    CheckDeviceConnectionStatus();
}

void ConfirmationScreenPlaystationPCControllers::DoAction(const std::string& name) {
    // A missing button counts as not interactable, so "Continue" submits item 0 only while the
    // button exists and is interactable; otherwise item 1 runs.
    const bool canContinue = m_continueButton && m_continueButton->interactable();
    SubmitItem(name == "Continue" && canContinue ? 0 : 1);
}

void ConfirmationScreenPlaystationPCControllers::CheckDeviceConnectionStatus() {
    if (Corvane::UI::SuperButton* button = m_continueButton.get()) button->SetInteractable(true);
}

}  // namespace Vitrel::UI
