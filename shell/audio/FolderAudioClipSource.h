#pragma once
// Audio bundles read from their source folders: the bundle "audiobundle" is
// every .wav and .ogg file of <root>/audiobundle, named by file name without
// extension.
// Clips decode off the main thread.
#include <filesystem>

#include "shell/audio/IAudioClipSource.h"

namespace Vitrel::Audio {

class FolderAudioClipSource final : public IAudioClipSource {
public:
    explicit FolderAudioClipSource(std::filesystem::path root) : m_root(std::move(root)) {}
    // The bundle sources of the game's content, content/Bundles.
    static std::filesystem::path DefaultRoot();

    void LoadClips(const std::string& bundleName, Done done) override;

private:
    std::filesystem::path m_root;
};

}  // namespace Vitrel::Audio
