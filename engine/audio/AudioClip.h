#pragma once
// Decoded sound: interleaved float samples (one or two channels) at the
// clip's own sample rate. The samples are immutable once made and shared
// with the mixing thread, which keeps them alive while a voice plays them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace Engine {

struct AudioClipData {
    std::vector<float> samples;  // interleaved
    int channels = 1;
    int frequency = 0;
    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

class AudioClip : public Asset {
public:
    // A clip over samples made in code (tests, generated sounds). Channels
    // must be 1 or 2 and the frequency positive; otherwise null.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency);
    // Decodes a WAV or Ogg Vorbis file (told apart by content, not by
    // extension). Null with the reason in `error` when it cannot be used.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const uint8_t> bytes, std::string& error);

    // The file of a clip resource: "Audio/Hit" is Resources/Audio/Hit.wav
    // (or .ogg) under the content root. Empty with the reason when there is none.
    static std::filesystem::path ResourceFile(std::string_view path, std::string& error);
    static std::shared_ptr<AudioClip> LoadResource(std::string_view path, std::string& error);

    int channels() const { return m_data->channels; }
    int frequency() const { return m_data->frequency; }
    int64_t samples() const { return m_data->frames(); }  // frames per channel
    float length() const;
    const std::shared_ptr<const AudioClipData>& data() const { return m_data; }

private:
    AudioClip(std::string name, std::shared_ptr<const AudioClipData> data) : m_data(std::move(data)) {
        SetName(std::move(name));
    }

    std::shared_ptr<const AudioClipData> m_data;
};

}  // namespace Engine
