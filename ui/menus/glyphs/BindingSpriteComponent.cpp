/*
 * Picks the one binding of an action that suits the player's device and shows it as a picture or
 * as text. Refresh finds the action, then RefreshBindingText chooses the binding, works out the
 * device layout and asks that layout's glyph set for a sprite. The device kinds and layouts are
 * read from the input manager's static maps at each refresh, so a change of device shows only
 * after another refresh.
 */
#include "ui/menus/glyphs/BindingSpriteComponent.h"

#include "core/Log.h"
#include "engine/content/Resources.h"
#include "engine/runtime/GameObject.h"
#include "input/InputManager.h"
#include "input/PlayerInputManager.h"
#include "ui/menus/glyphs/GlyphKeys.h"
#include "ui/menus/widgets/LogID.h"

namespace Vitrel::UI {

namespace {

using Vitrel::ActiveInputType;

ActiveInputType LastInputType(int player) {
    const auto& types = Input::InputManager::LastActiveInputType;
    auto it = types.find(player);
    return it == types.end() ? ActiveInputType::None : it->second;
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// The player whose device decides: the component's own player once that
// player has used a device, else player one.
int KeyPlayer(int playerIndex) {
    // For player 1 with only player 0 recorded the count is 0, so player 0's device is used.
    return Input::InputManager::LastActiveDeviceLayout.count(playerIndex) ? playerIndex : 0;
}

// The player's keyboard scheme: the player object's current one, else the
// default scheme of that keyboard player.
std::string KeyboardScheme(int playerIndex) {
    if (Input::PlayerInputManager::Exists())
        if (Engine::PlayerInput* player = Input::PlayerInputManager::Instance()->PlayerInputs(playerIndex))
            if (!player->currentControlScheme().empty()) return player->currentControlScheme();
    // Index 0 gets the first keyboard scheme and every other index the second.
    return std::string(playerIndex == 0 ? GlyphKeys::KEYBOARD_PLAYER1 : GlyphKeys::KEYBOARD_PLAYER2);
}

}  // namespace

Corvane::UI::SmartText* BindingSpriteComponent::Text() {
    if (!m_text && gameObject()) m_text = Engine::Ref<Corvane::UI::SmartText>(GetComponent<Corvane::UI::SmartText>());
    return m_text.get();
}

void BindingSpriteComponent::Refresh(const std::shared_ptr<Engine::InputActionAsset>& value) {
    // Loaded on the first refresh, unless a handler has already been assigned.
    if (!m_inputGlyphHandler) m_inputGlyphHandler = Engine::Resources::Load<InputGlyphHandler>(InputGlyphHandler::RESOURCE_PATH);
    m_inputActionAsset = value;
    if (!m_inputAction && value) {
        for (const auto& map : value->actionMaps()) {
            if (map->name() != ACTION_MAP) continue;
            if (const Engine::InputAction* action = map->FindAction(m_actionName)) {
                m_inputAction = action;
                break;
            }
        }
    }
    RefreshBindingText();
}

void BindingSpriteComponent::RefreshBindingText() {
    const Engine::InputBinding* chosen = nullptr;
    if (m_inputAction) {
        const auto& bindings = m_inputAction->bindings();
        // The first binding that passes both tests wins, so the order of the bindings within the
        // action matters.
        for (size_t i = 0; i < bindings.size(); ++i) {
            const Engine::InputBinding& binding = bindings[i];
            if (m_hasSubtype && binding.name != m_subTypeWanted) continue;
            if (IsIncorrectBindingMatch(binding)) continue;
            chosen = &binding;
            m_bindingIndex = static_cast<int>(i);
            break;
        }
    }
    if (!chosen) {
        Set(std::string());
        Corvane::Core::Log::Info(LogID::InputSystem(), "Unable to find Action associated with: {0}", m_actionName);
        return;
    }
    // A binding that was found but has no path shows nothing and writes no log line, unlike an
    // action without a match.
    if (chosen->effectivePath().empty()) {
        Set(std::string());
        return;
    }
    const int keyPlayer = KeyPlayer(m_playerIndex);
    std::string layout;
    const auto& layouts = Input::InputManager::LastActiveDeviceLayout;
    // Keyboard use wins over any recorded layout, and "Mouse" stands in only while no player has a
    // layout. If just player 1 has one and player 0 asks, the layout stays empty and is looked up
    // as such.
    if (Any(LastInputType(keyPlayer) & ActiveInputType::Keyboard)) {
        layout = "Keyboard";
    } else if (layouts.empty()) {
        layout = "Mouse";
    } else if (auto it = layouts.find(keyPlayer); it != layouts.end()) {
        layout = it->second;
    }
    std::shared_ptr<Corvane::UI::InlineImageSet> glyphSet =
        m_inputGlyphHandler ? m_inputGlyphHandler->FindGlyphSet(layout) : nullptr;
    // Without a sprite the binding's own display text is shown, so "D-Pad Up" reads "Joystick Up".
    if (!TrySetSprite(glyphSet, *chosen)) Set(GlyphKeys::ReplaceAll(chosen->ToDisplayString(), "D-Pad", "Joystick"));
}

bool BindingSpriteComponent::IsIncorrectBindingMatch(const Engine::InputBinding& binding) const {
    // Uses the component's own player, without falling back to player one. A player with no
    // recorded kind gets None, so neither branch below applies and every binding is accepted.
    const ActiveInputType kind = LastInputType(m_playerIndex);
    if (Any(kind & ActiveInputType::Keyboard)) {
        const std::string& path = binding.effectivePath();
        const bool keyboardOrMouse = StartsWith(path, "<Keyboard>") || StartsWith(path, "<Mouse>");
        // Mouse movement is ruled out because it is not a button to show. The group test keeps the
        // two keyboard players apart when both have bindings on the same action.
        return !keyboardOrMouse || path == "<Mouse>/delta" || !binding.HasGroup(KeyboardScheme(m_playerIndex));
    }
    if (Any(kind & ActiveInputType::Controller)) {
        const auto& layouts = Input::InputManager::LastActiveDeviceLayout;
        auto it = layouts.find(m_playerIndex);
        if (it == layouts.end()) it = layouts.find(0);
        // A layout name containing "Dual" asks for the PlayStation group. Any other layout, or
        // none at all, asks for the Gamepad group.
        const bool dual = it != layouts.end() && it->second.find("Dual") != std::string::npos;
        return !binding.HasGroup(dual ? "PlayStation" : "Gamepad");
    }
    return false;
}

bool BindingSpriteComponent::TrySetSprite(const std::shared_ptr<Corvane::UI::InlineImageSet>& glyphSet,
                                          const Engine::InputBinding& binding) {
    if (!glyphSet) return false;
    // The action and part names are joined with nothing between them: action "Move" with part "up"
    // gives "Moveup", so the glyph keys have to be written the same way.
    const std::string name = m_hasSubtype ? binding.action + binding.name : binding.action;
    const bool secondPlayer = GlyphKeys::IsSecondPlayerBinding(binding);
    // Goes from the most specific key to the least: the second player's own picture, then the
    // shared one for the action, then one named after the button's display text.
    const Corvane::UI::AInlineImageSet::InlineImageInfo* found = glyphSet->GetByKey(GlyphKeys::Key(name, secondPlayer));
    if (!found && secondPlayer) found = glyphSet->GetByKey(GlyphKeys::Key(name));
    if (!found) found = glyphSet->GetByKey(GlyphKeys::Key(binding.ToDisplayString()));
    if (!found) return false;
    Set(found->Image);
    return true;
}

void BindingSpriteComponent::Set(const std::string& text) {
    if (Corvane::UI::SmartText* label = Text()) label->SetTextUtf8(text);
    if (Engine::UI::Image* image = m_glyphImage.get()) {
        // Clears the old picture, which would otherwise stay visible beside the new text.
        image->SetSprite(nullptr);
        image->SetEnabled(false);
    }
}

void BindingSpriteComponent::Set(std::shared_ptr<Engine::Sprite> sprite) {
    // Clears the old text for the same reason, so label and picture never both show a binding.
    if (Corvane::UI::SmartText* label = Text()) label->SetTextUtf8("");
    if (Engine::UI::Image* image = m_glyphImage.get()) {
        image->SetSprite(std::move(sprite));
        image->SetEnabled(true);
    }
}

}  // namespace Vitrel::UI
