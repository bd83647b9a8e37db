#pragma once
// A Kawase blur for the per-tier post-processing profiles. Each pass samples
// four texels around every pixel at a growing distance, ping-ponging between
// two temporary targets. The result either replaces the frame (blended over
// it by FrameBufferAlpha) or, without CopyToFramebuffer, is bound as the
// global texture "_KawaseBlurScreenTex" for materials that sample the
// blurred screen while the frame passes through unchanged.
#include <memory>

#include "engine/render/PostProcessing.h"

namespace Vitrel {

class KawaseBlur : public Engine::PostProcessEffectSettings {
public:
    int DownSample = 1;  // values below 1 are taken as 1
    int BlurPasses = 2;
    bool CopyToFramebuffer = true;
    float FrameBufferAlpha = 1.0f;

    std::unique_ptr<Engine::PostProcessEffectRenderer> CreateRenderer() const override;
    // Without the copy, only materials sampling the blurred screen see it.
    bool ChangesImage() const override;
};

class KawaseBlurRenderer : public Engine::PostProcessEffectRendererOf<KawaseBlur> {
public:
    void Render(Engine::PostProcessRenderContext& context) override;

    // Shader property ids, looked up once on first use.
    struct PropertyIds {
        int TmpBlurRT1ID, TmpBlurRT2ID, OffsetPropertyID, SourceTexPropertyID, AlphaPropertyID, ScreenTexPropertyID;
    };
    static const PropertyIds& Ids();
};

}  // namespace Vitrel
