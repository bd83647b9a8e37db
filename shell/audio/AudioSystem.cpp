/*
 * Passes a clip from Play to whichever speaker the derived system's GetSpeaker supplies; a null
 * speaker means nothing plays and null is returned. Volume goes to the mixer group the derived
 * system names.
 */
#include "shell/audio/AudioSystem.h"

#include <cmath>

#include "base/Format.h"
#include "engine/runtime/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "shell/audio/AudioElement.h"

namespace Vitrel::Audio {

// 1 gives 0 dB and 0.1 gives -40 dB; zero is kept away from the logarithm.
float AudioSystem::VolumeToDecibels(float v) { return v > 0.0f ? 40.0f * std::log10(v) : -144.0f; }

void AudioSystem::SetVolume(float v) {
    auto group = MixerGroup();
    auto mixer = group ? group->audioMixer() : nullptr;
    if (!mixer || !mixer->SetFloat(VolumeParamName(), VolumeToDecibels(v)))
        Engine::Debug::LogWarning(
            Base::Format("Audio system {0}: no mixer parameter '{1}' to set the volume", name(), VolumeParamName()));
    // Kept even when the mixer refused it, so Volume() reports the last request.
    m_volume = v;
}

int AudioSystem::VolumeChanger::Read(int& cached, const char* key) {
    if (cached == kUnread) cached = Engine::PlayerPrefs::GetInt(key, 0);
    return cached;
}

std::shared_ptr<AudioSpeaker> AudioSystem::Play(const AudioElement& element, bool loop, float pitch) {
    auto speaker = GetSpeaker(element.Priority);
    if (speaker) speaker->SetClipAndPlay(element, MixerGroup(), loop, pitch);
    return speaker;
}

}  // namespace Vitrel::Audio
