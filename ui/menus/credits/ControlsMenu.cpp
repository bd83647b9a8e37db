/*
 * Builds the page once from its data: OnIniting copies the authored templates into the columns,
 * and each label then follows its localised text through a subscription held by the page. Input is
 * separate: OnSetContext supplies it, Activate attaches the Submit and Cancel handlers, and
 * Deactivate detaches them. The handlers pass the press on to the data.
 */
#include "ui/menus/credits/ControlsMenu.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "localisation/IRxLocale.h"
#include "ui/menus/credits/TemplateCopy.h"

namespace Vitrel::UI {

// The input, the subscribed flag and the text subscriptions are left at their defaults, so the
// copy's first Activate attaches handlers of its own instead of believing the original's are its
// own.
ControlsMenu::ControlsMenu(const ControlsMenu& other)
    : Cloneable(other),
      _header(other._header),
      _controlDescriptionGrid(other._controlDescriptionGrid),
      _iconsGrid(other._iconsGrid),
      _controlButtonNamesGrid(other._controlButtonNamesGrid),
      _controlDescTemplate(other._controlDescTemplate),
      _controlNameTemplate(other._controlNameTemplate),
      _controlIcon(other._controlIcon),
      _hint(other._hint) {}

void ControlsMenu::OnIniting(std::shared_ptr<Data::Content::ControlsMenuData> data) {
    if (!data) return;
    if (const auto header = data->Header()) header->Draw(_header.get(), nullptr);
    bool anyIcon = false;
    for (const std::shared_ptr<Data::ControlsItemData>& item : data->ControlItems()) {
        // A null entry adds nothing to any column.
        if (!item) continue;
        AddLabel(_controlDescTemplate, _controlDescriptionGrid, item->ControlDesc());
        if (std::shared_ptr<Engine::Sprite> icon = item->Icon()) {
            if (Engine::UI::Image* image = TemplateCopy::Make(_controlIcon, _iconsGrid.get())) {
                image->SetSprite(std::move(icon));
                image->SetNativeSize();
            }
            // Set because the data has an icon, even when no image could be copied for it.
            anyIcon = true;
        } else {
            AddLabel(_controlNameTemplate, _controlButtonNamesGrid, item->ControlName());
        }
    }
    // With icons and names mixed the names stay hidden: one column beside
    // the descriptions.
    if (Engine::Transform* icons = _iconsGrid.get()) icons->gameObject()->SetActive(anyIcon);
    if (Engine::Transform* names = _controlButtonNamesGrid.get()) names->gameObject()->SetActive(!anyIcon);
    Components::SetUpHint(_hint.get(), data->RightHint());
}

// Adds a copy of the template to the column and keeps its text current, including after a language
// change.
void ControlsMenu::AddLabel(const Engine::Ref<Engine::MeshTextLabel>& original,
                            const Engine::Ref<Engine::Transform>& column,
                            const std::shared_ptr<Mirel::Localization::IRxLocale>& text) {
    Engine::MeshTextLabel* label = TemplateCopy::Make(original, column.get());
    // With a null text the label made above stays in the column, so the control still has its
    // entry there.
    if (!label || !text) return;
    // The callback holds a Ref and resolves it for each value, so a text that changes once the
    // label is no longer there is dropped instead of written through a stale pointer.
    Engine::Ref<Engine::MeshTextLabel> kept(label);
    _textSubscriptions.push_back(text->Subscribe([kept](const std::string& value) {
        if (Engine::MeshTextLabel* l = kept.get()) l->SetText(value);
    }));
}

// Must come before Activate, which does nothing without an input. The context must not change
// while subscribed, since Deactivate removes the handlers from whichever input is stored then.
void ControlsMenu::OnSetContext(std::shared_ptr<UIContext> context) { _input = context ? context->UIInput() : nullptr; }

void ControlsMenu::Activate() {
    // The flag keeps a repeated Activate from adding the handlers again, which would run the
    // data's Submit twice for one press.
    if (!_input || _subscribed) return;
    _input->Submit.Add({this, &ControlsMenu::OnSubmit});
    _input->Cancel.Add({this, &ControlsMenu::OnCancel});
    _subscribed = true;
}

void ControlsMenu::Deactivate(Mirel::UI::Data::DeactivateMode) {
    if (!_input || !_subscribed) return;
    _input->Submit.Remove({this, &ControlsMenu::OnSubmit});
    _input->Cancel.Remove({this, &ControlsMenu::OnCancel});
    _subscribed = false;
}

void ControlsMenu::OnSubmit() {
    if (_data) _data->Submit();
}

void ControlsMenu::OnCancel() {
    if (_data) _data->Cancel();
}

// There is no animation: showing only waits for the end of the frame, and hiding for the next one.
Base::Routine ControlsMenu::OnShowing() { co_yield Base::WaitForEndOfFrame{}; }

Base::Routine ControlsMenu::OnHiding() { co_yield Base::NextFrame{}; }

}  // namespace Vitrel::UI
