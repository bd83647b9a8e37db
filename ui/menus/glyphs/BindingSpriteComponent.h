#pragma once
// Shows the button of one input action of the "Gameplay" map for the
// device its player uses: the button's picture from the glyph sets when
// there is one, else the button's name as text.
#include <memory>
#include <string>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputBinding.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/glyphs/InputGlyphHandler.h"

namespace Vitrel::UI {

class BindingSpriteComponent : public Engine::Cloneable<BindingSpriteComponent> {
public:
    static constexpr const char* ACTION_MAP = "Gameplay";

    // Finds the action on first use (tried again on each refresh until it
    // is found) and shows its binding.
    void Refresh(const std::shared_ptr<Engine::InputActionAsset>& value);
    void RefreshBindingText();
    // True when the binding is not for the player's current device.
    bool IsIncorrectBindingMatch(const Engine::InputBinding& binding) const;
    bool TrySetSprite(const std::shared_ptr<Corvane::UI::InlineImageSet>& glyphSet,
                      const Engine::InputBinding& binding);

    // Text and no picture.
    void Set(const std::string& text);
    // A picture and no text.
    void Set(std::shared_ptr<Engine::Sprite> sprite);

    // The label when none is given: the rich text on the same object.
    Corvane::UI::SmartText* Text();

    const Engine::InputAction* InputAction() const { return m_inputAction; }
    int BindingIndex() const { return m_bindingIndex; }

    std::string m_actionName;
    int m_playerIndex = 0;
    bool m_hasSubtype = false;
    std::string m_subTypeWanted;
    Engine::Ref<Corvane::UI::SmartText> m_text;
    Engine::Ref<Engine::UI::Image> m_glyphImage;
    std::shared_ptr<InputGlyphHandler> m_inputGlyphHandler;

protected:
    const Engine::InputAction* m_inputAction = nullptr;
    int m_bindingIndex = -1;
    std::shared_ptr<Engine::InputActionAsset> m_inputActionAsset;
};

}  // namespace Vitrel::UI
