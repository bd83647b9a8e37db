/*
 * Compares tier numbers, so with the default threshold of Medium a Low entry hides the renderers
 * and a Medium or High one shows them.
 */
#include "shell/visuals/QualitySettingsRendererHandler.h"

namespace Vitrel {

void QualitySettingsRendererHandler::Apply(const Entry* entry) {
    if (!entry) return;
    const bool show = static_cast<int>(entry->QualityLevel) >= static_cast<int>(m_disableIfLowerThanQualitySetting);
    for (const auto& ref : m_renderers)
        if (Engine::Renderer* renderer = ref.get()) renderer->SetEnabled(show);
}

}  // namespace Vitrel
