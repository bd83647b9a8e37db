#pragma once
// Turns a material (plus an optional property block) into one device draw:
// picks the shader variant for the material's keywords, resolves every
// uniform the program reads (standard per-draw values, then the block, the
// material, the global values and finally the shader's default), derives the
// pass state from the standard state properties and issues the draw.
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

struct DrawMatrices {
    Matrix4x4 objectToWorld;
    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 viewProjection;
    Vector4 time;          // t / 20, t, 2t, 3t
    Vector4 screenParams;  // width, height, 1 + 1 / width, 1 + 1 / height
};

class ShaderBinder {
public:
    // False when nothing was drawn (no device, no shader, no variant).
    static bool Draw(IRenderDevice& device, const Material& material, int pass, const PropertyBag* block,
                     const DrawMatrices& matrices, GpuHandle mesh, int firstIndex, int indexCount,
                     Topology topology = Topology::Triangles);

    // The pass state after the material's state properties.
    static RenderState ResolveState(const Material& material, int pass, const PropertyBag* block);
};

}  // namespace Engine
