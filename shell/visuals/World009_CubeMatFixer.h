#pragma once
// A content-fixing step for world 9's cubes, run by tools: every active
// renderer below the object gets the two cube materials, its own first
// material kept first.
#include <memory>

#include "engine/render/Material.h"
#include "engine/runtime/Component.h"

namespace Vitrel {

class World009_CubeMatFixer : public Engine::Cloneable<World009_CubeMatFixer> {
public:
    std::shared_ptr<Engine::Material> _mat1;
    std::shared_ptr<Engine::Material> _mat2;

    void Execute();
};

}  // namespace Vitrel
