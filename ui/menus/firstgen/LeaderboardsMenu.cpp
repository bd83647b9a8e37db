/*
 * Fills the labels and hints, hands the board data to the row scroller, and turns nine input
 * events into scroller calls and label redraws. OnIniting makes the input controller and has to
 * run before OnSetContext, which registers the input with it only if it exists. Cancel goes
 * through that controller, while Route adds the other handlers straight to the input.
 */
#include "ui/menus/firstgen/LeaderboardsMenu.h"

#include <array>
#include <utility>

namespace Vitrel::UI {

// The input and its controller are left out, so a copy starts with both null and listens to
// nothing.
LeaderboardsMenu::LeaderboardsMenu(const LeaderboardsMenu& other)
    : Cloneable(other),
      _header(other._header),
      _filter(other._filter),
      _leftUpperHint(other._leftUpperHint),
      _rightLowerHint(other._rightLowerHint),
      _lowerLeftFirstHint(other._lowerLeftFirstHint),
      _lowerLeftSecondHint(other._lowerLeftSecondHint),
      _lowerRightFirstHint(other._lowerRightFirstHint),
      _lowerRightSecondHint(other._lowerRightSecondHint),
      _menuScroller(other._menuScroller) {}

void LeaderboardsMenu::OnIniting(std::shared_ptr<Data::Content::LeaderboardsMenuData> data) {
    if (!data) return;
    Components::SetUpHint(_leftUpperHint.get(), data->LeftHint());
    Components::SetUpHint(_rightLowerHint.get(), data->RightHint());
    Components::SetUpHint(_lowerLeftFirstHint.get(), data->LowerLeftFirstHint());
    Components::SetUpHint(_lowerLeftSecondHint.get(), data->LowerLeftSecondHint());
    Components::SetUpHint(_lowerRightFirstHint.get(), data->LowerRightFirstHint());
    Components::SetUpHint(_lowerRightSecondHint.get(), data->LowerRightSecondHint());
    _inputController = std::make_unique<Controllers::UIInputController>();
    _inputController->SetCancel([this] {
        if (_data) _data->Cancel();
    });
    if (_menuScroller)
        _menuScroller->Init(_inputController.get(), data->BoardItemData(), data->RatingColumnHeader(),
                            data->NameColumnHeader(), data->CountColumnHeader());
    // Drawn after the scroller's Init so the labels show the state it leaves. Both read _data
    // rather than the argument and draw nothing while it is null.
    DrawHeader();
    DrawFilter();
}

void LeaderboardsMenu::DrawHeader() {
    // The board type is read from the scroller class, not from _menuScroller, so the header can be
    // drawn without a scroller.
    const auto board = static_cast<int>(Components::LeaderboardMenuScroller::CurrentBoardType());
    if (const auto header = _data ? _data->GetBoardHeader(board) : nullptr; header && _header)
        header->Draw(_header.get(), nullptr);
}

void LeaderboardsMenu::DrawFilter() {
    if (!_menuScroller || !_data || !_filter) return;
    if (const auto filter = _data->GetFilter(static_cast<int>(_menuScroller->CurrentFilter())))
        filter->Draw(_filter.get(), nullptr);
}

// The nine handlers this menu adds to its input, added or removed together.
void LeaderboardsMenu::Route(bool add) {
    if (!_input) return;
    const std::array<std::pair<Base::Event<> IUIInput::*, void (LeaderboardsMenu::*)()>, 9> routes{{
        {&IUIInput::PageDown, &LeaderboardsMenu::OnPageDown},
        {&IUIInput::PageUp, &LeaderboardsMenu::OnPageUp},
        {&IUIInput::Submit, &LeaderboardsMenu::OnSubmit},
        {&IUIInput::TabLeft, &LeaderboardsMenu::OnTabLeft},
        {&IUIInput::TabRight, &LeaderboardsMenu::OnTabRight},
        {&IUIInput::PrevH, &LeaderboardsMenu::OnMove},
        {&IUIInput::PrevV, &LeaderboardsMenu::OnMove},
        {&IUIInput::NextH, &LeaderboardsMenu::OnMove},
        {&IUIInput::NextV, &LeaderboardsMenu::OnMove},
    }};
    for (const auto& [event, handler] : routes) {
        // Removal passes a newly built delegate, so it relies on delegates with the same object
        // and method comparing equal.
        Base::Delegate<void()> delegate{this, handler};
        if (add)
            (_input->*event).Add(delegate);
        else
            (_input->*event).Remove(delegate);
    }
}

void LeaderboardsMenu::OnSetContext(std::shared_ptr<UIContext> context) {
    // The handlers come off the old input before _input changes, since Route works on _input.
    // Setting the same context twice thus leaves one set of handlers, not two.
    Route(false);
    _input = context ? context->UIInput() : nullptr;
    Route(true);
    if (_input && _inputController) {
        _inputController->RegisterInput(_input);
        _inputController->SetHandleEnabled(true);
    }
}

void LeaderboardsMenu::OnMove() {
    if (_data) _data->PlayMenuMove();
}

void LeaderboardsMenu::OnPageDown() {
    OnMove();
    if (_menuScroller) _menuScroller->PageDown();
}

void LeaderboardsMenu::OnPageUp() {
    OnMove();
    if (_menuScroller) _menuScroller->PageUp();
}

void LeaderboardsMenu::OnSubmit() {
    if (_data) _data->Submit();
    if (_menuScroller) _menuScroller->Submit();
    // Redrawn last, so the label shows the filter as the scroller's Submit left it; the header is
    // not redrawn.
    DrawFilter();
}

// Tabs run the content's Submit list too, before the scroller acts, and then redraw both labels.
void LeaderboardsMenu::OnTabLeft() {
    if (_data) _data->Submit();
    if (_menuScroller) _menuScroller->TabLeft();
    DrawHeader();
    DrawFilter();
}

void LeaderboardsMenu::OnTabRight() {
    if (_data) _data->Submit();
    if (_menuScroller) _menuScroller->TabRight();
    DrawHeader();
    DrawFilter();
}

Base::Routine LeaderboardsMenu::OnShowing() { co_yield Base::NextFrame{}; }

Base::Routine LeaderboardsMenu::OnHiding() { co_yield Base::NextFrame{}; }

void LeaderboardsMenu::OnDisposing() {
    if (_inputController) _inputController->Dispose();
    // Has to come before _input is cleared, because Route returns at once on null.
    Route(false);
    _input = nullptr;
}

}  // namespace Vitrel::UI
