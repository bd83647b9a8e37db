#pragma once
// Full-screen copies between textures and targets on the current device,
// with a material's pass (the source bound as "_MainTex"), and the mesh they
// draw.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {

class Graphics {
public:
    // Draws `source` over the whole of `destination` (null: the default
    // target at its full size) with the material's pass, or a plain copy.
    static void Blit(Texture* source, RenderTexture* destination, const Material* material = nullptr, int pass = 0);
    // The same into a device target of the given size.
    static void BlitToTarget(Texture* source, GpuHandle target, int width, int height, const Material* material,
                             int pass, const PropertyBag* block = nullptr);
    static const std::shared_ptr<Material>& CopyMaterial();
};

}  // namespace Engine
