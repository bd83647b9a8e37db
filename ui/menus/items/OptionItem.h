#pragma once
// A menu entry with a value that left and right change: the current
// option's localised name between a previous and a next arrow, each arrow
// shown only when the option list can move that way.
#include <memory>

#include "base/Disposable.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/menus/items/MenuItem.h"
#include "ui/screens/data/IUISelectItemData.h"

namespace Vitrel::UI::Components {

class OptionItem : public Engine::Cloneable<OptionItem, MenuItem> {
public:
    Engine::Ref<Engine::MeshTextLabel> _value;
    Engine::Ref<Engine::Button> _nextBtn;
    Engine::Ref<Engine::Button> _prebBtn;

    OptionItem() = default;
    OptionItem(const OptionItem& other)
        : Cloneable(other), _value(other._value), _nextBtn(other._nextBtn), _prebBtn(other._prebBtn) {}

    void InitOption(std::shared_ptr<Data::IUISelectItemData> data);
    void DoNext() override;
    void DoPrev() override;
    void OnDestroy() override;

private:
    void UpdateButtons();
    void NextClicked() { DoNext(); }
    void PrevClicked() { DoPrev(); }

    std::shared_ptr<Data::IUISelectItemData> _optionsData;
    std::shared_ptr<Mirel::Localization::IRxLocale> _localeLabel;  // held while subscribed
    Base::Disposable _localeSubscription;
};

}  // namespace Vitrel::UI::Components
