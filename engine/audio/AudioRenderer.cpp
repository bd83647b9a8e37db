/*
 * Turns the voice states set by the main thread into clamped stereo samples. SetVoice and
 * MixerSlot leave their data in pending tables, and Render picks it up through TakePending before
 * it mixes in chunks. In each chunk MixVoice adds a voice into its group's buffer or straight into
 * the output, then the groups are filtered, scaled and folded into their parents, and the master
 * volume comes last. The end of a clip travels back through m_ended.
 */
#include "engine/audio/AudioRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

// A rate of zero or less falls back to 48000, so the division by m_rate in MixVoice is never by
// zero.
AudioRenderer::AudioRenderer(int outputRate)
    : m_rate(outputRate > 0 ? outputRate : 48000), m_mixers(std::make_unique<std::array<MixerState, kMaxMixers>>()) {}

int AudioRenderer::AcquireVoice() {
    for (int i = 0; i < kMaxVoices; ++i)
        if (!m_inUse[static_cast<size_t>(i)]) {
            m_inUse[static_cast<size_t>(i)] = true;
            SetVoice(i, VoiceState{});
            return i;
        }
    return -1;
}

// The blank state goes in before the slot is marked free. Its playing flag is false, so the next
// Render that takes it drops the voice from the mix.
void AudioRenderer::ReleaseVoice(int voice) {
    if (voice < 0 || voice >= kMaxVoices) return;
    SetVoice(voice, VoiceState{});
    m_inUse[static_cast<size_t>(voice)] = false;
}

void AudioRenderer::SetVoice(int voice, const VoiceState& state) {
    if (voice < 0 || voice >= kMaxVoices) return;
    std::lock_guard lock(m_mutex);
    PendingVoice& p = m_pending[static_cast<size_t>(voice)];
    p.state = state;  // may drop a clip handed back by Render: freed here, on the main side
    p.dirty = true;
}

// Looks for the mixer's own slot before a free one, so one mixer never takes two. A voice that
// gets -1 is mixed straight to the output by MixChunk.
int AudioRenderer::MixerSlot(const std::shared_ptr<AudioMixer>& mixer) {
    if (!mixer) return -1;
    for (int i = 0; i < kMaxMixers; ++i)
        if (m_mixerOwners[static_cast<size_t>(i)].lock() == mixer) return i;
    for (int i = 0; i < kMaxMixers; ++i) {
        auto& owner = m_mixerOwners[static_cast<size_t>(i)];
        if (!owner.expired()) continue;
        // A slot is filled once and keeps its mixer for the renderer's life.
        std::lock_guard lock(m_mutex);
        owner = mixer;
        m_pendingMixers[static_cast<size_t>(i)] = mixer;
        return i;
    }
    return -1;
}

void AudioRenderer::TakePending() {
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock()) return;  // the main thread is writing: keep the previous state this time
    for (int i = 0; i < kMaxVoices; ++i) {
        PendingVoice& p = m_pending[static_cast<size_t>(i)];
        if (!p.dirty) continue;
        Voice& v = m_voices[static_cast<size_t>(i)];
        // Only a changed play number rewinds the voice; a new volume or pitch under the same
        // number leaves position and finished as they were.
        bool restart = p.state.playId != v.state.playId;
        std::swap(v.state, p.state);  // the old clip goes back to the main side
        p.dirty = false;
        if (restart) {
            v.position = 0.0;
            v.finished = false;
        }
    }
    for (int i = 0; i < kMaxMixers; ++i) {
        auto& pending = m_pendingMixers[static_cast<size_t>(i)];
        if (!pending) continue;
        MixerState& m = (*m_mixers)[static_cast<size_t>(i)];
        std::swap(m.mixer, pending);
        pending.reset();  // a mixer slot is filled once, so this was empty
        for (auto& f : m.filters) f.Reset();
    }
}

void AudioRenderer::MixVoice(Voice& v, int slot, float* target, int frames) {
    const AudioClipData& clip = *v.state.clip;
    const int64_t length = clip.frames();
    if (length <= 0) {
        v.finished = true;
        return;
    }
    // Clip frames per output frame: a 44100 Hz clip at a 48000 Hz output and pitch 1 steps by
    // 0.91875. A negative pitch counts as 0, which holds the position still.
    const double step = static_cast<double>(clip.frequency) / m_rate * std::max(0.0f, v.state.pitch);
    const float gain = v.state.mute ? 0.0f : v.state.volume;
    const float* s = clip.samples.data();
    const int ch = clip.channels;
    for (int i = 0; i < frames; ++i) {
        if (v.position >= static_cast<double>(length)) {
            if (!v.state.loop) {
                v.finished = true;
                m_ended[static_cast<size_t>(slot)].store(v.state.playId, std::memory_order_release);
                return;
            }
            // Keeps the overshoot, so a loop stays in time: with 1000 frames, position 1000.4 goes
            // on at 0.4.
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
        int64_t i0 = static_cast<int64_t>(v.position);
        float frac = static_cast<float>(v.position - static_cast<double>(i0));
        // The neighbour of the last frame is the first one in a loop, otherwise the last frame
        // itself, so no read passes the end of the clip.
        int64_t i1 = i0 + 1 < length ? i0 + 1 : (v.state.loop ? 0 : i0);
        float l0 = s[i0 * ch], l1 = s[i1 * ch];
        // The right side reads the last channel of the frame: for mono that is the same sample as
        // the left, for stereo the second.
        float r0 = s[i0 * ch + ch - 1], r1 = s[i1 * ch + ch - 1];
        target[2 * i] += gain * (l0 + (l1 - l0) * frac);
        target[2 * i + 1] += gain * (r0 + (r1 - r0) * frac);
        v.position += step;
    }
}

void AudioRenderer::MixChunk(float* out, int frames) {
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * kChannels);
    for (MixerState& m : *m_mixers)
        if (m.mixer)
            for (int g = 0; g < m.mixer->groupCount(); ++g)
                std::memset(m.buffers[static_cast<size_t>(g)].data(), 0, sizeof(float) * static_cast<size_t>(frames) * kChannels);

    for (int i = 0; i < kMaxVoices; ++i) {
        Voice& v = m_voices[static_cast<size_t>(i)];
        if (!v.state.playing || v.state.paused || v.finished || !v.state.clip) continue;
        float* target = out;
        if (v.state.mixer >= 0 && v.state.mixer < kMaxMixers) {
            MixerState& m = (*m_mixers)[static_cast<size_t>(v.state.mixer)];
            if (m.mixer && v.state.group >= 0 && v.state.group < m.mixer->groupCount())
                target = m.buffers[static_cast<size_t>(v.state.group)].data();
        }
        MixVoice(v, i, target, frames);
    }

    // Children come after their parents in the table, so walking it backwards
    // finishes every child before it is added into its parent.
    for (MixerState& m : *m_mixers) {
        if (!m.mixer) continue;
        for (int g = m.mixer->groupCount() - 1; g >= 0; --g) {
            const AudioMixer::GroupSettings& s = m.mixer->settings(g);
            float* buffer = m.buffers[static_cast<size_t>(g)].data();
            LowpassFilter& filter = m.filters[static_cast<size_t>(g)];
            filter.Configure(s.cutoffHz.load(std::memory_order_relaxed), m_rate, AudioMixer::kLowpassOffFraction);
            filter.Process(buffer, frames);
            float db = s.volumeDb.load(std::memory_order_relaxed);
            // Decibels to a factor: 0 dB gives 1 and -20 dB gives 0.1; -80 and below is silence,
            // and anything above 20 dB is held at a factor of 10.
            float gain = db <= -80.0f ? 0.0f : std::pow(10.0f, std::min(db, 20.0f) / 20.0f);
            float* dest = s.parent >= 0 ? m.buffers[static_cast<size_t>(s.parent)].data() : out;
            for (int k = 0; k < frames * kChannels; ++k) dest[k] += gain * buffer[k];
        }
    }

    const float master = m_masterVolume.load(std::memory_order_relaxed);
    for (int k = 0; k < frames * kChannels; ++k) out[k] = std::clamp(out[k] * master, -1.0f, 1.0f);
}

void AudioRenderer::Render(float* out, int frames) {
    TakePending();
    // A group buffer holds kChunk frames, so longer requests are cut up: 600 frames become 256,
    // 256 and 88.
    for (int done = 0; done < frames;) {
        int n = std::min(kChunk, frames - done);
        MixChunk(out + static_cast<size_t>(done) * kChannels, n);
        done += n;
    }
    m_renderedFrames.fetch_add(static_cast<uint64_t>(frames), std::memory_order_release);
}

}  // namespace Engine
