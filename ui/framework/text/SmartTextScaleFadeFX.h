#pragma once
// The fade that also scales each glyph about its centre: from
// m_fadeInScale to its own size as it fades in, and on to m_fadeOutScale as
// it fades out. Each vertex's normal carries its offset from the glyph's
// centre; the shader moves the vertex along it.
#include "ui/framework/text/SmartTextFadeFX.h"

namespace Corvane::UI {

class SmartTextScaleFadeFX : public Engine::Cloneable<SmartTextScaleFadeFX, SmartTextFadeFX> {
public:
    float FadeInScale() const { return m_fadeInScale; }
    void SetFadeInScale(float value);
    float FadeOutScale() const { return m_fadeOutScale; }
    void SetFadeOutScale(float value);

    void ModifyMesh(Engine::VertexHelper& verts) override;
    void ModifySubMesh(SubmeshVertexHelper& helper) override;

    // Authored settings.
    float m_fadeInScale = 0.0f;
    float m_fadeOutScale = 2.0f;

protected:
    void SetVariantProperties(Engine::Material& material) const override;
};

}  // namespace Corvane::UI
