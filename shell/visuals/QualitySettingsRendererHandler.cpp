#include "shell/visuals/QualitySettingsRendererHandler.h"

namespace Vitrel {

void QualitySettingsRendererHandler::OnEnable() {
    // A scene without the manager keeps the authored look.
    if (!QualitySettingsManager::Exists()) return;
    QualitySettingsManager* manager = QualitySettingsManager::Instance();
    manager->OnQualitySettingChanged.Add(m_handler);
    Apply(manager->CurrentPlatformQualitySetting());
}

void QualitySettingsRendererHandler::OnDisable() {
    if (QualitySettingsManager::Exists())
        QualitySettingsManager::Instance()->OnQualitySettingChanged.Remove(m_handler);
}

void QualitySettingsRendererHandler::Apply(const QualitySettingsManager::PlatformQualitySetting* entry) {
    if (!entry) return;
    const bool show = static_cast<int>(entry->QualityLevel) >= static_cast<int>(m_disableIfLowerThanQualitySetting);
    for (const auto& ref : m_renderers)
        if (Engine::Renderer* renderer = ref.get()) renderer->SetEnabled(show);
}

}  // namespace Vitrel
