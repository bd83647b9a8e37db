/*
 * Writes a name to the label and refits the plate behind it, and switches the object on or off
 * while remembering which was asked for last.
 */
#include "ui/screens/hud/HUDPlayerName.h"

#include "engine/runtime/GameObject.h"

namespace Vitrel::UI {

void HUDPlayerName::SetText(const std::string& text) {
    Engine::MeshTextLabel* label = m_playerName.get();
    if (!label) return;
    label->SetText(text);
    label->ForceMeshUpdate();  // the plate measures the new text now
    if (HUDPlayerNameBg* plate = m_playerNameBg.get()) plate->FitToText(*label);
}

void HUDPlayerName::ShowHide(bool show) {
    m_showing = show;
    gameObject()->SetActive(show);
}

}  // namespace Vitrel::UI
