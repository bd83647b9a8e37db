/*
 * Builds the group tree and resolves parameter names to the atomics that hold each group's
 * settings. Groups live in two parallel tables: m_groups holds the named objects, m_settings what
 * the mixing thread reads, and a group's index is its place in both. Groups are appended and never
 * removed, so stored indices stay valid. Names are looked up by linear search, and the lookups and
 * edits of the tables take no lock.
 */
#include "engine/audio/AudioMixer.h"

#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, std::string rootGroup) {
    // The mixer must be owned by a shared_ptr before AddGroup runs, or the group's link back to it
    // would be empty.
    auto mixer = std::make_shared<AudioMixer>();
    mixer->SetName(std::move(name));
    mixer->AddGroup(std::move(rootGroup), "");
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string_view parent) {
    auto parentGroup = FindGroup(parent);
    // The first group becomes the root whatever parent is given. Later ones need an existing
    // parent, so a parent's index is always lower than its child's: "Master" is 0 with parent -1,
    // "Music" under it is 1 with parent 0.
    if (!m_groups.empty() && !parentGroup) {
        Debug::LogError(Base::Format("Audio mixer '{0}': no group '{1}' to add '{2}' under", this->name(), parent, name));
        return nullptr;
    }
    if (FindGroup(name)) {
        Debug::LogError(Base::Format("Audio mixer '{0}' already has a group '{1}'", this->name(), name));
        return nullptr;
    }
    if (static_cast<int>(m_groups.size()) >= kMaxGroups) {
        Debug::LogError(Base::Format("Audio mixer '{0}' cannot hold more than {1} groups", this->name(), kMaxGroups));
        return nullptr;
    }
    auto group = std::make_shared<AudioMixerGroup>();
    group->m_name = std::move(name);
    group->m_mixer = weak_from_this();
    group->m_index = static_cast<int>(m_groups.size());
    m_settings[static_cast<size_t>(group->m_index)].parent = parentGroup ? parentGroup->m_index : -1;
    m_groups.push_back(group);
    // Published last: the release store pairs with the acquire in groupCount(), so a thread that
    // sees the new count also sees the parent written above.
    m_groupCount.store(static_cast<int>(m_groups.size()), std::memory_order_release);
    return group;
}

std::vector<AudioMixerGroupDesc> AudioMixer::AuthoredGroups() const {
    std::vector<AudioMixerGroupDesc> out;
    for (const auto& g : m_groups) {
        int parent = m_settings[static_cast<size_t>(g->m_index)].parent;
        out.push_back({g->m_name, parent >= 0 ? m_groups[static_cast<size_t>(parent)]->m_name : std::string()});
    }
    return out;
}

// Names that exist already are skipped without an error, so applying the same list twice changes
// nothing. A group listed before its parent is refused by AddGroup.
void AudioMixer::SetAuthoredGroups(std::vector<AudioMixerGroupDesc> groups) {
    for (auto& g : groups)
        if (!FindGroup(g.name)) AddGroup(std::move(g.name), g.parent);
}

std::vector<AudioMixerParameterDesc> AudioMixer::AuthoredParameters() const {
    std::vector<AudioMixerParameterDesc> out;
    for (const auto& p : m_parameters)
        out.push_back({p.name, m_groups[static_cast<size_t>(p.group)]->m_name, p.setting});
    return out;
}

// An exposed name keeps its first group and setting; a later entry with that name is ignored.
void AudioMixer::SetAuthoredParameters(std::vector<AudioMixerParameterDesc> parameters) {
    for (auto& p : parameters)
        if (!FindParameter(p.name)) ExposeParameter(std::move(p.name), p.group, p.setting);
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    // A case-sensitive substring test: "Mus" finds "Music", "mus" does not.
    for (const auto& g : m_groups)
        if (g->m_name.find(subPath) != std::string::npos) out.push_back(g);
    return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : m_groups)
        if (g->m_name == name) return g;
    return nullptr;
}

bool AudioMixer::ExposeParameter(std::string name, std::string_view group, AudioMixerSetting setting) {
    auto g = FindGroup(group);
    if (!g) {
        Debug::LogError(
            Base::Format("Audio mixer '{0}': no group '{1}' for parameter '{2}'", this->name(), group, name));
        return false;
    }
    if (FindParameter(name)) {
        Debug::LogError(Base::Format("Audio mixer '{0}' already exposes '{1}'", this->name(), name));
        return false;
    }
    m_parameters.push_back({std::move(name), g->m_index, setting});
    return true;
}

// The pointer goes into m_parameters, so it must not be kept across a call to ExposeParameter,
// which may move the entries.
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& p : m_parameters)
        if (p.name == name) return &p;
    return nullptr;
}

std::atomic<float>& AudioMixer::Target(const Parameter& p) {
    GroupSettings& s = m_settings[static_cast<size_t>(p.group)];
    return p.setting == AudioMixerSetting::Volume ? s.volumeDb : s.cutoffHz;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const Parameter* p = FindParameter(name);
    if (!p) return false;
    // The value is stored as given, without a range check. Relaxed order is enough because each
    // setting stands on its own.
    Target(*p).store(value, std::memory_order_relaxed);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Parameter* p = FindParameter(name);
    if (!p) return false;
    // The cast lets a const method reuse Target; the atomic is only read.
    value = const_cast<AudioMixer*>(this)->Target(*p).load(std::memory_order_relaxed);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const Parameter* p = FindParameter(name);
    if (!p) return false;
    // Writes the setting's default, not the value it had before SetFloat. Two parameters exposing
    // the same setting share one atomic, so clearing one resets both.
    Target(*p).store(p->setting == AudioMixerSetting::Volume ? 0.0f : kDefaultCutoff, std::memory_order_relaxed);
    return true;
}

}  // namespace Engine
