#pragma once
// How a member holding a mixer group is authored: the mixer asset and the
// group's name,
//   "_mixerGroup": {"$ref": "Audio/AudioMixer", "group": "Music"}
// An unknown mixer or group is an error of the content being read.
#include <memory>

#include "base/Format.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/ContentValue.h"
#include "engine/content/Resources.h"

namespace Engine {

template <>
struct ContentValue<std::shared_ptr<AudioMixerGroup>> {
    static void Read(const ContentNode& node, std::shared_ptr<AudioMixerGroup>& value, ContentReader& reader) {
        if (node.IsNull()) {
            value.reset();
            return;
        }
        std::string_view path = node.FindString("$ref");
        std::string_view group = node.FindString("group");
        if (!node.IsObject() || path.empty() || group.empty()) {
            reader.Error("expected a mixer group as {\"$ref\": mixer path, \"group\": name}");
            return;
        }
        std::string problem;
        auto mixer = std::dynamic_pointer_cast<AudioMixer>(Resources::LoadReferenced(path, problem));
        if (!mixer) {
            reader.Error(Base::Format("'{0}' is not an audio mixer{1}", path, problem.empty() ? "" : ": " + problem));
            return;
        }
        auto found = mixer->FindGroup(group);
        if (!found) {
            reader.Error(Base::Format("audio mixer '{0}' has no group '{1}'", path, group));
            return;
        }
        value = std::move(found);
    }
};

}  // namespace Engine
