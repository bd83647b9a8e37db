/*
 * Binds a menu entry to its item data and turns menu and pointer calls into animation, selection
 * and submits. Pointer enter only raises Selected; a pointer press submits only once DoSelect has
 * set the selected flag.
 */
#include "ui/menus/items/MenuItem.h"

#include "engine/runtime/GameObject.h"
#include "ui/screens/data/IUIItemDataExt.h"

namespace Vitrel::UI::Components {

void MenuItem::Init(std::shared_ptr<Data::IUIItemData> data) {
    _data = std::move(data);
    if (!_data) return;
    std::shared_ptr<Engine::Sprite> icon = _data->Icon();
    if (_icon) {
        // The icon's parent is switched rather than the icon, so whatever else sits under that
        // holder hides too when the item has no icon.
        if (Engine::GameObject* holder = _icon->gameObject()->parentObject()) holder->SetActive(icon != nullptr);
        _icon->SetSprite(icon);
    }
    if (icon && _label) _label->SetAlignment(Engine::MeshTextAlignment::Left);
    m_text = _data->Text();
    if (m_text) m_textSubscription = m_text->Subscribe([this](const std::string& value) { ShowText(value); });
}

void MenuItem::ShowText(const std::string& text) {
    if (!_label) return;
    _label->gameObject()->SetActive(!text.empty());
    if (text.empty()) return;
    _label->SetText(text);
    Data::IUIItemDataExt::ApplyIUIItemData(*_data, *_label);
}

void MenuItem::DoSelect() {
    if (_animator) _animator->Play("Select");
    _isSelected = true;
}

void MenuItem::DoDeselect() {
    if (_animator) _animator->Play("Deselect");
    _isSelected = false;
}

void MenuItem::DoSubmit() {
    if (_data) _data->Submit();
}

void MenuItem::OnPointerEnter(Engine::PointerEventData&) { Selected.Invoke(this); }

void MenuItem::OnPointerDown(Engine::PointerEventData&) {
    if (_isSelected && _data) _data->Submit();
}

void MenuItem::OnDestroy() {
    // The callback captures this entry, so the subscription has to end before the entry is gone.
    m_textSubscription.Dispose();
    m_text.reset();
}

}  // namespace Vitrel::UI::Components
