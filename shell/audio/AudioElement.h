#pragma once
// One clip entry of the audio library. The clip is found by `Name` among the
// clips of the audio bundles when they load.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "shell/audio/AudioId.h"
#include "shell/audio/AudioType.h"

namespace Vitrel::Audio {

class AudioElement {
public:
    AudioPriority Priority = AudioPriority::Normal;
    std::shared_ptr<Engine::AudioClip> Clip;
    std::string Name;
    std::string Path;

    bool IsSyncLoad() const { return _isSyncLoad; }
    AudioId Id() const { return m_id; }
    void SetId(AudioId id) { m_id = id; }
    AudioType Type() const { return m_type; }
    void SetType(AudioType type) { m_type = type; }

    bool _isSyncLoad = false;

private:
    AudioId m_id = AudioId::None;
    AudioType m_type = AudioType::None;
};

}  // namespace Vitrel::Audio
