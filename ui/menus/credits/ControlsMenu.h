#pragma once
// The first-generation controls page: one description per control in the
// first column, beside it the control's icon or its button name. The icon
// column shows when any control has an icon, the name column only when none
// has. Submit and Cancel run the content's lists.
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Routine.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshTextLabel.h"
#include "shell/startup/IUIInput.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/screens/data/ControlsMenuData.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"

namespace Vitrel::UI {

class ControlsMenu final
    : public Engine::Cloneable<ControlsMenu, Mirel::UI::UIController<Data::Content::ControlsMenuData, UIContext>> {
public:
    // Authored.
    Engine::Ref<Corvane::UI::SmartText> _header;
    Engine::Ref<Engine::Transform> _controlDescriptionGrid;
    Engine::Ref<Engine::Transform> _iconsGrid;
    Engine::Ref<Engine::Transform> _controlButtonNamesGrid;
    Engine::Ref<Engine::MeshTextLabel> _controlDescTemplate;
    Engine::Ref<Engine::MeshTextLabel> _controlNameTemplate;
    Engine::Ref<Engine::UI::Image> _controlIcon;
    Engine::Ref<Components::Hint> _hint;

    ControlsMenu() = default;
    // Copies the authored fields; the copy has made no rows.
    ControlsMenu(const ControlsMenu& other);

    void Activate() override;
    void Deactivate(Mirel::UI::Data::DeactivateMode mode) override;

protected:
    void OnIniting(std::shared_ptr<Data::Content::ControlsMenuData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    void OnDisposing() override {}

private:
    void AddLabel(const Engine::Ref<Engine::MeshTextLabel>& original, const Engine::Ref<Engine::Transform>& column,
                  const std::shared_ptr<Mirel::Localization::IRxLocale>& text);
    void OnSubmit();
    void OnCancel();

    IUIInput* _input = nullptr;
    bool _subscribed = false;
    std::vector<Base::Disposable> _textSubscriptions;
};

}  // namespace Vitrel::UI
