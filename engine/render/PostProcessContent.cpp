/*
 * Connects post-processing types to the content system and builds profiles from their assets.
 * RegisterPostProcessContent names the types and members content may set; a profile member is then
 * read by resolving its reference and taking the profile the asset keeps.
 */
#include "engine/render/PostProcessContent.h"

#include "engine/content/ContentType.h"

namespace Engine {

std::shared_ptr<PostProcessProfile> PostProcessProfileAsset::profile() {
    // The settings are gathered only once; entries added to the asset's list later do not reach
    // the profile.
    if (m_profile) return m_profile;
    m_profile = PostProcessProfile::Create(name());
    for (const auto& s : settings)
        if (s) m_profile->AddSettings(s);
    return m_profile;
}

void ContentValue<std::shared_ptr<PostProcessProfile>>::Read(const ContentNode& node,
                                                             std::shared_ptr<PostProcessProfile>& value,
                                                             ContentReader& reader) {
    bool isNull = false;
    auto* definition = ContentDetail::ReadAssetReference<PostProcessProfileAsset>(
        node, reader, "post-processing profile", "PostProcessProfile", isNull);
    // Null clears the member, and a reference that yields no definition leaves it unchanged.
    if (isNull) value.reset();
    else if (definition) value = definition->profile();
}

void RegisterPostProcessContent() {
    ContentType<PostProcessEffectSettings>("PostProcessEffectSettings").Field("enabled", &PostProcessEffectSettings::enabled);
    ContentType<PostProcessProfileAsset>("PostProcessProfile").Field("settings", &PostProcessProfileAsset::settings);
    // The profile goes through its setter, while the other members are written directly.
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
