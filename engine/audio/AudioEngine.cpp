/*
 * Drives one AudioRenderer from one of two clocks: the SDL callback when a device is open, or
 * PollEvents when none is. The two never render together, because PollEvents returns early once
 * there is a device. In both modes the frame passes the listener's volume on to the renderer.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>

#include <cmath>
#include <thread>

#include "base/Format.h"
#include "engine/audio/AudioListener.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace Engine {
namespace {
AudioEngine* s_current = nullptr;
uint64_t s_nextSerial = 1;
}  // namespace

AudioEngine::AudioEngine(Application& app, AudioEngineOptions options) : m_app(app), m_serial(s_nextSerial++) {
    int rate = options.sampleRate > 0 ? options.sampleRate : 48000;
    if (options.openDevice) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            m_sdlAudio = true;
            SDL_AudioSpec want{};
            want.freq = rate;
            want.format = AUDIO_F32SYS;
            want.channels = AudioRenderer::kChannels;
            want.samples = static_cast<Uint16>(options.bufferFrames > 0 ? options.bufferFrames : 1024);
            want.callback = &AudioEngine::Callback;
            want.userdata = this;
            SDL_AudioSpec have{};
            // No changes allowed: SDL converts to whatever the hardware wants.
            m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        }
        if (m_device == 0)
            Debug::LogWarning(Base::Format("No audio device could be opened ({0}); the game runs without sound",
                                           SDL_GetError()));
    }
    // SDL opens a device paused, so the callback cannot run before the renderer exists; unpausing
    // has to stay the last step.
    m_renderer = std::make_unique<AudioRenderer>(rate);
    m_renderer->SetMasterVolume(AudioListener::volume());
    s_current = this;
    m_app.AddFrameSystem(this, 100);
    if (m_device != 0) SDL_PauseAudioDevice(m_device, 0);
}

AudioEngine::~AudioEngine() {
    // Must come before the members are destroyed, because the callback uses m_renderer.
    if (m_device != 0) SDL_CloseAudioDevice(m_device);  // waits for a callback in progress
    if (m_sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_app.RemoveFrameSystem(this);
    // A newer engine may have taken over as current; its pointer is left alone.
    if (s_current == this) s_current = nullptr;
}

AudioEngine* AudioEngine::Current() { return s_current; }

void AudioEngine::Callback(void* self, uint8_t* stream, int length) {
    auto* engine = static_cast<AudioEngine*>(self);
    // SDL passes the length in bytes, while Render counts frames of one float per channel.
    int frames = length / static_cast<int>(sizeof(float) * AudioRenderer::kChannels);
    engine->m_renderer->Render(reinterpret_cast<float*>(stream), frames);
}

bool AudioEngine::WaitForRenderedFrames(uint64_t frames, std::chrono::milliseconds timeout) const {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (renderedFrames() < frames) {
        // Without a device nothing renders while this thread waits, so it gives up at once instead
        // of running out the timeout.
        if (!hasDevice() || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

void AudioEngine::PollEvents() {
    m_renderer->SetMasterVolume(AudioListener::volume());
    if (m_device != 0) return;
    m_pendingFrames += m_app.clock().unscaledDeltaTime * m_renderer->outputRate();
    int frames = static_cast<int>(std::floor(m_pendingFrames));
    if (frames <= 0) return;
    // Carries the fraction over so that rounding does not make the sound lag. At 48000 Hz a step
    // of 0.0167 s is 801.6 frames: 801 are rendered and 0.6 is kept.
    m_pendingFrames -= frames;
    m_scratch.resize(static_cast<size_t>(frames) * AudioRenderer::kChannels);
    m_renderer->Render(m_scratch.data(), frames);
}

}  // namespace Engine
