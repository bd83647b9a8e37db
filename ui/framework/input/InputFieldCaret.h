#pragma once
// The graphic of an editable field's caret object. It draws nothing of its
// own: the field fills the object's canvas renderer with the caret or the
// selection highlight. Being a maskable graphic, it is cut by the masks
// above it and culled with them, like the text it sits behind.
#include <memory>

#include "engine/ui/MaskableGraphic.h"

namespace Corvane::UI {

class InputFieldCaret : public Engine::MaskableGraphic {
public:
    InputFieldCaret() { m_RaycastTarget = false; }
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::unique_ptr<Engine::Component>(new InputFieldCaret(*this));
    }

    // The field owns the mesh; a rebuild of the graphic must not replace it.
    void UpdateGeometry() override {}
    void UpdateMaterial() override {}
    // Its rect follows the text's, also from inside the canvas's graphic
    // pass, where nothing may queue itself again.
    void OnRectTransformDimensionsChange() override {}

protected:
    InputFieldCaret(const InputFieldCaret& other) = default;
};

}  // namespace Corvane::UI
