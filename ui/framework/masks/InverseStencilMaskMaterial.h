#pragma once
// The stencil materials of the inverse-mask holes: one copy per (base
// material, stencil settings), counted, let go when its last user removes
// it. Unlike the canvas's own stencil cache, the copies never alpha-clip:
// a hole writes the stencil over its whole graphic.
#include <memory>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace Engine {
class Material;
class Object;
}  // namespace Engine

namespace Corvane::UI {

class InverseStencilMaskMaterial {
public:
    struct MatEntry {
        std::shared_ptr<Engine::Material> BaseMat;
        std::shared_ptr<Engine::Material> CustomMat;
        int Count = 0;
        int StencilId = 0;
        Engine::StencilOp Operation = Engine::StencilOp::Keep;
        Engine::CompareFunction CompareFunction = Engine::CompareFunction::Always;
        int ReadMask = 0;
        int WriteMask = 0;
        Engine::ColorWriteMask ColorMask = Engine::ColorWriteMask::All;
    };

    static std::shared_ptr<Engine::Material> Add(const std::shared_ptr<Engine::Material>& baseMat, int stencilID,
                                                 Engine::StencilOp operation, Engine::CompareFunction compareFunction,
                                                 Engine::ColorWriteMask colorWriteMask) {
        return Add(baseMat, stencilID, operation, compareFunction, colorWriteMask, 255, 255);
    }
    // The base itself when there is nothing to do (no id and all colours),
    // no base, or a base without the stencil properties (with a warning).
    static std::shared_ptr<Engine::Material> Add(const std::shared_ptr<Engine::Material>& baseMat, int stencilID,
                                                 Engine::StencilOp operation, Engine::CompareFunction compareFunction,
                                                 Engine::ColorWriteMask colorWriteMask, int readMask, int writeMask);
    static void Remove(const std::shared_ptr<Engine::Material>& customMat);
    static void ClearAll();

    static const std::vector<MatEntry>& entries() { return m_list(); }
    static int useCount(const std::shared_ptr<Engine::Material>& customMat);

private:
    static std::vector<MatEntry>& m_list();
};

}  // namespace Corvane::UI
