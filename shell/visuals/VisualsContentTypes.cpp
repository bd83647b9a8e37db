/*
 * Describes the quality settings classes and the blur effect to the content registry.
 * RegisterVisualsContentTypes runs the three static RegisterContent methods and then registers
 * KawaseBlur itself, all under one flag. The RegisterContent methods have no guard of their own,
 * so they rely on being reached through that function.
 */
#include "shell/visuals/VisualsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "engine/render/PostProcessContent.h"
#include "shell/visuals/AntialiasingHandler.h"
#include "shell/visuals/KawaseBlur.h"
#include "shell/visuals/QualitySettingsManager.h"
#include "shell/visuals/QualitySettingsRendererHandler.h"

namespace Vitrel {

// As a static member this may form pointers to the class's own non-public fields, which a free
// function could not do. The enum and the per-platform settings type are registered ahead of the
// manager.
void QualitySettingsManager::RegisterContent() {
    Engine::ContentEnum<QualitySetting>("Vitrel.QualitySettingsManager.QualitySetting",
                                        {{"Low", QualitySetting::Low},
                                         {"Medium", QualitySetting::Medium},
                                         {"High", QualitySetting::High}});
    Engine::ContentType<PlatformQualitySetting>("Vitrel.QualitySettingsManager.PlatformQualitySetting")
        .Field("Platforms", &PlatformQualitySetting::Platforms)
        .Field("QualityLevel", &PlatformQualitySetting::QualityLevel)
        .Field("Antialiasing", &PlatformQualitySetting::Antialiasing)
        .Field("PostProcessProfile", &PlatformQualitySetting::PostProcessProfile)
        .Field("DisablePostProcess", &PlatformQualitySetting::DisablePostProcess);
    Engine::ContentType<QualitySettingsManager>("Vitrel.QualitySettingsManager")
        .Field("m_platformQualitySettings", &QualitySettingsManager::m_platformQualitySettings)
        .Field("m_volume", &QualitySettingsManager::m_volume)
        .Field("m_currentQualitySetting", &QualitySettingsManager::m_currentQualitySetting);
}

void AntialiasingHandler::RegisterContent() {
    Engine::ContentType<AntialiasingHandler>("Vitrel.AntialiasingHandler")
        .Field("m_postProcessLayer", &AntialiasingHandler::m_postProcessLayer);
}

void QualitySettingsRendererHandler::RegisterContent() {
    Engine::ContentType<QualitySettingsRendererHandler>("Vitrel.QualitySettingsRendererHandler")
        .Field("m_disableIfLowerThanQualitySetting", &QualitySettingsRendererHandler::m_disableIfLowerThanQualitySetting)
        .Field("m_renderers", &QualitySettingsRendererHandler::m_renderers);
}

void RegisterVisualsContentTypes() {
    static std::once_flag s_once;
    // The flag covers the whole sequence: a second caller on another thread blocks until
    // KawaseBlur, the last entry, is in.
    std::call_once(s_once, [] {
        // Kept ahead of the KawaseBlur entry, which names PostProcessEffectSettings as its base.
        Engine::RegisterPostProcessContent();
        QualitySettingsManager::RegisterContent();
        AntialiasingHandler::RegisterContent();
        QualitySettingsRendererHandler::RegisterContent();
        // Base links this entry to its parent, so only the fields KawaseBlur adds are listed. They
        // are named from outside the class and so must be accessible here.
        Engine::ContentType<KawaseBlur>("Vitrel.KawaseBlur")
            .Base<Engine::PostProcessEffectSettings>()
            .Field("DownSample", &KawaseBlur::DownSample)
            .Field("BlurPasses", &KawaseBlur::BlurPasses)
            .Field("CopyToFramebuffer", &KawaseBlur::CopyToFramebuffer)
            .Field("FrameBufferAlpha", &KawaseBlur::FrameBufferAlpha);
    });
}

}  // namespace Vitrel
