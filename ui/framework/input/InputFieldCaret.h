#pragma once
// The graphic of an editable field's caret object. It draws nothing of its
// own: the field fills the object's canvas renderer with the caret or the
// selection highlight. Being a maskable graphic, it is cut by the masks
// above it and culled with them, like the text it sits behind.
#include <memory>
#include <string>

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

namespace Engine {
class CanvasRenderer;
class Material;
class RectTransform;
}  // namespace Engine

namespace Corvane::UI {

class SmartText;

// The object an editable field draws its caret into: named `name`, not
// saved with the scene, the first child of the text's parent (so it draws
// behind the text), on `layer`, outside any layout, with a canvas renderer
// drawing `material` with the white texture. With `withGraphic` it carries
// an InputFieldCaret so masks cut it.
struct InputFieldCaretObject {
    Engine::RectTransform* rect = nullptr;
    Engine::CanvasRenderer* renderer = nullptr;
};
InputFieldCaretObject MakeInputFieldCaretObject(std::string name, SmartText& text, int layer,
                                                std::shared_ptr<Engine::Material> material, bool withGraphic);

// The canvas's white texture.
std::shared_ptr<Engine::Texture> InputFieldWhiteTexture();

// Gives `caret` the text's placement (position, rotation, scale, anchors,
// size and pivot) unless it has it already.
void MatchTextPlacement(const Engine::RectTransform& text, Engine::RectTransform& caret);

}  // namespace Corvane::UI
