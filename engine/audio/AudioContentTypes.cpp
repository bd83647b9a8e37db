/*
 * Connects the audio classes to the content system: file loaders for clips, and named fields and
 * properties for mixers, sources and the listener. The names are the keys that content files use,
 * so renaming one breaks content already written with it.
 */
#include "engine/audio/AudioContentTypes.h"

#include <mutex>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroupContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentType.h"
#include "engine/content/Resources.h"

namespace Engine {

namespace {

// Clips by path through the resource layer (and from asset bundles):
// "Audio/Hit" is Resources/Audio/Hit.wav or .ogg, decoded by content.
std::shared_ptr<Asset> LoadClip(std::string_view path, const std::string& bytes, std::string& error) {
    // The clip takes the last part of the path: "Audio/Hit" gives "Hit", and a path without a
    // slash is used whole.
    size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return AudioClip::Decode(std::move(name),
                             std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
}

}  // namespace

void RegisterAudioContentTypes() {
    // The flag makes repeated or concurrent calls register once; later callers return after the
    // first registration has finished.
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        // Both extensions share one loader because Decode looks at the bytes, so Ogg data in a
        // .wav file still loads.
        Resources::RegisterFileLoader(".wav", LoadClip);
        Resources::RegisterFileLoader(".ogg", LoadClip);
        ContentEnum<AudioMixerSetting>("AudioMixerSetting", {{"Volume", AudioMixerSetting::Volume},
                                                             {"LowpassCutoff", AudioMixerSetting::LowpassCutoff}});
        ContentType<AudioMixerGroupDesc>("AudioMixerGroupDesc")
            .Field("name", &AudioMixerGroupDesc::name)
            .Field("parent", &AudioMixerGroupDesc::parent);
        ContentType<AudioMixerParameterDesc>("AudioMixerParameterDesc")
            .Field("name", &AudioMixerParameterDesc::name)
            .Field("group", &AudioMixerParameterDesc::group)
            .Field("setting", &AudioMixerParameterDesc::setting);
        // Groups before parameters: parameters name groups.
        ContentType<AudioMixer>("AudioMixer")
            .Property("m_groups", &AudioMixer::AuthoredGroups, &AudioMixer::SetAuthoredGroups)
            .Property("m_exposedParameters", &AudioMixer::AuthoredParameters, &AudioMixer::SetAuthoredParameters);

        // Values go through the setters, so loaded content follows the same path as calls from
        // code.
        ContentType<AudioSource>("AudioSource")
            .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
            .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
            .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
            .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
            .Property("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup,
                      &AudioSource::SetOutputAudioMixerGroup);
        // Registered without fields, since the listener's volume is static and belongs to no
        // single component.
        ContentType<AudioListener>("AudioListener");
    });
}

}  // namespace Engine
