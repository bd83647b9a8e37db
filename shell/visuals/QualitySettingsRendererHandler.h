#pragma once
// Hides a list of renderers while the tier in force is below a threshold.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/runtime/Ref.h"
#include "shell/visuals/QualitySettingsListener.h"

namespace Vitrel {

class QualitySettingsRendererHandler : public QualitySettingsListener {
public:
    void Apply(const Entry* entry) override;

    QualitySettingsManager::QualitySetting m_disableIfLowerThanQualitySetting = QualitySettingsManager::QualitySetting::Medium;
    std::vector<Engine::Ref<Engine::Renderer>> m_renderers;

    static void RegisterContent();
};

}  // namespace Vitrel
