#pragma once
// The visual templates buttons assemble their look from, in display order.
// Content names templates by path; the root's SuperButtonVisual is the
// template. An empty or unreadable entry stays as an empty slot.
#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/widgets/SuperButtonVisual.h"

namespace Corvane::UI {

class SuperButtonConfig : public Engine::DataAsset {
public:
    std::vector<Engine::Ref<SuperButtonVisual>> m_sortedVisuals;

    // Authored template paths; keeps the templates loaded and fills m_sortedVisuals.
    const std::vector<std::shared_ptr<Engine::Template>>& visualTemplates() const { return m_visualTemplates; }
    void SetVisualTemplates(std::vector<std::shared_ptr<Engine::Template>> templates);

private:
    std::vector<std::shared_ptr<Engine::Template>> m_visualTemplates;
};

}  // namespace Corvane::UI
