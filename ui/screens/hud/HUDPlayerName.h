#pragma once
// The rival's name on the world-space HUD's target panel, on a plate fitted
// to the text.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/screens/hud/HUDPlayerNameBg.h"

namespace Vitrel::UI {

class HUDPlayerName final : public Engine::Cloneable<HUDPlayerName> {
public:
    void SetText(const std::string& text);
    void ShowHide(bool show);
    bool IsShowing() const { return m_showing; }

    // Authored.
    Engine::Ref<Engine::MeshTextLabel> m_playerName;
    Engine::Ref<HUDPlayerNameBg> m_playerNameBg;

private:
    bool m_showing = true;
};

}  // namespace Vitrel::UI
