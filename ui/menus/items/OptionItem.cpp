/*
 * Runs the value part of an option row on top of the plain entry. A step, from an arrow click or
 * from DoNext and DoPrev, moves the option list and then calls UpdateButtons, which refreshes both
 * arrows and subscribes to the new option's name.
 */
#include "ui/menus/items/OptionItem.h"

#include "engine/runtime/GameObject.h"
#include "ui/screens/data/IUIOptionData.h"

namespace Vitrel::UI::Components {

void OptionItem::InitOption(std::shared_ptr<Data::IUISelectItemData> data) {
    Init(data);
    if (_nextBtn) _nextBtn->onClick().Add({this, &OptionItem::NextClicked});
    if (_prebBtn) _prebBtn->onClick().Add({this, &OptionItem::PrevClicked});
    _optionsData = std::move(data);
    UpdateButtons();
}

void OptionItem::UpdateButtons() {
    if (!_optionsData) return;
    if (_nextBtn) _nextBtn->gameObject()->SetActive(_optionsData->CanNext());
    if (_prebBtn) _prebBtn->gameObject()->SetActive(_optionsData->CanPrev());
    // The old option's subscription ends first, or its language changes would still write into the
    // value label after a step.
    _localeSubscription.Dispose();
    std::shared_ptr<Data::IUIOptionData> option = _optionsData->CurrentOptionData();
    _localeLabel = option ? option->Label() : nullptr;
    if (_localeLabel && _value) {
        Engine::Ref<Engine::MeshTextLabel> value = _value;
        _localeSubscription = _localeLabel->Subscribe([value](const std::string& text) {
            if (value) value->SetText(text);
        });
    }
}

void OptionItem::DoNext() {
    if (!_optionsData) return;
    _optionsData->TryNext();
    UpdateButtons();
}

void OptionItem::DoPrev() {
    if (!_optionsData) return;
    _optionsData->TryPrev();
    UpdateButtons();
}

void OptionItem::OnDestroy() {
    _localeSubscription.Dispose();
    _localeLabel.reset();
    // This override replaces MenuItem's, so the entry label's subscription is released only
    // through this call.
    MenuItem::OnDestroy();
}

}  // namespace Vitrel::UI::Components
