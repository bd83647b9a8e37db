#pragma once
// Post-processing as content. A profile is a data asset listing its effect
// settings inline, each by its registered "$type":
//   {"$type": "PostProcessProfile",
//    "settings": [{"$type": "Vitrel.KawaseBlur", "BlurPasses": 3}]}
// Members holding a profile are null or {"$ref": path}; every member naming
// one path shares the one PostProcessProfile it makes. Volumes
// ("PostProcessVolume": isGlobal, priority, weight, profile) and layers
// ("PostProcessLayer": antialiasingMode, by name or number) are components.
#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ContentValue.h"
#include "engine/render/PostProcessing.h"

namespace Engine {

class PostProcessProfileAsset : public DataAsset {
public:
    std::vector<std::shared_ptr<PostProcessEffectSettings>> settings;
    // The profile, made on first use; it holds the same settings objects.
    std::shared_ptr<PostProcessProfile> profile();

private:
    std::shared_ptr<PostProcessProfile> m_profile;
};

template <>
struct ContentValue<std::shared_ptr<PostProcessProfile>> {
    static void Read(const ContentNode& node, std::shared_ptr<PostProcessProfile>& value, ContentReader& reader);
};

// Profiles, the effect settings base, volumes and layers.
void RegisterPostProcessContent();

}  // namespace Engine
