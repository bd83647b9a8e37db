#pragma once
// Gives a ball the material of the player it belongs to in two-player
// games: one material slot on each of its renderers is replaced.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/runtime/Ref.h"

namespace Vitrel {

class BallPlayerMatChanger : public Engine::Cloneable<BallPlayerMatChanger> {
public:
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::shared_ptr<Engine::Material> _player0Mat;
    std::shared_ptr<Engine::Material> _player1Mat;
    int32_t _matIndexToReplace = 0;

    // Player 0 gets _player0Mat, any other index _player1Mat.
    void OnPlayerIndexChanged(int newPlayerIndex);
    // Puts `material` at _matIndexToReplace on every renderer; a renderer
    // with fewer materials is logged and left as it is.
    void ChangeMat(const std::shared_ptr<Engine::Material>& material);
};

}  // namespace Vitrel
