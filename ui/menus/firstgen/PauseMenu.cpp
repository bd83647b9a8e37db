#include "ui/menus/firstgen/PauseMenu.h"

#include "engine/runtime/GameObject.h"
#include "localisation/IRxLocale.h"

namespace Vitrel::UI {

// The name items may answer no text at all (their older localisation is
// retired): the label then reads empty.
void PauseMenu::Follow(const std::shared_ptr<Data::ArgedUIItemData>& item,
                       const Engine::Ref<Engine::MeshTextLabel>& label) {
    std::shared_ptr<Mirel::Localization::IRxLocale> text = item ? item->Text() : nullptr;
    if (!text) {
        if (label) label->SetText("");
        return;
    }
    m_texts.push_back(text);
    m_subscriptions.push_back(text->Subscribe([label](const std::string& value) {
        if (label) label->SetText(value);
    }));
}

void PauseMenu::OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) {
    if (data && data->WorldName()) {
        Follow(data->WorldName(), _worldNameLabel);
        Follow(data->LevelName(), _levelNameLabel);
        // Without a level name the level line goes to the end of its group.
        if (_levelNameLabel && _levelNameLabel->text().empty())
            if (Engine::Transform* line = _levelNameLabel->transform()->parent()) line->SetAsLastSibling();
    } else {
        if (_worldLabel) _worldLabel->gameObject()->SetActive(false);
        if (_worldNameLabel) _worldNameLabel->gameObject()->SetActive(false);
        if (_levelLabel) _levelLabel->gameObject()->SetActive(false);
        if (_levelNameLabel) _levelNameLabel->gameObject()->SetActive(false);
    }
    CommonMenu::OnIniting(std::move(data));
}

}  // namespace Vitrel::UI
