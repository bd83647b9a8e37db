#pragma once
// Sets a camera's antialiasing from the quality entry in force; with None the
// camera's whole post-processing layer is switched off.
#include "engine/render/PostProcessing.h"
#include "engine/runtime/Ref.h"
#include "shell/visuals/QualitySettingsListener.h"

namespace Vitrel {

class AntialiasingHandler : public QualitySettingsListener {
public:
    void Apply(const Entry* entry) override;

    Engine::Ref<Engine::PostProcessLayer> m_postProcessLayer;  // authored; may be missing

    static void RegisterContent();
};

}  // namespace Vitrel
