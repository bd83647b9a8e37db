/*
 * Blurs the frame through two temporary targets that swap roles, so no pass reads the target it
 * writes. Render makes a first pass from the source, runs the middle passes, then sends the last
 * one either to the destination or to a global texture.
 */
#include "shell/visuals/KawaseBlur.h"

#include <algorithm>
#include <utility>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Shader.h"

namespace Vitrel {

std::unique_ptr<Engine::PostProcessEffectRenderer> KawaseBlur::CreateRenderer() const {
    return std::make_unique<KawaseBlurRenderer>();
}

bool KawaseBlur::ChangesImage() const {
    return CopyToFramebuffer || Engine::Shader::AnyShaderReads("_KawaseBlurScreenTex");
}

const KawaseBlurRenderer::PropertyIds& KawaseBlurRenderer::Ids() {
    using Engine::Shader;
    // The values fill the struct by position, so their order must match the members of
    // PropertyIds.
    static const PropertyIds s_ids{Shader::PropertyToID("tmpBlurRT1"), Shader::PropertyToID("tmpBlurRT2"),
                                   Shader::PropertyToID("_offset"),     Shader::PropertyToID("_SourceTex"),
                                   Shader::PropertyToID("_alpha"),      Shader::PropertyToID("_KawaseBlurScreenTex")};
    return s_ids;
}

void KawaseBlurRenderer::Render(Engine::PostProcessRenderContext& context) {
    const KawaseBlur& blur = settings();
    const PropertyIds& ids = Ids();
    // A down-sample of 0 would ask for empty targets.
    const int downSample = std::max(1, blur.DownSample);
    const int w = context.width() / downSample;
    const int h = context.height() / downSample;
    Engine::PostProcessTarget current = context.GetTemporaryRT(ids.TmpBlurRT1ID, w, h);
    Engine::PostProcessTarget other = context.GetTemporaryRT(ids.TmpBlurRT2ID, w, h);

    Engine::PropertySheet& sheet = context.GetSheet(Engine::BuiltinShaders::kKawaseBlur);
    auto& properties = sheet.properties();
    properties.SetFloat(ids.OffsetPropertyID, 1.5f);
    context.BlitFullscreenTriangle(context.source(), current, sheet, 0);

    // The first and last passes lie outside this loop. Four passes use offsets 1.5, 1.5, 2.5 and
    // 3.5; the default of two skips the loop and uses 1.5 twice.
    for (int i = 1; i < blur.BlurPasses - 1; ++i) {
        properties.SetFloat(ids.OffsetPropertyID, static_cast<float>(i) + 0.5f);
        context.BlitFullscreenTriangle(current, other, sheet, 0);
        std::swap(current, other);
    }

    properties.SetFloat(ids.OffsetPropertyID, static_cast<float>(blur.BlurPasses - 1) + 0.5f);
    if (blur.CopyToFramebuffer) {
        if (blur.FrameBufferAlpha < 1.0f) {
            // Shader pass 1 blends with the original frame, so the source and the alpha must be
            // set before the blit. At full alpha the original is not needed and pass 0 is enough.
            context.SetGlobalTexture(ids.SourceTexPropertyID, context.source());
            properties.SetFloat(ids.AlphaPropertyID, blur.FrameBufferAlpha);
            context.BlitFullscreenTriangle(current, context.destination(), sheet, 1);
        } else {
            context.BlitFullscreenTriangle(current, context.destination(), sheet, 0);
        }
    } else {
        context.BlitFullscreenTriangle(current, other, sheet, 0);
        context.SetGlobalTexture(ids.ScreenTexPropertyID, other);
        // The blur went to a side texture, so the destination still needs the unblurred frame.
        context.CopyTexture(context.source(), context.destination());
    }
    // The temporaries live until the camera's effects end.
}

}  // namespace Vitrel
