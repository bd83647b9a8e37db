#pragma once
// The fade that also slides each glyph: it rises into place from
// m_slideGap canvas units below as it fades in and goes on rising by as
// much as it fades out.
#include "ui/framework/text/SmartTextFadeFX.h"

namespace Corvane::UI {

class SmartTextSlideFadeFX : public Engine::Cloneable<SmartTextSlideFadeFX, SmartTextFadeFX> {
public:
    float SlideGap() const { return m_slideGap; }
    void SetSlideGap(float value);

    // Authored settings.
    float m_slideGap = 20.0f;

protected:
    void SetVariantProperties(Engine::Material& material) const override;
};

}  // namespace Corvane::UI
