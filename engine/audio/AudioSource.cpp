/*
 * Keeps the playback settings and state of one source and mirrors them to a renderer voice.
 * Setters and transport calls change the members first, then Push sends the whole state; it does
 * nothing until Play has obtained a voice. The voice is kept through Stop and OnDisable and given
 * back in OnDestroy.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/runtime/Debug.h"

namespace Engine {

// The voice, play number and playing flags are left at their defaults, so a copy starts stopped
// and never shares a voice with its original.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      m_clip(other.m_clip),
      m_output(other.m_output),
      m_loop(other.m_loop),
      m_pitch(other.m_pitch),
      m_volume(other.m_volume),
      m_mute(other.m_mute) {}

// A voice index means something only to the engine that handed it out, so an engine with another
// serial counts as none.
AudioEngine* AudioSource::Engine() const {
    AudioEngine* engine = AudioEngine::Current();
    return engine && engine->serial() == m_engineSerial ? engine : nullptr;
}

bool AudioSource::Ended() const {
    AudioEngine* engine = Engine();
    if (!engine || m_voice < 0) return true;
    return engine->renderer().EndedPlayId(m_voice) == m_playId;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_clip) return;
    m_clip = std::move(clip);
    m_playing = m_paused = false;
    Push();
}

void AudioSource::SetLoop(bool value) {
    m_loop = value;
    Push();
}
void AudioSource::SetPitch(float value) {
    m_pitch = value;
    Push();
}
void AudioSource::SetVolume(float value) {
    m_volume = std::clamp(value, 0.0f, 1.0f);
    Push();
}
void AudioSource::SetMute(bool value) {
    m_mute = value;
    Push();
}
void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    m_output = std::move(group);
    Push();
}

void AudioSource::Play() {
    AudioEngine* engine = AudioEngine::Current();
    if (!engine || !m_clip) {
        m_playing = m_paused = false;
        Push();
        return;
    }
    if (m_voice >= 0 && m_engineSerial != engine->serial()) m_voice = -1;  // that engine is gone
    if (m_voice < 0) {
        m_voice = engine->renderer().AcquireVoice();
        m_engineSerial = engine->serial();
        if (m_voice < 0) {
            Debug::LogWarning("Too many audio sources are playing; the sound is dropped");
            return;
        }
    }
    m_playing = true;
    m_paused = false;
    // A new number makes the renderer rewind the voice, and Ended stops matching the previous
    // play.
    m_playId = engine->renderer().NextPlayId();
    Push();
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    m_paused = true;
    Push();
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    m_paused = false;
    Push();
}

void AudioSource::Stop() {
    m_playing = m_paused = false;
    Push();
}

bool AudioSource::isPlaying() const { return m_playing && !m_paused && !Ended(); }

void AudioSource::Push() {
    AudioEngine* engine = Engine();
    if (!engine || m_voice < 0) return;
    VoiceState s;
    s.clip = m_clip ? m_clip->data() : nullptr;
    s.playId = m_playId;
    s.playing = m_playing;
    s.paused = m_paused;
    s.loop = m_loop;
    s.mute = m_mute;
    s.volume = m_volume;
    s.pitch = m_pitch;
    // Without a group the mixer stays -1, which the renderer sends straight to the output.
    if (m_output) {
        s.mixer = engine->renderer().MixerSlot(m_output->audioMixer());
        s.group = m_output->index();
    }
    engine->renderer().SetVoice(m_voice, s);
}

void AudioSource::ReleaseVoice() {
    // If the engine has changed there is nothing to give back, and only the index is forgotten.
    if (AudioEngine* engine = Engine(); engine && m_voice >= 0) engine->renderer().ReleaseVoice(m_voice);
    m_voice = -1;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    m_playing = m_paused = false;
    ReleaseVoice();
}

}  // namespace Engine
