/*
 * Builds a menu page from its content data: header, entry views, hints, message text, and the
 * selector and input controller that work on the entries. OnIniting creates these parts,
 * OnSetContext then connects them to the player's input, and OnDisposing takes them down. Cancel,
 * pause, direct submit and the after-show step are passed on to the data.
 */
#include "ui/menus/firstgen/CommonMenu.h"

#include <algorithm>

#include "localisation/IRxLocale.h"
#include "ui/screens/data/UIItemData.h"

namespace Vitrel::UI {

using Mirel::UI::Data::DeactivateMode;

// Copies the references only. The selector, input controller, entry list and message subscription
// are left out and start from their defaults, so a clone does not share them. A new reference must
// be added here, or clones will lack it.
CommonMenu::CommonMenu(const CommonMenu& other)
    : Cloneable(other),
      _factory(other._factory),
      _headerText(other._headerText),
      _headerImage(other._headerImage),
      _headerRoot(other._headerRoot),
      _messageText(other._messageText),
      _leftHint(other._leftHint),
      _rightHint(other._rightHint),
      _itemsContainer(other._itemsContainer),
      _menuScroller(other._menuScroller) {}

void CommonMenu::OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) {
    if (!data) return;
    data->Init();
    if (const auto header = data->Header(); header && _headerText) header->Draw(_headerText.get(), _headerImage.get());
    for (const std::shared_ptr<Data::IUIItemData>& item : data->Items()) {
        const auto* shown = dynamic_cast<const Data::UIItemData*>(item.get());
        // Items that are not UIItemData cannot be asked whether to show and are always built.
        if (!item || (shown && !shown->ShouldShow())) continue;
        Controllers::IUIItem* view = _factory ? _factory->CreateItem(item, _itemsContainer.get()) : nullptr;
        if (!view) continue;
        // The selector is made only after this loop, so a selection raised while the entries are
        // being built is ignored.
        view->Selected.Add(Base::Delegate<void(Controllers::IUIItem*)>::Bound(this, [this](Controllers::IUIItem* entry) {
            if (_selector) _selector->ForceSelect(entry);
        }));
        // Holds only the views really built; the selected index below counts these, not the data's
        // items.
        _commonButtons->push_back(view);
    }
    Components::SetUpHint(_leftHint.get(), data->LeftHint());
    Components::SetUpHint(_rightHint.get(), data->RightHint());
    _inputController = std::make_unique<Controllers::UIInputController>();
    _inputController->SetCancel([this] {
        if (_data) _data->Cancel();
    });
    _inputController->SetPause([this] {
        if (_data) _data->Pause();
    });
    if (_messageText) {
        m_message = data->Text();
        // The callback holds the label instead of the menu and tests it again at each new value.
        Engine::Ref<Engine::MeshTextLabel> label = _messageText;
        if (m_message)
            m_messageSubscription = m_message->Subscribe([label](const std::string& value) {
                if (label) label->SetText(value);
            });
    }
    // A saved or authored index past the entries selects the last one.
    const int count = static_cast<int>(_commonButtons->size());
    // With three entries, 7 selects entry 2 and -1 selects entry 0. An empty list is tested first,
    // because clamp needs a lower bound no greater than the upper.
    Controllers::IUIItem* selected =
        count > 0 ? (*_commonButtons)[static_cast<size_t>(std::clamp(data->SelectedIndex(), 0, count - 1))] : nullptr;
    // The selector gets its own copy of the list, while the scroller below shares this menu's.
    _selector = std::make_unique<Controllers::UIContentSelector>(
        std::make_shared<Controllers::UIContentSelector::ItemList>(*_commonButtons), selected,
        Controllers::InputDirection::Vertical, data->LoopMenu());
    _inputController->SetSelector(_selector.get());
    if (_menuScroller) _menuScroller->Init(_selector.get(), _commonButtons, data->SelectedIndex());
}

void CommonMenu::OnSetContext(std::shared_ptr<UIContext> context) {
    _uiInput = context ? context->UIInput() : nullptr;
    if (!_uiInput) return;
    if (_inputController) _inputController->RegisterInput(_uiInput);
    // Relies on OnIniting having filled the list. A page without entries has nothing to select, so
    // Submit goes straight to the data; the flag prevents a second binding.
    if (_commonButtons->empty() && !_submitBound) {
        _uiInput->Submit.Add({this, &CommonMenu::OnDirectSubmit});
        _submitBound = true;
    }
}

void CommonMenu::OnDirectSubmit() {
    if (_data) _data->Submit();
}

Base::Routine CommonMenu::OnShowing() {
    // AfterShow comes one frame after showing starts.
    co_yield Base::NextFrame{};
    if (_data) _data->AfterShow();
}

Base::Routine CommonMenu::OnHiding() { co_yield Base::NextFrame{}; }

void CommonMenu::OnDisposing() {
    // Only a binding made in OnSetContext is removed, and clearing the flag makes a repeated call
    // harmless here.
    if (_submitBound && _uiInput) _uiInput->Submit.Remove({this, &CommonMenu::OnDirectSubmit});
    _submitBound = false;
    if (_selector) _selector->Dispose();
    if (_inputController) _inputController->Dispose();
}

void CommonMenu::Deactivate(DeactivateMode mode) {
    // The mode names what to switch off, hence the negation: Input alone gives input false and
    // view true.
    SetActivity(!HasFlag(mode, DeactivateMode::Input), !HasFlag(mode, DeactivateMode::View));
}

// The entries themselves stay: only the selected look, the routing and the
// surrounding parts follow.
void CommonMenu::SetActivity(bool input, bool view) {
    if (_selector) _selector->SetActivatedState(input);
    if (_inputController) _inputController->SetHandleEnabled(input);
    if (_headerRoot) _headerRoot->SetActive(view);
    // A hint the content does not give stays hidden when the view returns.
    if (_leftHint) _leftHint->SetActive(view && _data && _data->LeftHint());
    if (_rightHint) _rightHint->SetActive(view && _data && _data->RightHint());
    if (_menuScroller) _menuScroller->SetActive(view);
}

// Gives -1 as long as no selector has been made.
int CommonMenu::GetCurrentSelectedIndex() { return _selector ? _selector->CurrentSelectedIndex() : -1; }

}  // namespace Vitrel::UI
