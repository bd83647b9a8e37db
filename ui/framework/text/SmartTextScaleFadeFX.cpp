/*
 * Hands the two scales to the fade's materials and rewrites quads so that the shader can scale
 * each one about its centre. A setter passes its new value to SetOnMaterials, while
 * SetVariantProperties writes both stored values on the material it is given. Glyph quads come
 * through ModifyMesh and inline images through ModifySubMesh, and both need the character index in
 * uv1.x on arrival.
 */
#include "ui/framework/text/SmartTextScaleFadeFX.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/VertexHelper.h"
#include "ui/framework/text/SubmeshVertexHelper.h"

namespace Corvane::UI {

namespace {

int FadeInScaleProp() {
    static const int s_id = Engine::Shader::PropertyToID("_fadeInScale");
    return s_id;
}
int FadeOutScaleProp() {
    static const int s_id = Engine::Shader::PropertyToID("_fadeOutScale");
    return s_id;
}

// Per quad of four vertices: the character position of its first vertex
// on all four, and each vertex's offset from the quad's centre as its normal.
template <typename Helper>
void PrepareQuads(Helper& helper, float inverseCount) {
    Engine::UIVertex quad[4];
    // Vertices left over after the last full group of four stay untouched.
    for (int q = 0; q + 3 < helper.currentVertCount(); q += 4) {
        Engine::Vector3 centre;
        for (int k = 0; k < 4; ++k) {
            helper.PopulateUIVertex(quad[k], q + k);
            centre = centre + quad[k].position;
        }
        centre = centre * 0.25f;
        // With ten characters the inverse is 0.1 and index 5 becomes 0.5; an inverse of zero
        // leaves the plain index.
        const float position = inverseCount != 0.0f ? quad[0].uv1.x * inverseCount : quad[0].uv1.x;
        for (int k = 0; k < 4; ++k) {
            quad[k].uv1.x = position;
            quad[k].normal = quad[k].position - centre;
            helper.SetUIVertex(quad[k], q + k);
        }
    }
}

}  // namespace

void SmartTextScaleFadeFX::SetFadeInScale(float value) {
    m_fadeInScale = value;
    // The shader gets the scale less one, so a glyph's own size is 0: scale 2 is sent as 1 and
    // scale 0 as -1.
    SetOnMaterials(FadeInScaleProp(), value - 1.0f);
}

void SmartTextScaleFadeFX::SetFadeOutScale(float value) {
    m_fadeOutScale = value;
    SetOnMaterials(FadeOutScaleProp(), value - 1.0f);
}

void SmartTextScaleFadeFX::SetVariantProperties(Engine::Material& material) const {
    material.SetFloat(FadeInScaleProp(), m_fadeInScale - 1.0f);
    material.SetFloat(FadeOutScaleProp(), m_fadeOutScale - 1.0f);
}

void SmartTextScaleFadeFX::ModifyMesh(Engine::VertexHelper& verts) {
    if (!IsActive()) return;
    PrepareQuads(verts, InverseCharacterCount());
    RecalculateFadeRange();
}

void SmartTextScaleFadeFX::ModifySubMesh(SubmeshVertexHelper& helper) {
    if (!IsActive()) return;
    PrepareQuads(helper, InverseCharacterCount());
    RecalculateFadeRange();
}

}  // namespace Corvane::UI
