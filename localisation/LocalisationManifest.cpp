#include "localisation/LocalisationManifest.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/content/Resources.h"
#include "localisation/LocalisationContentTypes.h"

namespace Corvane::Localisation {

namespace {

// Completes with the asset once the resources have read it on their worker
// threads; the frame's resource pump finishes the request.
Base::Task<std::shared_ptr<Engine::Asset>> LoadTableAsync(const std::string& path) {
    auto request = Engine::Resources::LoadAsync<Definitions::StringTableData>(path);
    if (request->isDone()) co_return request->asset();
    Base::TaskCompletionSource<std::shared_ptr<Engine::Asset>> source;
    request->completed += [source](Engine::ResourceRequest& r) { source.TrySetResult(r.asset()); };
    Base::Task<std::shared_ptr<Engine::Asset>> loaded = source.Task();
    co_return co_await loaded;
}

}  // namespace

std::string LocalisationManifest::TableName(std::string_view language) {
    return Base::Format(ASSET_NAME_FORMAT, language);
}

bool LocalisationManifest::Supports(std::string_view language) const {
    return std::find(m_supportedLanguages.begin(), m_supportedLanguages.end(), language) != m_supportedLanguages.end();
}

std::shared_ptr<LocalisationBaseManifest> LocalisationBaseManifest::LoadResource() {
    RegisterContentTypes();
    return Engine::Resources::Load<LocalisationBaseManifest>(Base::Format(LOC_DATA_PATH, LOC_MANIFEST_NAME));
}

std::string LocalisationBaseManifest::TablePath(std::string_view language) {
    return Base::Format(LOC_DATA_PATH, TableName(language));
}

Base::Task<void> LocalisationBaseManifest::LoadAsync(std::string language) {
    // The manifest may go while the read is in flight; the set holds it.
    std::shared_ptr<Engine::Asset> loaded = co_await LoadTableAsync(TablePath(language));
    m_loadedData = std::dynamic_pointer_cast<Definitions::StringTableData>(loaded);
}

std::shared_ptr<Definitions::StringTableData> LocalisationBaseManifest::Load(std::string_view language) {
    m_loadedData = Engine::Resources::Load<Definitions::StringTableData>(TablePath(language));
    return m_loadedData;
}

void LocalisationBaseManifest::Unload() {
    // The resource cache lets the table go once nothing else holds it.
    m_loadedData.reset();
}

}  // namespace Corvane::Localisation
