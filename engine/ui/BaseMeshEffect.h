#pragma once
// A component that changes the mesh of the graphic on its object. Turning
// it on or off rebuilds that graphic's vertices, so the change shows at
// once.
#include "engine/ui/MeshModifiers.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Graphic;

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    // The graphic on the same object, or null.
    Graphic* graphic() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect&) = default;
    // Rebuilds the graphic's mesh (after a setting of the effect changed).
    void SetGraphicDirty() const;
};

}  // namespace Engine
