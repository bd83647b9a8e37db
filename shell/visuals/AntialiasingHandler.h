#pragma once
// Sets a camera's antialiasing from the quality entry in force; with None the
// camera's whole post-processing layer is switched off.
#include "engine/render/PostProcessing.h"
#include "engine/runtime/Ref.h"
#include "shell/visuals/QualitySettingsManager.h"

namespace Vitrel {

class AntialiasingHandler : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Apply(const QualitySettingsManager::PlatformQualitySetting* entry);

    Engine::Ref<Engine::PostProcessLayer> m_postProcessLayer;  // authored; may be missing

    static void RegisterContent();

private:
    Base::Delegate<void(const QualitySettingsManager::PlatformQualitySetting*)> m_handler{this, &AntialiasingHandler::Apply};
};

}  // namespace Vitrel
