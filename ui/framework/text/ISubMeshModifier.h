#pragma once
// A component beside a rich text that changes its inline image quads after
// they are built (reveal effects fade them with the glyphs).
namespace Corvane::UI {

class SubmeshVertexHelper;

class ISubMeshModifier {
public:
    virtual ~ISubMeshModifier() = default;
    virtual void ModifySubMesh(SubmeshVertexHelper& helper) = 0;
};

}  // namespace Corvane::UI
