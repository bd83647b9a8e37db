#pragma once
// Shared stencil variants of materials: one copy per (base material,
// stencil settings), counted, destroyed when its last user removes it.
#include <memory>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace Engine {

class Material;

class StencilMaterial {
public:
    // The base itself when there is nothing to do (no id and all colours) or
    // when the base's shader lacks the stencil properties (with a warning).
    static std::shared_ptr<Material> Add(const std::shared_ptr<Material>& baseMat, int stencilID, StencilOp operation,
                                         CompareFunction compareFunction, ColorWriteMask colorWriteMask,
                                         int readMask = 255, int writeMask = 255);
    static void Remove(const std::shared_ptr<Material>& customMat);
    static void ClearAll();
    static size_t entryCount();
    static int useCount(const std::shared_ptr<Material>& customMat);

private:
    struct MatEntry {
        std::shared_ptr<Material> baseMat;
        std::shared_ptr<Material> customMat;
        int count = 0;
        int stencilId = 0;
        StencilOp operation = StencilOp::Keep;
        CompareFunction compareFunction = CompareFunction::Always;
        int readMask = 0;
        int writeMask = 0;
        ColorWriteMask colorMask = ColorWriteMask::All;
        bool useAlphaClip = false;
    };
    static std::vector<MatEntry>& List();
};

}  // namespace Engine
