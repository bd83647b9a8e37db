/*
 * Tells the content system which C++ class stands behind each authored type name, and which member
 * behind each field name. The names are plain strings, separate from the C++ identifiers, so
 * renaming a member in code leaves its registered name unchanged. Everything runs once per
 * process, with the localisation types first because two entries here build on one of them.
 */
#include "bundles/BundlesContentTypes.h"

#include <mutex>

#include "bundles/AssetBundleFullDependencyHandler.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/LocalisationBundleManifests.h"
#include "bundles/SpriteResourceField.h"
#include "engine/content/ContentType.h"
#include "localisation/LocalisationContentTypes.h"

namespace Corvane::AssetBundleManager {

void RegisterContentTypes() {
    static std::once_flag s_once;
    // Callers that arrive together wait until the first has finished, so each returns with the
    // types in place. If the body throws, the flag stays unset and the next call starts again from
    // the top. The body must not call back into this function, as it would wait on itself.
    std::call_once(s_once, [] {
        Localisation::RegisterContentTypes();  // the manifests' base type
        using Manager = AssetBundleManager;
        using Method = Manager::BundleDistributionMethod;
        Engine::ContentEnum<Method>("Corvane.AssetBundleManager.BundleDistributionMethod",
                                    {{"Embedded", Method::Embedded},
                                     {"Remote", Method::Remote},
                                     {"Both", Method::Both},
                                     {"None", Method::None}});
        Engine::ContentType<Manager::AssetBundleInfo>("Corvane.AssetBundleManager.AssetBundleInfo")
            .Field("LoadInMemory", &Manager::AssetBundleInfo::LoadInMemory)
            .Field("AssetBundleName", &Manager::AssetBundleInfo::AssetBundleName)
            .Field("CRC", &Manager::AssetBundleInfo::CRC)
            .Field("m_androidDistributionMethod", &Manager::AssetBundleInfo::m_androidDistributionMethod);
        Engine::ContentType<Manager>("Corvane.AssetBundleManager.AssetBundleManager")
            .Field("m_assetBundles", &Manager::m_assetBundles)
            .Field("m_largestInMemoryAssetBundle", &Manager::m_largestInMemoryAssetBundle)
            .Field("m_manifestHash", &Manager::m_manifestHash)
            .Field("m_manifestCRC", &Manager::m_manifestCRC);
        Engine::ContentType<AssetBundleFullDependencyHandler>(
            "Corvane.AssetBundleManager.AssetBundleFullDependencyHandler");
        // These three members are declared in the BundleResourceField template, which has no entry
        // of its own, so they are listed under the concrete sprite type.
        Engine::ContentType<SpriteResourceField>("Corvane.AssetBundleManager.SpriteResourceField")
            .Field("m_assetBundle", &SpriteResourceField::m_assetBundle)
            .Field("m_assetName", &SpriteResourceField::m_assetName)
            .Field("m_subAssetName", &SpriteResourceField::m_subAssetName);
        // Only the base is declared: the bundle name and the held flag are run-time state that
        // LoadAsync sets.
        Engine::ContentType<Localisation::LocalisationAssetManifest>("Corvane.Localisation.LocalisationAssetManifest")
            .Base<Localisation::LocalisationManifest>();
        Engine::ContentType<Localisation::LocalisationDynamicManifest>(
            "Corvane.Localisation.LocalisationDynamicManifest")
            .Base<Localisation::LocalisationManifest>();
    });
}

}  // namespace Corvane::AssetBundleManager
