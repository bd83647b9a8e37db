/*
 * Switches a panel between its ready and join looks by turning objects on and off and filling a
 * header text. Both looks set the same objects, so they can follow each other in either order or
 * be repeated. The single and split headers exclude each other, and the controller glyphs go with
 * the split one. None of these methods touches the registered flag, which has its own setters.
 */
#include "ui/menus/glyphs/InputSelectionUI.h"

#include "engine/runtime/GameObject.h"
#include "input/PlayerInputManager.h"
#include "localisation/LocalisationManager.h"

namespace Vitrel::UI {

namespace {

// An unset reference is skipped, so a panel may leave parts out. A GameObject is switched itself,
// a component through the object it sits on.
template <typename T>
void Show(const Engine::Ref<T>& target, bool shown) {
    T* t = target.get();
    if (!t) return;
    if constexpr (std::is_same_v<T, Engine::GameObject>)
        t->SetActive(shown);
    else
        t->gameObject()->SetActive(shown);
}

void SetHeader(Corvane::UI::Localisation::LocaliseTextBase* header, const std::string& key,
               Corvane::UI::Localisation::LocaliseTextBase::Parameters parameters) {
    if (!header) return;
    header->gameObject()->SetActive(true);
    header->SetText(key, std::move(parameters));
}

}  // namespace

void InputSelectionUI::SetPlayerRegisteredUI(int playerIndex, const std::shared_ptr<Engine::InputDevice>&) {
    if (!Input::PlayerInputManager::Exists() || !Input::PlayerInputManager::Instance()->PlayerInputs(playerIndex))
        return;
    Show(m_controllerUnassigned, false);
    Show(m_controllerAssigned, true);
    if (Corvane::UI::SmartText* back = m_back.get()) {
        back->gameObject()->SetActive(true);
        // Without a localisation manager the raw key is shown behind a hash, as "#HINT_BACK".
        const auto* manager = Corvane::Localisation::LocalisationManager::Instance();
        back->SetTextUtf8(manager ? manager->Translate(INPUT_HINT_BACK) : std::string("#") + INPUT_HINT_BACK);
    }
    Show(m_headerSplit, false);
    if (DisplayGlyphsForConnectedControllers* glyphs = m_connectedControllerGlyphs.get())
        glyphs->SetActive(false, nullptr, "");
    SetHeader(m_header.get(), INPUT_SELECT_READY, {playerIndex + 1});
}

void InputSelectionUI::SetPlayerUnregisteredUI(int playerIndex) {
    Show(m_controllerUnassigned, true);
    Show(m_controllerAssigned, false);
    Show(m_back, false);
    UpdatePlayerUnregisteredUI(playerIndex);
}

// The 1 is added here because ShowSingleHeader passes its number on as given: index 0 reads as
// player 1.
void InputSelectionUI::UpdatePlayerUnregisteredUI(int playerIndex) { ShowSingleHeader(HINT_JOIN, playerIndex + 1); }

void InputSelectionUI::ShowSingleHeader(const std::string& hintMessage, int playerIndex) {
    Show(m_headerSplit, false);
    SetHeader(m_header.get(), hintMessage, {playerIndex});
    if (DisplayGlyphsForConnectedControllers* glyphs = m_connectedControllerGlyphs.get())
        glyphs->SetActive(false, nullptr, "");
}

void InputSelectionUI::ShowSplitHeader(const std::string& hintMessage, int playerIndex) {
    Show(m_header, false);
    SetHeader(m_headerSplit.get(), hintMessage, {playerIndex, true});
    if (DisplayGlyphsForConnectedControllers* glyphs = m_connectedControllerGlyphs.get())
        glyphs->SetActive(true, nullptr, JOIN_GLYPH_KEY);
}

}  // namespace Vitrel::UI
