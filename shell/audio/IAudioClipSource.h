#pragma once
// Where the audio library gets the clips of a named audio bundle. The
// answer comes later, on the main thread: whether the bundle was found, and
// its clips (none when it was not).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Vitrel::Audio {

class IAudioClipSource {
public:
    using Clips = std::vector<std::shared_ptr<Engine::AudioClip>>;
    using Done = std::function<void(bool found, Clips clips)>;

    virtual ~IAudioClipSource() = default;
    virtual void LoadClips(const std::string& bundleName, Done done) = 0;
};

}  // namespace Vitrel::Audio
