#pragma once
// Hooks on a graphic's object: mesh modifiers change the built mesh and
// material modifiers replace the material, each in component order.
#include <memory>

namespace Engine {

class Material;
class VertexHelper;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& verts) = 0;
};

class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) = 0;
};

}  // namespace Engine
