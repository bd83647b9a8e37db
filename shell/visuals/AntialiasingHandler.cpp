#include "shell/visuals/AntialiasingHandler.h"

namespace Vitrel {

void AntialiasingHandler::OnEnable() {
    // A scene without the manager keeps the authored look.
    if (!QualitySettingsManager::Exists()) return;
    QualitySettingsManager* manager = QualitySettingsManager::Instance();
    manager->OnQualitySettingChanged.Add(m_handler);
    Apply(manager->CurrentPlatformQualitySetting());
}

void AntialiasingHandler::OnDisable() {
    if (QualitySettingsManager::Exists()) QualitySettingsManager::Instance()->OnQualitySettingChanged.Remove(m_handler);
}

void AntialiasingHandler::Apply(const QualitySettingsManager::PlatformQualitySetting* entry) {
    Engine::PostProcessLayer* layer = m_postProcessLayer.get();
    if (!entry || !layer) return;
    layer->antialiasingMode = entry->Antialiasing;
    layer->SetEnabled(entry->Antialiasing != Engine::PostProcessAntialiasing::None);
}

}  // namespace Vitrel
