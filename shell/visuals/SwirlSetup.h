#pragma once
// Feeds swirl shaders their time: real time since start-up (unaffected by
// the time scale, so swirls keep turning in pause) times a factor.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/runtime/Component.h"

namespace Vitrel {

class SwirlSetup : public Engine::Cloneable<SwirlSetup> {
public:
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    float _factor = 1.0f;

    void Update() override;
};

}  // namespace Vitrel
