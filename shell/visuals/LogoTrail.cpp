/*
 * Exposes both offset components to animation and writes the offset to the material.
 */
#include "shell/visuals/LogoTrail.h"

namespace Vitrel {

void LogoTrail::Awake() {
    RegisterAnimatedFloat("_materialOffset.x", &_materialOffset.x);
    RegisterAnimatedFloat("_materialOffset.y", &_materialOffset.y);
    // The start offset holds only until the first Update writes _materialOffset over it.
    SetOffset(_startOffset);
}

void LogoTrail::SetOffset(Engine::Vector2 offset) {
    if (_material) _material->SetTextureOffset("_MainTex", offset);
}

}  // namespace Vitrel
