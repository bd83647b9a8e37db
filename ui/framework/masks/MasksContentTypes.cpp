/*
 * Binds the mask classes, their enums and their authored fields to the names content uses for
 * them. One call does it all: the shader first, then the enums, then the types that use them. The
 * quoted names are the link to saved content, so a C++ member can be renamed freely as long as its
 * string stays the same.
 */
#include "ui/framework/masks/MasksContentTypes.h"

#include "engine/content/ContentType.h"
#include "engine/render/RenderContentValues.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIContent.h"
#include "ui/framework/masks/InverseStencilMaskFill.h"
#include "ui/framework/masks/InverseStencilMaskHole.h"
#include "ui/framework/masks/SoftMask.h"
#include "ui/framework/masks/SoftMaskConfig.h"
#include "ui/framework/masks/SoftMaskShader.h"
#include "ui/framework/masks/SoftMaskable.h"
#include "ui/framework/masks/SoftMaskableSdfText.h"

namespace Corvane::UI {

void RegisterMasksContentTypes() {
    using Engine::ContentEnum;
    using Engine::ContentType;
    SoftMaskShader::Register();

    ContentEnum<SoftMask::MaskSource>("Corvane.UI.SoftMask.MaskSource",
                                      {{"Sprite", SoftMask::MaskSource::Sprite},
                                       {"Texture", SoftMask::MaskSource::Texture}});
    ContentEnum<SoftMask::BorderMode>("Corvane.UI.SoftMask.BorderMode",
                                      {{"Simple", SoftMask::BorderMode::Simple},
                                       {"Sliced", SoftMask::BorderMode::Sliced},
                                       {"Tiled", SoftMask::BorderMode::Tiled}});
    // These are the eight fields SoftMask::CloneComponent copies, so a new authored setting has to
    // be added in both places. Parameters, cached pointers and links between masks are left out
    // because they are rebuilt at run time.
    ContentType<SoftMask>("Corvane.UI.SoftMask")
        .Field("m_source", &SoftMask::m_source)
        .Field("m_separateMask", &SoftMask::m_separateMask)
        .Field("m_sprite", &SoftMask::m_sprite)
        .Field("m_spriteBorderMode", &SoftMask::m_spriteBorderMode)
        .Field("m_texture", &SoftMask::m_texture)
        .Field("m_textureUVRect", &SoftMask::m_textureUVRect)
        .Field("m_invertOutsides", &SoftMask::m_invertOutsides)
        .Field("m_preserveAspect", &SoftMask::m_preserveAspect);
    // The maskables are registered by name alone, with no fields of their own.
    ContentType<SoftMaskable>("Corvane.UI.SoftMaskable");
    ContentType<SoftMaskableSdfText>("Corvane.UI.SoftMaskableSdfText");
    // The pair type is described before the config that holds the pairs.
    ContentType<SoftMaskConfig::ShaderReplacement>("Corvane.UI.SoftMaskConfig.ShaderReplacement")
        .Field("Original", &SoftMaskConfig::ShaderReplacement::Original)
        .Field("Replacement", &SoftMaskConfig::ShaderReplacement::Replacement);
    ContentType<SoftMaskConfig>("Corvane.UI.SoftMaskConfig")
        .Field("m_shaderReplacements", &SoftMaskConfig::m_shaderReplacements);

    // The inverse masks add no fields; their authored settings are those of the base type named
    // here.
    ContentType<InverseStencilMaskHole>("Corvane.UI.InverseStencilMaskHole").Base<Engine::Mask>();
    ContentType<InverseStencilMaskFill>("Corvane.UI.InverseStencilMaskFill").Base<Engine::UI::Image>();
}

}  // namespace Corvane::UI
