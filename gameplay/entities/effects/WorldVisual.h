#pragma once
// A world's visual root: its cameras, playfields and wall colours. Switches
// the world camera's post-processing with the quality tier (off on a tier
// that disables it).
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "shell/visuals/QualitySettingsListener.h"

namespace Vitrel::Gameplay {

class WorldVisual final : public Engine::Cloneable<WorldVisual, QualitySettingsListener> {
public:
    Engine::Ref<Engine::Camera> WorldCamera;
    Engine::Ref<Engine::Camera> FakeWorldCamera;
    std::vector<Engine::Ref<Engine::Transform>> Playfields;
    Engine::Color WallColour{1, 1, 1, 1};
    Engine::Color WallRimColour{1, 1, 1, 1};
    Engine::Color BorderColour{1, 1, 1, 1};
    std::string MasterColourSet;

    void Apply(const Entry* entry) override;
};

// Marks a world's global background object.
class WorldNodeGlobalBackground final : public Engine::Cloneable<WorldNodeGlobalBackground> {};

}  // namespace Vitrel::Gameplay
