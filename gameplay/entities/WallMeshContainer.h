#pragma once
// A wall background's mesh and the bounds its visible part was authored
// with (the mesh's own bounds include the unlit rim).
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderMath.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::Gameplay {

class WallMeshContainer : public Engine::Cloneable<WallMeshContainer> {
public:
    Engine::Ref<Engine::MeshFilter> _wallMesh;
    Engine::Bounds m_visualBounds;

    std::shared_ptr<Engine::Mesh> Mesh() const { return _wallMesh ? _wallMesh->sharedMesh() : nullptr; }
    const Engine::Bounds& VisualBounds() const { return m_visualBounds; }
};

}  // namespace Vitrel::Gameplay
