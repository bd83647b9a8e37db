/*
 * Ties the component's handler to the manager's event while the component is enabled, and passes
 * Apply the current entry, possibly null, each time it is enabled.
 */
#include "shell/visuals/QualitySettingsListener.h"

namespace Vitrel {

void QualitySettingsListener::OnEnable() {
    if (!QualitySettingsManager::Exists()) return;
    QualitySettingsManager* manager = QualitySettingsManager::Instance();
    manager->OnQualitySettingChanged.Add(m_handler);
    Apply(manager->CurrentPlatformQualitySetting());
}

void QualitySettingsListener::OnDisable() {
    if (QualitySettingsManager::Exists()) QualitySettingsManager::Instance()->OnQualitySettingChanged.Remove(m_handler);
}

}  // namespace Vitrel
