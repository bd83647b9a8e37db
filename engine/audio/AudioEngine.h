#pragma once
// The audio device of the application: opens an SDL audio output, mixes
// every playing audio source in the device's callback thread and takes part
// in the frame. One exists at a time (Current()); the game makes it at
// start-up, tests make one per test.
//
// When no device can be opened the game runs silently: one warning is
// logged and the frame renders (and discards) as much audio as real time
// has passed, so clips still start and end on time. Tests that need
// deterministic clip ends ask for that frame-clocked mode directly with
// openDevice = false.
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioRenderer.h"
#include "engine/runtime/FrameSystem.h"

namespace Engine {

class Application;

struct AudioEngineOptions {
    bool openDevice = true;
    int sampleRate = 48000;
    int bufferFrames = 1024;
};

class AudioEngine final : public IFrameSystem {
public:
    // Registers with `app`, which must outlive the engine.
    explicit AudioEngine(Application& app, AudioEngineOptions options = {});
    ~AudioEngine() override;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    static AudioEngine* Current();
    // Changes with every engine made, so a source can tell its engine is gone.
    uint64_t serial() const { return m_serial; }

    bool hasDevice() const { return m_device != 0; }
    int outputRate() const { return m_renderer->outputRate(); }
    static constexpr int outputChannels() { return AudioRenderer::kChannels; }
    AudioRenderer& renderer() { return *m_renderer; }
    uint64_t renderedFrames() const { return m_renderer->renderedFrames(); }

    // Waits until the device has mixed at least `frames` frames in total, or
    // the timeout passes; true when reached. For tests that read the output.
    bool WaitForRenderedFrames(uint64_t frames, std::chrono::milliseconds timeout) const;

    // Frame-clocked mode: renders the audio of the frame's real time step.
    void PollEvents() override;

private:
    static void Callback(void* self, uint8_t* stream, int length);

    Application& m_app;
    uint64_t m_serial;
    std::unique_ptr<AudioRenderer> m_renderer;
    uint32_t m_device = 0;
    bool m_sdlAudio = false;
    double m_pendingFrames = 0.0;
    std::vector<float> m_scratch;
};

}  // namespace Engine
