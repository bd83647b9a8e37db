#include "engine/render/PostProcessContent.h"

#include "base/Format.h"
#include "engine/content/ContentType.h"

namespace Engine {

std::shared_ptr<PostProcessProfile> PostProcessProfileAsset::profile() {
    if (m_profile) return m_profile;
    m_profile = PostProcessProfile::Create(name());
    for (const auto& s : settings)
        if (s) m_profile->AddSettings(s);
    return m_profile;
}

void ContentValue<std::shared_ptr<PostProcessProfile>>::Read(const ContentNode& node,
                                                             std::shared_ptr<PostProcessProfile>& value,
                                                             ContentReader& reader) {
    if (node.IsNull()) {
        value.reset();
        return;
    }
    const ContentNode* ref = node.IsObject() ? node.Find("$ref") : nullptr;
    if (!ref || !ref->IsString()) {
        reader.Error("a post-processing profile is null or {\"$ref\": path}");
        return;
    }
    std::shared_ptr<Asset> asset = reader.ResolveReference(ref->AsString());
    if (!asset) return;
    auto* definition = dynamic_cast<PostProcessProfileAsset*>(asset.get());
    if (!definition) {
        reader.Error(Base::Format("'{0}' is not a PostProcessProfile", ref->AsString()));
        return;
    }
    value = definition->profile();
}

void RegisterPostProcessContent() {
    ContentType<PostProcessEffectSettings>("PostProcessEffectSettings").Field("enabled", &PostProcessEffectSettings::enabled);
    ContentType<PostProcessProfileAsset>("PostProcessProfile").Field("settings", &PostProcessProfileAsset::settings);
    ContentType<PostProcessVolume>("PostProcessVolume")
        .Field("isGlobal", &PostProcessVolume::isGlobal)
        .Field("priority", &PostProcessVolume::priority)
        .Field("weight", &PostProcessVolume::weight)
        .Property("profile", &PostProcessVolume::sharedProfile, &PostProcessVolume::SetProfile);
    ContentEnum<PostProcessAntialiasing>(
        "PostProcessAntialiasing",
        {{"None", PostProcessAntialiasing::None},
         {"FastApproximateAntialiasing", PostProcessAntialiasing::FastApproximateAntialiasing},
         {"SubpixelMorphologicalAntialiasing", PostProcessAntialiasing::SubpixelMorphologicalAntialiasing},
         {"TemporalAntialiasing", PostProcessAntialiasing::TemporalAntialiasing}});
    ContentType<PostProcessLayer>("PostProcessLayer").Field("antialiasingMode", &PostProcessLayer::antialiasingMode);
}

}  // namespace Engine
