#pragma once
// One vertex of a canvas mesh.
#include "engine/runtime/Vector4.h"
#include "engine/ui/Color32.h"

namespace Engine {

struct UIVertex {
    Vector3 position;
    Color32 color = Color32::white();
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};

    static UIVertex simpleVert() { return {}; }
};

}  // namespace Engine
