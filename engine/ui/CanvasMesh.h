#pragma once
// The mesh a canvas renderer draws, as the canvas keeps it on the CPU for
// batching: canvas vertices and one triangle list per sub-mesh.
#include <vector>

#include "engine/ui/UIVertex.h"

namespace Engine {

struct CanvasMesh {
    // 16-bit indices: at most this many vertices.
    static constexpr int kMaxVertices = 65000;

    std::vector<UIVertex> vertices;
    std::vector<std::vector<int>> subMeshes;

    void Clear() {
        vertices.clear();
        subMeshes.clear();
    }
    bool empty() const { return vertices.empty(); }
};

}  // namespace Engine
