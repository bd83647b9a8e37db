/*
 * Fetches one language's string table into m_loadedData, from a bundle requested through the
 * manager or from one handed over. Both forms drop the old table before they wait, so a failed
 * load leaves null and not the previous language.
 */
#include "bundles/LocalisationBundleManifests.h"

#include "bundles/AssetBundleManager.h"
#include "bundles/AwaitRequest.h"
#include "core/StringUtils.h"

namespace Corvane::Localisation {

using Corvane::AssetBundleManager::AssetBundleManager;

Base::Task<void> LocalisationAssetManifest::LoadAsync(std::string language) {
    // Must run before m_assetBundleName changes, because Unload releases by that name: going from
    // "en" to "fr" gives back "loc.en" before "loc.fr" is requested.
    Unload();
    m_loadedData.reset();
    m_assetBundleName = Core::StringUtils::Format(ASSET_BUNDLE_FORMAT, language);
    const std::shared_ptr<AssetBundleManager> manager = AssetBundleManager::Instance();
    if (!manager) co_return;
    manager->LoadAssetBundle(m_assetBundleName, this, false);
    m_holdsBundle = true;
    auto operation = manager->LoadAssetAsync<Definitions::StringTableData>(m_assetBundleName, TableName(language));
    if (operation) {
        co_await operation->WaitForCompletion();
        m_loadedData = operation->GetAsset();
    }
    // Nothing to keep: the set does not call Unload after a failed load.
    if (!m_loadedData) Unload();
}

void LocalisationAssetManifest::Unload() {
    if (!m_holdsBundle) return;
    // Lowered before the release, so an Unload after a failed load, which has already released,
    // does nothing.
    m_holdsBundle = false;
    if (const auto& manager = AssetBundleManager::Instance()) manager->UnloadAssetBundle(m_assetBundleName, this);
}

Base::Task<void> LocalisationDynamicManifest::LoadAsync(std::string language) {
    m_loadedData.reset();
    if (!m_assetBundle) co_return;
    auto request = m_assetBundle->LoadAssetAsync<Definitions::StringTableData>(TableName(language));
    co_await Corvane::AssetBundleManager::AwaitRequest(request);
    m_loadedData = request->Get<Definitions::StringTableData>();
}

}  // namespace Corvane::Localisation
