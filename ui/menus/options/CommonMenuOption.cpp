/*
 * Connects the arrows and the left and right presses to one stepping routine. Step changes the
 * item first, and Refresh then reads the text and the arrow states back from it, so the row keeps
 * no option index of its own.
 */
#include "ui/menus/options/CommonMenuOption.h"

#include "ui/screens/data/IUIOptionData.h"

namespace Vitrel::UI {

void CommonMenuOption::Awake() {
    ACommonMenuFramedItem::Awake();
    if (Corvane::UI::SuperButton* left = m_leftButton.get()) left->onClick().Add({this, &CommonMenuOption::OnLeftClicked});
    if (Corvane::UI::SuperButton* right = m_rightButton.get())
        right->onClick().Add({this, &CommonMenuOption::OnRightClicked});
}

void CommonMenuOption::OnDestroy() {
    // Mirrors Awake: each handler added there is removed here.
    if (Corvane::UI::SuperButton* left = m_leftButton.get())
        left->onClick().Remove({this, &CommonMenuOption::OnLeftClicked});
    if (Corvane::UI::SuperButton* right = m_rightButton.get())
        right->onClick().Remove({this, &CommonMenuOption::OnRightClicked});
    ACommonMenuFramedItem::OnDestroy();
}

void CommonMenuOption::Populate(const std::shared_ptr<Data::UIItemData>& data, bool selected) {
    // An item of another type casts to null; the row then holds no data and stepping answers
    // false.
    auto option = std::dynamic_pointer_cast<Data::UISelectItemData>(data);
    // The same item again skips the redraw, so a value changed from outside shows only after a
    // call to Refresh.
    if (option != m_data) {
        m_data = std::move(option);
        if (VitrelLocaliseSmartText* label = m_label.get(); label && m_data) label->SetText(m_data->LocalisedText());
        Refresh();
        for (Corvane::UI::SuperButton* arrow : {m_leftButton.get(), m_rightButton.get()})
            if (arrow) arrow->ForceVisualUpdate();
    }
    ApplySelection(selected);
}

void CommonMenuOption::Refresh() {
    if (!m_data) return;
    if (VitrelLocaliseSmartText* value = m_value.get())
        if (std::shared_ptr<Data::IUIOptionData> current = m_data->CurrentOptionData())
            value->SetText(current->LocalisedText());
    // On the first of three options the left arrow is disabled and the right one enabled.
    if (Corvane::UI::SuperButton* left = m_leftButton.get()) left->SetInteractable(m_data->CanPrev());
    if (Corvane::UI::SuperButton* right = m_rightButton.get()) right->SetInteractable(m_data->CanNext());
}

bool CommonMenuOption::Step(bool forward) {
    // A refused step makes no sound and no redraw.
    if (!m_data || !(forward ? m_data->TryNext() : m_data->TryPrev())) return false;
    m_data->PlayPressAudio();
    Refresh();
    return true;
}

bool CommonMenuOption::TryPrev() { return Step(false); }
bool CommonMenuOption::TryNext() { return Step(true); }

bool CommonMenuOption::OnInputNavigationLeft() {
    // The first press on an unframed row only selects it and counts as handled; later ones step,
    // and at an end the press is reported as unhandled.
    if (SelectedStateShown()) return TryPrev();
    SelectOwnObject();
    return true;
}

bool CommonMenuOption::OnInputNavigationRight() {
    if (SelectedStateShown()) return TryNext();
    SelectOwnObject();
    return true;
}

}  // namespace Vitrel::UI
