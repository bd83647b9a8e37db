#pragma once
// A first-generation vertical list menu made from its content's items
// (buttons and option rows): header, optional message, two hints and an
// optional scrolling window. Menu input reaches the entries through a
// content selector; a menu without entries runs the content's Submit list
// on every Submit of its input, covered or not, until it is closed.
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Routine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/RectTransform.h"
#include "shell/startup/IUIInput.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/controllers/UIContentSelector.h"
#include "ui/menus/controllers/UIInputController.h"
#include "ui/menus/items/UIViewItemFactory.h"
#include "ui/menus/scrollers/MenuScroller.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/screens/data/MenuContentData.h"
#include "ui/screens/framework/IUISelectableController.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"

namespace Vitrel::UI {

class CommonMenu
    : public Engine::Cloneable<CommonMenu, Mirel::UI::UIController<Data::Content::MenuContentData, UIContext>>,
      public IUISelectableController {
public:
    // Authored.
    std::shared_ptr<Data::UIViewItemFactory> _factory;
    Engine::Ref<Corvane::UI::SmartText> _headerText;
    Engine::Ref<Engine::UI::Image> _headerImage;
    Engine::Ref<Engine::GameObject> _headerRoot;
    Engine::Ref<Engine::MeshTextLabel> _messageText;
    Engine::Ref<Components::Hint> _leftHint;
    Engine::Ref<Components::Hint> _rightHint;
    Engine::Ref<Engine::RectTransform> _itemsContainer;
    Engine::Ref<Components::MenuScroller> _menuScroller;

    CommonMenu() = default;
    // Copies the authored fields; the copy has made no entries.
    CommonMenu(const CommonMenu& other);

    void Activate() override { SetActivity(true, true); }
    // Input stays live unless the Input bit is set, the view unless the View bit is.
    void Deactivate(Mirel::UI::Data::DeactivateMode mode) override;
    int GetCurrentSelectedIndex() override;

    // The entries shown, in content order.
    const std::vector<Controllers::IUIItem*>& Entries() const { return *_commonButtons; }

protected:
    void OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    void OnDisposing() override;

private:
    void SetActivity(bool input, bool view);
    void OnDirectSubmit();

    IUIInput* _uiInput = nullptr;
    std::shared_ptr<Controllers::UIContentSelector::ItemList> _commonButtons =
        std::make_shared<Controllers::UIContentSelector::ItemList>();
    std::unique_ptr<Controllers::UIContentSelector> _selector;
    std::unique_ptr<Controllers::UIInputController> _inputController;
    bool _submitBound = false;
    std::shared_ptr<Mirel::Localization::IRxLocale> m_message;
    Base::Disposable m_messageSubscription;
};

}  // namespace Vitrel::UI
