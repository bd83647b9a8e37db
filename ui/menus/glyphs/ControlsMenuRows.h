#pragma once
// The controls menu's binding rows: each row is a view of the action asset
// (its binding glyph, or whether it belongs to the player's device kind),
// a scheme composite feeds every row below it, and the console/PC controls
// menu shows the asset on both players' sections.
#include <memory>
#include <string>

#include "engine/input/InputActionAsset.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/widgets/AInformationComposite.h"
#include "ui/framework/widgets/IInformationView.h"
#include "ui/menus/glyphs/BindingSpriteComponent.h"

namespace Engine {
class GameObject;
}

namespace Vitrel::UI {

using ActionAssetRef = std::shared_ptr<Engine::InputActionAsset>;

class InputBindingComponent : public Engine::Cloneable<InputBindingComponent, BindingSpriteComponent>,
                              public Corvane::UI::IInformationView<ActionAssetRef> {
public:
    void Show(const ActionAssetRef& value) override { Refresh(value); }
    Engine::GameObject* ViewGameObject() const override { return gameObject(); }
    // Rebinding is not offered.
    void StartRebind() {}
    // Shows or hides the warning; a shown warning is logged with the binding.
    void SetWarningActive(bool warningActive);

    Engine::Ref<Engine::GameObject> m_warning;
};

class InputDeviceComponent : public Engine::Cloneable<InputDeviceComponent>,
                             public Corvane::UI::IInformationView<ActionAssetRef> {
public:
    // Shown for keyboard use when it is the keyboard's row, for pad use when
    // it is the pad's row.
    void Show(const ActionAssetRef& value) override;
    Engine::GameObject* ViewGameObject() const override { return gameObject(); }

    int m_playerIndex = 0;
    bool m_isKeyboard = false;
    bool m_isController = false;
};

class ControlSchemeComposite : public Engine::Cloneable<ControlSchemeComposite,
                                                        Corvane::UI::AInformationComposite<ActionAssetRef>> {};

class ControlsMenuConsolePC : public Engine::Cloneable<ControlsMenuConsolePC> {
public:
    void Refresh();

    ActionAssetRef m_inputActions;
    Engine::Ref<ControlSchemeComposite> m_sectionPlayer1;
    Engine::Ref<ControlSchemeComposite> m_sectionPlayer2;
};

}  // namespace Vitrel::UI
