/*
 * Steps the quality manager's frame-rate target by an amount and shows the resulting name; without
 * a manager, both actions do nothing.
 */
#include "shell/visuals/DebugMenus.h"

#include <string>

#include "shell/visuals/QualitySettingsManager.h"

namespace Vitrel {

namespace {

using Rate = QualitySettingsManager::TargetFrameRate;

std::string RateName(Rate rate) {
    switch (rate) {
        case Rate::DeviceDefault: return "DeviceDefault";
        case Rate::FPS30: return "FPS30";
        case Rate::FPS60: return "FPS60";
        case Rate::FPS120: return "FPS120";
    }
    // Reached for a value that matches no enumerator, which is shown as its number.
    return std::to_string(static_cast<int>(rate));
}

}  // namespace

void DebugSetFPSMenu::Refresh() {
    if (!m_fpsNum || !QualitySettingsManager::Exists()) return;
    m_fpsNum->SetText(RateName(QualitySettingsManager::Instance()->CurrentFrameRate()));
}

void DebugSetFPSMenu::Change(int amount) {
    if (!QualitySettingsManager::Exists()) return;
    QualitySettingsManager* manager = QualitySettingsManager::Instance();
    // The amount is added to the enumerator's numeric value, not to a rate in frames per second.
    // Refresh later reads the value back from the manager.
    manager->SetCurrentFrameRate(static_cast<Rate>(static_cast<int>(manager->CurrentFrameRate()) + amount));
    manager->UpdateFramerate();
    Refresh();
}

}  // namespace Vitrel
