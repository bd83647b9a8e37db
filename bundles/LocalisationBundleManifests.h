#pragma once
// The localisation manifests whose string tables come from asset bundles:
// the asset manifest takes each language's table from its own bundle
// "loc.<language>" through the asset-bundle manager; the dynamic manifest
// takes them from a bundle its caller opened and handed over.
#include <memory>
#include <string>

#include "base/Task.h"
#include "engine/content/AssetBundle.h"
#include "localisation/LocalisationManifest.h"

namespace Corvane::Localisation {

class LocalisationAssetManifest : public LocalisationManifest {
public:
    static constexpr const char* ASSET_BUNDLE_FORMAT = "loc.{0}";

    // Asks the manager for "loc.<language>" (this manifest the requester)
    // and takes its table "strings_<language>"; LoadedData is null when the
    // manager is not initialised or the bundle or table is missing.
    Base::Task<void> LoadAsync(std::string language) override;
    // Gives back the bundle reference LoadAsync took, once.
    void Unload() override;

    const std::string& AssetBundleName() const { return m_assetBundleName; }

private:
    std::string m_assetBundleName;
    bool m_holdsBundle = false;
};

class LocalisationDynamicManifest : public LocalisationManifest {
public:
    void Initialise(std::shared_ptr<Engine::AssetBundle> assetBundle) { m_assetBundle = std::move(assetBundle); }

    // Takes "strings_<language>" from the bundle handed over.
    Base::Task<void> LoadAsync(std::string language) override;
    void Unload() override { m_loadedData.reset(); }

private:
    std::shared_ptr<Engine::AssetBundle> m_assetBundle;
};

}  // namespace Corvane::Localisation
