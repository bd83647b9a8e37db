/*
 * Passes the slide distance unchanged to the fade's materials, from the setter through
 * SetOnMaterials and from SetVariantProperties straight to the material it is given.
 */
#include "ui/framework/text/SmartTextSlideFadeFX.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Corvane::UI {

namespace {
int SlideGapProp() {
    static const int s_id = Engine::Shader::PropertyToID("_slideGap");
    return s_id;
}
}  // namespace

void SmartTextSlideFadeFX::SetSlideGap(float value) {
    m_slideGap = value;
    SetOnMaterials(SlideGapProp(), value);
}

void SmartTextSlideFadeFX::SetVariantProperties(Engine::Material& material) const {
    material.SetFloat(SlideGapProp(), m_slideGap);
}

}  // namespace Corvane::UI
