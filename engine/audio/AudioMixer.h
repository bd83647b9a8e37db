#pragma once
// A mixer: a tree of groups (the first is the root, usually "Master"), each
// with a volume in dB and an optional low-pass filter, and exposed float
// parameters that name one setting of one group:
//
//   auto mixer = Engine::AudioMixer::Create("Main");   // root group "Master"
//   auto music = mixer->AddGroup("Music", "Master");
//   mixer->ExposeParameter("MusicVolume", "Music", Engine::AudioMixerSetting::Volume);
//   mixer->ExposeParameter("Lowpass", "Music", Engine::AudioMixerSetting::LowpassCutoff);
//   mixer->SetFloat("Lowpass", 440.0f);
//
// In content a mixer lists its groups (parents first, the root with no
// parent) and its exposed parameters:
//   {"$type": "AudioMixer", "m_groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
//    "m_exposedParameters": [{"name": "Lowpass", "group": "Music", "setting": "LowpassCutoff"}]}
//
// Settings are atomics so the mixing thread reads them without locks; the
// group table has a fixed capacity so it never moves under that thread.
#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace Engine {

class AudioMixer;

enum class AudioMixerSetting { Volume, LowpassCutoff };

class AudioMixerGroup {
public:
    const std::string& name() const { return m_name; }
    std::shared_ptr<AudioMixer> audioMixer() const { return m_mixer.lock(); }
    int index() const { return m_index; }

private:
    friend class AudioMixer;
    std::string m_name;
    std::weak_ptr<AudioMixer> m_mixer;
    int m_index = 0;
};

struct AudioMixerGroupDesc {
    std::string name;
    std::string parent;
};
struct AudioMixerParameterDesc {
    std::string name;
    std::string group;
    AudioMixerSetting setting = AudioMixerSetting::Volume;
};

class AudioMixer : public DataAsset, public std::enable_shared_from_this<AudioMixer> {
public:
    // Hold mixers in a std::shared_ptr (groups refer back to theirs).
    AudioMixer() = default;
    static constexpr int kMaxGroups = 16;
    // Cutoffs at or above this fraction of the output rate leave the signal unfiltered.
    static constexpr float kLowpassOffFraction = 0.45f;
    static constexpr float kDefaultCutoff = 22000.0f;

    static std::shared_ptr<AudioMixer> Create(std::string name, std::string rootGroup = "Master");

    // Adds a group under `parent` (a group name), or the root when the mixer
    // has no group yet; null with an error logged when the parent is
    // unknown, the name is taken or the table is full.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string_view parent);
    // The groups whose name contains `subPath` (all for an empty one), in order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return m_groups; }

    // Exposes a group's setting under a name; false with an error logged when
    // the group is unknown or the name is already exposed.
    bool ExposeParameter(std::string name, std::string_view group, AudioMixerSetting setting);
    // False (nothing changes) when no parameter has that name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Restores the parameter's setting to its default (0 dB, filter open).
    bool ClearFloat(std::string_view name);

    // The authored tables (content); groups can only be added, never removed.
    std::vector<AudioMixerGroupDesc> AuthoredGroups() const;
    void SetAuthoredGroups(std::vector<AudioMixerGroupDesc> groups);
    std::vector<AudioMixerParameterDesc> AuthoredParameters() const;
    void SetAuthoredParameters(std::vector<AudioMixerParameterDesc> parameters);

    // What the mixing thread reads.
    struct GroupSettings {
        std::atomic<float> volumeDb{0.0f};
        std::atomic<float> cutoffHz{kDefaultCutoff};
        int parent = -1;  // fixed once the group is added
    };
    int groupCount() const { return m_groupCount.load(std::memory_order_acquire); }
    const GroupSettings& settings(int group) const { return m_settings[static_cast<size_t>(group)]; }

private:
    struct Parameter {
        std::string name;
        int group;
        AudioMixerSetting setting;
    };
    const Parameter* FindParameter(std::string_view name) const;
    std::atomic<float>& Target(const Parameter& p);

    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
    std::vector<Parameter> m_parameters;
    std::array<GroupSettings, kMaxGroups> m_settings;
    std::atomic<int> m_groupCount{0};
};

}  // namespace Engine
