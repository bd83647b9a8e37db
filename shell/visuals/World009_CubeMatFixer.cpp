/*
 * Running this twice changes nothing more: a list led by _mat1 becomes _mat1, _mat2, and one led
 * by _mat2 becomes _mat2, _mat1.
 */
#include "shell/visuals/World009_CubeMatFixer.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/GameObject.h"

namespace Vitrel {

void World009_CubeMatFixer::Execute() {
    for (Engine::Renderer* renderer : GetComponentsInChildren<Engine::Renderer>(false)) {
        if (renderer->sharedMaterials().empty()) continue;
        if (renderer->sharedMaterials()[0] == _mat1) renderer->SetSharedMaterials({_mat1, _mat2});
        else renderer->SetSharedMaterials({_mat2, _mat1});
    }
}

}  // namespace Vitrel
