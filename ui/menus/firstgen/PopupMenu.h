/*
 * Keeps a popup's authored references apart from its runtime state, which a clone starts afresh.
 * The controller's callbacks set the input, fill the widgets and run short routines for showing
 * and hiding. Activation and disposal decide how long the input handlers stay attached.
 */
#pragma once
// The first-generation message popup: header, message, optional picture,
// optional footer and two hints. Submit and Cancel run the content's lists,
// only while the popup is active.
#include <memory>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "base/Routine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshTextLabel.h"
#include "shell/startup/IUIInput.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/screens/data/PopupContentData.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"

namespace Vitrel::UI {

class PopupMenu final
    : public Engine::Cloneable<PopupMenu, Mirel::UI::UIController<Data::Content::PopupContentData, UIContext>> {
public:
    // Authored.
    Engine::Ref<Corvane::UI::SmartText> _header;
    Engine::Ref<Engine::MeshTextLabel> _content;
    Engine::Ref<Engine::MeshTextLabel> _footer;
    Engine::Ref<Engine::UI::Image> _image;
    // Switched on and off with the footer's text, so that an empty footer takes up no room.
    Engine::Ref<Engine::GameObject> _footerObj;
    // Takes the content's left hint, and _lowerHint takes the right one.
    Engine::Ref<Components::Hint> _upperHint;
    Engine::Ref<Components::Hint> _lowerHint;
    // Its children are made to expand in height when there is no footer.
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> _group;

    PopupMenu() = default;
    PopupMenu(const PopupMenu& other);

    void Activate() override;
    void Deactivate(Mirel::UI::Data::DeactivateMode mode) override;

protected:
    void OnIniting(std::shared_ptr<Data::Content::PopupContentData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    // Covers a popup disposed without Deactivate: the handlers point at this object and must not
    // outlive it.
    void OnDisposing() override { Unsubscribe(); }

private:
    void Follow(const std::shared_ptr<Mirel::Localization::IRxLocale>& text, const Engine::Ref<Engine::MeshTextLabel>& label,
                const Engine::Ref<Engine::GameObject>& holder);
    void Unsubscribe();
    void OnSubmit();
    void OnCancel();

    // Not owned. Null until a context with an input is set, and Activate does nothing while it is
    // null.
    IUIInput* _input = nullptr;
    // True while both handlers are attached to _input.
    bool _subscribed = false;
    std::vector<std::shared_ptr<Mirel::Localization::IRxLocale>> m_texts;
    std::vector<Base::Disposable> m_textSubscriptions;
};

}  // namespace Vitrel::UI
