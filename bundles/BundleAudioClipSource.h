#pragma once
// The audio library's clips, taken from the asset bundles: the first
// request starts the preload scope "Audio" (the two audio bundles and the
// logo bundle, timed as "Load All Asset Bundles"); once it has loaded, each
// request is answered with every audio clip of its bundle. The scope waits
// for the asset-bundle manager, which the start-up sequence initialises.
// A bundle that failed, or is not in the scope, answers as not found.
#include <memory>
#include <string>

#include "bundles/AssetBundlePreloadScope.h"
#include "shell/audio/IAudioClipSource.h"

namespace Corvane::AssetBundleManager {

class BundleAudioClipSource final : public Vitrel::Audio::IAudioClipSource {
public:
    static constexpr const char* SCOPE_NAME = "Audio";
    static constexpr const char* TIMING_SCOPE_NAME = "Load All Asset Bundles";

    BundleAudioClipSource();
    // Releases the scope's bundles.
    ~BundleAudioClipSource() override;

    void LoadClips(const std::string& bundleName, Done done) override;
    // Gives the scope's bundles back; a later request loads them again.
    void UnloadAssetBundles();

    const AssetBundlePreloadScope& Scope() const { return *m_scope; }

    // Makes every audio library the controller loads from then on take its
    // clips from the bundles (in place of the content folders). The
    // start-up sequence calls it beside the manager's Initialise.
    static void UseForAudioLibraries();

private:
    // Shared with the loads under way, which may outlive the source.
    std::shared_ptr<AssetBundlePreloadScope> m_scope;
};

}  // namespace Corvane::AssetBundleManager
