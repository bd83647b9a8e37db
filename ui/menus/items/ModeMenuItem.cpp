/*
 * Fills a mode card from its data and routes a press by selection and lock state. Init keeps the
 * unlocked flag for DoSubmit, which picks Submit or SubmitIfLocked by it, and a click reaches
 * DoSubmit only after DoSelect has marked the card.
 */
#include "ui/menus/items/ModeMenuItem.h"

#include "localisation/IRxLocale.h"

namespace Vitrel::UI::Components {

void ModeMenuItem::Init(std::shared_ptr<Data::ModeMenuItemData> data, bool isUnlocked) {
    _data = std::move(data);
    _isUnlocked = isUnlocked;
    if (!_data) return;
    if (_borders) _borders->SetActive(_data->ShowBorders());
    std::shared_ptr<Engine::Sprite> icon = _data->Icon();
    // Both looks get the icon, though only the root that matches the lock state is shown.
    if (_unlockedImage) _unlockedImage->SetSprite(icon);
    if (_lockedImage) _lockedImage->SetSprite(icon);
    if (_unlockedRoot) _unlockedRoot->gameObject()->SetActive(isUnlocked);
    if (_lockedRoot) _lockedRoot->gameObject()->SetActive(!isUnlocked);
    m_textSubscription = Base::Disposable();
    m_text = _data->Text();
    if (m_text) m_textSubscription = m_text->Subscribe([this](const std::string& value) { m_name = value; });
}

Engine::Vector2 ModeMenuItem::GetRectSize() const {
    if (!_initRoot) return {0, 0};
    return _initRoot->rect().size();
}

void ModeMenuItem::DoSubmit() {
    if (!_data) return;
    if (_isUnlocked)
        _data->Submit();
    else
        _data->SubmitIfLocked();
}

void ModeMenuItem::OnPointerClick(Engine::PointerEventData&) {
    if (_isSelected)
        DoSubmit();
    else
        Selected.Invoke(this);
}

void ModeMenuItem::OnDestroy() {
    m_textSubscription = Base::Disposable();
    m_text.reset();
}

}  // namespace Vitrel::UI::Components
