/*
 * Ties the two name labels to live localised texts while the menu initialises, or hides the name
 * lines when the content has no world name, and then hands the content on to the common menu.
 */
#pragma once
// The first-generation pause menu: the common list menu with the current
// world's and level's names above it.
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/menus/firstgen/CommonMenu.h"

namespace Vitrel::UI {

class PauseMenu final : public Engine::Cloneable<PauseMenu, CommonMenu> {
public:
    // Authored.
    Engine::Ref<Engine::Transform> _worldLabel;
    Engine::Ref<Engine::Transform> _levelLabel;
    Engine::Ref<Engine::MeshTextLabel> _worldNameLabel;
    Engine::Ref<Engine::MeshTextLabel> _levelNameLabel;

    PauseMenu() = default;
    // Of this class's own fields only the authored references are copied, so a clone starts
    // without texts or subscriptions and gets them in its own OnIniting.
    PauseMenu(const PauseMenu& other)
        : Cloneable(other), _worldLabel(other._worldLabel), _levelLabel(other._levelLabel),
          _worldNameLabel(other._worldNameLabel), _levelNameLabel(other._levelNameLabel) {}

protected:
    void OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) override;

private:
    void Follow(const std::shared_ptr<Data::ArgedUIItemData>& item, const Engine::Ref<Engine::MeshTextLabel>& label);

    // Declared before the subscriptions, so on destruction those go first, while their texts are
    // still held.
    std::vector<std::shared_ptr<Mirel::Localization::IRxLocale>> m_texts;
    std::vector<Base::Disposable> m_subscriptions;
};

}  // namespace Vitrel::UI
