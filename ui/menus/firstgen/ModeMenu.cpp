/*
 * Builds one card per mode from a template, lets a selector and an input controller move between
 * them, and locks or unlocks them from saved progression. OnIniting makes the cards, selector and
 * controller; OnSetContext then connects the input, sets each card's lock and starts the scroller,
 * so it has to come second. The entries list and _cards hold the same cards in the same order, so
 * one index serves for both.
 */
#include "ui/menus/firstgen/ModeMenu.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/runtime/Object.h"
#include "gameplay/levels/GameplayProgression.h"
#include "ui/menus/widgets/LogID.h"

namespace Vitrel::UI {

namespace {
constexpr int kAllWorldsOpened = 10;
}

// _cards is left out, so its default initializer gives the copy a new list instead of sharing this
// one.
ModeMenu::ModeMenu(const ModeMenu& other)
    : Cloneable(other),
      _content(other._content),
      _modeMenuItem(other._modeMenuItem),
      _animatedMenuScroller(other._animatedMenuScroller),
      _header(other._header),
      _leftHint(other._leftHint),
      _rightHint(other._rightHint),
      _steamPanel(other._steamPanel),
      _scoresItems(other._scoresItems) {}

bool ModeMenu::IsUnlocked(const Data::ModeMenuItemData& card, const Gameplay::GameplayProgressionData& saved) {
    const bool endless = !card.RequireEndlessMode() || saved.EndlessModeComplete();
    // The world count must exceed the requirement: a card requiring 3 opens at 4, not at 3. At
    // exactly 10 opened worlds this requirement is waived, even one of 10, but the endless
    // requirement still holds.
    const bool worlds = card.RequireWorldCompleted() < saved.WorldsOpened() || saved.WorldsOpened() == kAllWorldsOpened;
    return endless && worlds;
}

// With 5 cards an index of 7 gives 4 and -2 gives 0. The empty case returns first because clamp
// needs an upper bound not below the lower one, and with no cards it would be -1.
int ModeMenu::ClampedDefault() const {
    if (_cards->empty()) return -1;
    return std::clamp(_defaultSelected, 0, static_cast<int>(_cards->size()) - 1);
}

void ModeMenu::OnIniting(std::shared_ptr<Data::Content::ModeMenuData> data) {
    if (!data) return;
    _defaultSelected = data->SelectedIndex();
    if (const auto header = data->Header(); header && _header) header->Draw(_header.get(), nullptr);
    Components::SetUpHint(_leftHint.get(), data->LeftHint());
    Components::SetUpHint(_rightHint.get(), data->RightHint());
    auto entries = std::make_shared<Controllers::UIContentSelector::ItemList>();
    const Components::ModeMenuItem* original = _modeMenuItem.get();
    Engine::Transform* row = _content ? _content->transform() : nullptr;
    for (const std::shared_ptr<Data::ModeMenuItemData>& mode : data->ModeMenuItems()) {
        if (!mode || !original || !row) continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(*original->gameObject(), row);
        copy->transform()->SetLocalScale({1, 1, 1});
        copy->SetActive(true);
        auto* card = copy->GetComponent<Components::ModeMenuItem>();
        if (!card) continue;
        // The selector is made after this loop, so the handler looks it up when the event comes
        // and does nothing before then.
        card->Selected.Add(Base::Delegate<void(Controllers::IUIItem*)>::Bound(this, [this](Controllers::IUIItem* item) {
            if (_selector) _selector->ForceSelect(item);
        }));
        _items.emplace_back(card, mode);
        _cards->push_back(card);
        entries->push_back(card);
    }
    if (!data->ModeMenuItems().empty() && _cards->empty())
        Corvane::Core::Log::Error(Vitrel::LogID::UI(), "ModeMenu on {0} has no card template or row", gameObject()->name());
    _selector = std::make_unique<Controllers::UIContentSelector>(
        entries, entries->empty() ? nullptr : entries->front(), Controllers::InputDirection::Horizontal, false);
    _inputController = std::make_unique<Controllers::UIInputController>();
    _inputController->SetSelector(_selector.get());
    _inputController->SetCancel([this] {
        if (_data) _data->Cancel();
    });
    // An authored index past the cards selects the last one.
    if (const int selected = ClampedDefault(); selected >= 0)
        _selector->ForceSelect((*_cards)[static_cast<size_t>(selected)]);
    _inputController->SetHandleEnabled(true);
    for (size_t i = 0; i < _scoresItems.size(); ++i) {
        Components::LeaderboardListItem* row = _scoresItems[i].get();
        if (!row) continue;
        // Alternate rows get true: 1, 3 and 5, counted from 0 with empty slots included.
        row->Init(data->ModeMenuScoresData(), i % 2 == 1, false);
        row->ToLoading();
    }
}

void ModeMenu::OnSetContext(std::shared_ptr<UIContext> context) {
    if (!context) return;
    if (_inputController && context->UIInput()) _inputController->RegisterInput(context->UIInput());
    // A progression of another class casts to null and is treated like a missing one: every card
    // is then set up locked.
    auto* progression = dynamic_cast<Gameplay::GameplayProgression*>(context->GameplayProgression());
    const Gameplay::GameplayProgressionData* saved =
        progression && progression->ProgressionData ? progression->ProgressionData.get() : nullptr;
    if (!saved) Corvane::Core::Log::Warning(Vitrel::LogID::UI(), "ModeMenu: no progression, every mode stays locked");
    for (auto& [card, mode] : _items) card->Init(mode, saved && IsUnlocked(*mode, *saved));
    if (_animatedMenuScroller) _animatedMenuScroller->Init(_selector.get(), _cards, ClampedDefault());
}

void ModeMenu::Activate() {
    if (_inputController) _inputController->SetHandleEnabled(true);
}

void ModeMenu::Deactivate(Mirel::UI::Data::DeactivateMode) {
    if (_inputController) _inputController->SetHandleEnabled(false);
}

Base::Routine ModeMenu::OnShowing() { co_yield Base::WaitForEndOfFrame{}; }

Base::Routine ModeMenu::OnHiding() {
    if (_steamPanel) _steamPanel->SetActive(false);
    if (_header) _header->gameObject()->SetActive(false);
    if (_leftHint) _leftHint->SetActive(false);
    if (_rightHint) _rightHint->SetActive(false);
    co_yield Base::NextFrame{};
}

void ModeMenu::OnDisposing() {
    // The scroller is disposed before the selector whose raw pointer it was given. The selector
    // and controller objects themselves last until the menu is destroyed.
    if (_animatedMenuScroller) _animatedMenuScroller->Dispose();
    if (_selector) _selector->Dispose();
    if (_inputController) _inputController->Dispose();
}

}  // namespace Vitrel::UI
