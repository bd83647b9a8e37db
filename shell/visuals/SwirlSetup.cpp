/*
 * Computes the scaled clock once per update, so all listed materials get the same value; null
 * entries are skipped.
 */
#include "shell/visuals/SwirlSetup.h"

#include "engine/runtime/Time.h"

namespace Vitrel {

void SwirlSetup::Update() {
    const float time = Engine::Time::realtimeSinceStartup() * _factor;
    for (const auto& material : _materials)
        if (material) material->SetFloat("m_animation_time", time);
}

}  // namespace Vitrel
