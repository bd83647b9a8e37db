#pragma once
// One player's panel on the co-op input selection screen: the join look
// ("press to join" with the unpaired controllers' buttons) or the ready
// look ("Player 2 ready", with the back hint).
#include <memory>
#include <string>

#include "engine/input/InputDevice.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/text/SmartText.h"
#include "ui/localisation/LocaliseTextBase.h"
#include "ui/menus/glyphs/DisplayGlyphsForConnectedControllers.h"

namespace Engine {
class GameObject;
}

namespace Vitrel::UI {

class InputSelectionUI : public Engine::Cloneable<InputSelectionUI> {
public:
    static constexpr const char* INPUT_SELECT_READY = "INPUT_SELECT_READY";
    static constexpr const char* INPUT_HINT_BACK = "HINT_BACK";
    static constexpr const char* HINT_JOIN = "HINT_JOIN";
    static constexpr const char* HINT_JOIN_PC = "HINT_JOIN_PC";
    static constexpr const char* HINT_CONNECT_CONTROLLER = "HINT_CONNECT_CONTROLLER";
    static constexpr const char* JOIN_GLYPH_KEY = "Button_Submit";

    bool Registered() const { return m_registered; }
    void SetRegistered() { m_registered = true; }
    void SetUnRegistered() { m_registered = false; }

    // The ready look, once the pairing manager holds that player.
    void SetPlayerRegisteredUI(int playerIndex, const std::shared_ptr<Engine::InputDevice>& device);
    void SetPlayerUnregisteredUI(int playerIndex);
    void UpdatePlayerUnregisteredUI(int playerIndex);
    void ShowSingleHeader(const std::string& hintMessage, int playerIndex);
    void ShowSplitHeader(const std::string& hintMessage, int playerIndex);

    Engine::Ref<Engine::GameObject> m_controllerUnassigned;
    Engine::Ref<Engine::GameObject> m_controllerAssigned;
    Engine::Ref<Corvane::UI::Localisation::LocaliseTextBase> m_header;
    Engine::Ref<Corvane::UI::Localisation::LocaliseTextBase> m_headerSplit;
    Engine::Ref<DisplayGlyphsForConnectedControllers> m_connectedControllerGlyphs;
    Engine::Ref<Corvane::UI::SmartText> m_back;

private:
    bool m_registered = false;
};

}  // namespace Vitrel::UI
