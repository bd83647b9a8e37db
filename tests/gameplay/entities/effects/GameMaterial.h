#pragma once
// A material over one of the game's shaders, registering them on first use.
#include <memory>

#include "engine/render/Material.h"
#include "gameplay/entities/effects/GameShaders.h"

namespace EffectsTest {

inline std::shared_ptr<Engine::Material> NewMaterial(const char* shader) {
    static const bool registered = [] {
        Vitrel::Gameplay::GameShaders::Register();
        return true;
    }();
    (void)registered;
    return Engine::Material::Create(shader);
}

}  // namespace EffectsTest
