#include "shell/visuals/KawaseBlur.h"

#include <algorithm>
#include <utility>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Shader.h"

namespace Vitrel {

std::unique_ptr<Engine::PostProcessEffectRenderer> KawaseBlur::CreateRenderer() const {
    return std::make_unique<KawaseBlurRenderer>();
}

int KawaseBlurRenderer::TmpBlurRT1ID() {
    static const int s_id = Engine::Shader::PropertyToID("tmpBlurRT1");
    return s_id;
}
int KawaseBlurRenderer::TmpBlurRT2ID() {
    static const int s_id = Engine::Shader::PropertyToID("tmpBlurRT2");
    return s_id;
}
int KawaseBlurRenderer::OffsetPropertyID() {
    static const int s_id = Engine::Shader::PropertyToID("_offset");
    return s_id;
}
int KawaseBlurRenderer::SourceTexPropertyID() {
    static const int s_id = Engine::Shader::PropertyToID("_SourceTex");
    return s_id;
}
int KawaseBlurRenderer::AlphaPropertyID() {
    static const int s_id = Engine::Shader::PropertyToID("_alpha");
    return s_id;
}
int KawaseBlurRenderer::ScreenTexPropertyID() {
    static const int s_id = Engine::Shader::PropertyToID("_KawaseBlurScreenTex");
    return s_id;
}

void KawaseBlurRenderer::Render(Engine::PostProcessRenderContext& context) {
    const KawaseBlur& blur = settings();
    // A down-sample of 0 would ask for empty targets.
    const int downSample = std::max(1, blur.DownSample);
    const int w = context.width() / downSample;
    const int h = context.height() / downSample;
    Engine::PostProcessTarget current = context.GetTemporaryRT(TmpBlurRT1ID(), w, h);
    Engine::PostProcessTarget other = context.GetTemporaryRT(TmpBlurRT2ID(), w, h);

    Engine::PropertySheet& sheet = context.GetSheet(Engine::BuiltinShaders::kKawaseBlur);
    auto& properties = sheet.properties();
    properties.SetFloat(OffsetPropertyID(), 1.5f);
    context.BlitFullscreenTriangle(context.source(), current, sheet, 0);

    for (int i = 1; i < blur.BlurPasses - 1; ++i) {
        properties.SetFloat(OffsetPropertyID(), static_cast<float>(i) + 0.5f);
        context.BlitFullscreenTriangle(current, other, sheet, 0);
        std::swap(current, other);
    }

    properties.SetFloat(OffsetPropertyID(), static_cast<float>(blur.BlurPasses - 1) + 0.5f);
    if (blur.CopyToFramebuffer) {
        if (blur.FrameBufferAlpha < 1.0f) {
            context.SetGlobalTexture(SourceTexPropertyID(), context.source());
            properties.SetFloat(AlphaPropertyID(), blur.FrameBufferAlpha);
            context.BlitFullscreenTriangle(current, context.destination(), sheet, 1);
        } else {
            context.BlitFullscreenTriangle(current, context.destination(), sheet, 0);
        }
    } else {
        context.BlitFullscreenTriangle(current, other, sheet, 0);
        context.SetGlobalTexture(ScreenTexPropertyID(), other);
        context.CopyTexture(context.source(), context.destination());
    }
    // The temporaries live until the camera's effects end.
}

}  // namespace Vitrel
