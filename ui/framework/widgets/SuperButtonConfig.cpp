/*
 * Stores the templates and rebuilds the list of their root visuals alongside, so both lists share
 * the same length and order.
 */
#include "ui/framework/widgets/SuperButtonConfig.h"

namespace Corvane::UI {

void SuperButtonConfig::SetVisualTemplates(std::vector<std::shared_ptr<Engine::Template>> templates) {
    m_visualTemplates = std::move(templates);
    m_sortedVisuals.clear();
    for (const auto& t : m_visualTemplates) {
        Engine::GameObject* root = t ? t->root() : nullptr;
        m_sortedVisuals.emplace_back(root ? root->GetComponent<SuperButtonVisual>() : nullptr);
    }
}

}  // namespace Corvane::UI
