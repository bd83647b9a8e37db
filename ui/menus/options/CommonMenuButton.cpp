/*
 * Shows an item as a push button and runs it by two routes: a submit only plays the sound and
 * leaves the actions to the list, while a click does both itself.
 */
#include "ui/menus/options/CommonMenuButton.h"

#include "localisation/LocalisationManager.h"
#include "ui/framework/widgets/SuperButtonContent.h"
#include "ui/menus/widgets/SuperButtonIconText.h"

namespace Vitrel::UI {

void CommonMenuButton::Populate(const std::shared_ptr<Data::UIItemData>& data, bool selected) {
    const std::string& language = Corvane::Localisation::LocalisationManager::Instance()->CurrentLanguage();
    // The label is stored as finished text in one language, so the same item must be rebuilt when
    // the language changes.
    if (data != m_data || language != m_language) {
        if (Corvane::UI::SuperButton* button = m_superButton.get(); button && data) {
            button->ClearContent();
            const std::string text = data->LocalisedText().ToString();
            if (std::shared_ptr<Engine::Sprite> icon = data->Icon())
                button->SetContent(std::make_shared<SuperButtonIconText>(std::move(icon), text));
            else button->SetContent(std::make_shared<Corvane::UI::SuperButtonText>(text));
            button->ForceVisualUpdate();
        }
        m_data = data;
        m_language = language;
    }
    // Outside the rebuild, because the selection can change while the item stays the same.
    ApplySelection(selected);
}

bool CommonMenuButton::Submit() {
    if (m_data) m_data->PlayPressAudio();
    // False lets the list run the item's actions; true would leave them out.
    return false;
}

void CommonMenuButton::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!eventData.isNoEventData() && eventData.button != Engine::PointerEventData::InputButton::Left) return;
    if (!m_data) return;
    m_data->PlayPressAudio();
    m_data->Submit();
}

}  // namespace Vitrel::UI
