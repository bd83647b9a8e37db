#pragma once
// The mixing core. The main thread describes voices (what each audio source
// plays) and registers mixers; Render, called from the device's callback
// thread (or from the frame when there is no device), mixes them to
// interleaved stereo float.
//
// Threading: voice descriptions are handed over under a mutex that Render
// only try-locks at the start of a call, so the callback never waits and
// holds no lock while it mixes. Voice and mixer tables have fixed
// capacities, so Render never allocates; clips a voice lets go of are
// swapped back to the main side, so Render never frees either. A voice that
// reaches the end of its clip publishes its play number in an atomic.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/LowpassFilter.h"

namespace Engine {

struct VoiceState {
    std::shared_ptr<const AudioClipData> clip;
    uint32_t playId = 0;  // a new number restarts the clip from its start
    bool playing = false;
    bool paused = false;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    int mixer = -1;  // renderer mixer slot, -1 for straight to the output
    int group = 0;
};

class AudioRenderer {
public:
    static constexpr int kMaxVoices = 256;
    static constexpr int kMaxMixers = 4;
    static constexpr int kChannels = 2;

    explicit AudioRenderer(int outputRate);

    int outputRate() const { return m_rate; }

    // Main thread. -1 when every voice slot is taken.
    int AcquireVoice();
    void ReleaseVoice(int voice);
    void SetVoice(int voice, const VoiceState& state);
    // Play numbers are unique per renderer, so a reused voice slot never
    // reports the end of an earlier play as the end of a new one.
    uint32_t NextPlayId() { return ++m_lastPlayId; }
    // The play number of the last play of the voice that ran to its end.
    uint32_t EndedPlayId(int voice) const { return m_ended[static_cast<size_t>(voice)].load(std::memory_order_acquire); }
    // The renderer slot of a mixer, registering it on first use; -1 when full.
    int MixerSlot(const std::shared_ptr<AudioMixer>& mixer);

    void SetMasterVolume(float volume) { m_masterVolume.store(volume, std::memory_order_relaxed); }
    float masterVolume() const { return m_masterVolume.load(std::memory_order_relaxed); }

    // Any one thread at a time (the device callback or the frame).
    void Render(float* out, int frames);
    uint64_t renderedFrames() const { return m_renderedFrames.load(std::memory_order_acquire); }

private:
    static constexpr int kChunk = 256;

    struct Voice {
        VoiceState state;
        double position = 0.0;
        bool finished = false;  // this play has ended
    };
    struct PendingVoice {
        VoiceState state;
        bool dirty = false;
    };
    struct MixerState {
        std::shared_ptr<AudioMixer> mixer;
        std::array<LowpassFilter, AudioMixer::kMaxGroups> filters;
        std::array<std::array<float, kChunk * kChannels>, AudioMixer::kMaxGroups> buffers;
    };

    void TakePending();
    void MixVoice(Voice& voice, int slot, float* target, int frames);
    void MixChunk(float* out, int frames);

    int m_rate;
    std::mutex m_mutex;
    // Main side, guarded by m_mutex when touched by Render.
    std::array<PendingVoice, kMaxVoices> m_pending;
    std::array<std::shared_ptr<AudioMixer>, kMaxMixers> m_pendingMixers;
    std::array<bool, kMaxVoices> m_inUse{};
    uint32_t m_lastPlayId = 0;
    std::array<std::weak_ptr<AudioMixer>, kMaxMixers> m_mixerOwners;
    // Render side.
    std::array<Voice, kMaxVoices> m_voices;
    std::unique_ptr<std::array<MixerState, kMaxMixers>> m_mixers;
    // Shared.
    std::array<std::atomic<uint32_t>, kMaxVoices> m_ended{};
    std::atomic<float> m_masterVolume{1.0f};
    std::atomic<uint64_t> m_renderedFrames{0};
};

}  // namespace Engine
