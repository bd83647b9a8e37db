#pragma once
// Hides a list of renderers while the tier in force is below a threshold.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/runtime/Ref.h"
#include "shell/visuals/QualitySettingsManager.h"

namespace Vitrel {

class QualitySettingsRendererHandler : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Apply(const QualitySettingsManager::PlatformQualitySetting* entry);

    QualitySettingsManager::QualitySetting m_disableIfLowerThanQualitySetting = QualitySettingsManager::QualitySetting::Medium;
    std::vector<Engine::Ref<Engine::Renderer>> m_renderers;

    static void RegisterContent();

private:
    Base::Delegate<void(const QualitySettingsManager::PlatformQualitySetting*)> m_handler{
        this, &QualitySettingsRendererHandler::Apply};
};

}  // namespace Vitrel
