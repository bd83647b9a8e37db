#pragma once
// Where a localisation set's string tables come from: the languages it can
// load and how one language's table is brought in. The base manifest reads
// tables shipped with the app's resources; the bundle-backed manifests live
// with the asset-bundle manager.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Task.h"
#include "engine/content/Asset.h"
#include "localisation/StringTableData.h"

namespace Corvane::Localisation {

class LocalisationManifest : public Engine::DataAsset {
public:
    // A language's table is named after its key: "strings_english".
    static constexpr const char* ASSET_NAME_FORMAT = "strings_{0}";
    static std::string TableName(std::string_view language);

    // The table the last load brought in; null when it found none.
    const std::shared_ptr<Definitions::StringTableData>& LoadedData() const { return m_loadedData; }

    // Fills LoadedData with the table of `language`.
    virtual Base::Task<void> LoadAsync(std::string language) = 0;
    // Lets go of what LoadAsync brought in.
    virtual void Unload() = 0;

    bool Supports(std::string_view language) const;

    int m_sortingOrder = 1;  // lookup priority: higher comes first
    std::vector<std::string> m_supportedLanguages;

protected:
    std::shared_ptr<Definitions::StringTableData> m_loadedData;
};

// Tables shipped as resources: "BaseLocalisation/strings_<key>".
class LocalisationBaseManifest : public LocalisationManifest {
public:
    static constexpr const char* LOC_MANIFEST_NAME = "BaseLocalisationManifest";
    static constexpr const char* LOC_DATA_PATH = "BaseLocalisation/{0}";

    // The manifest itself, from "BaseLocalisation/BaseLocalisationManifest";
    // null (logged by the resources) when it is missing.
    static std::shared_ptr<LocalisationBaseManifest> LoadResource();

    Base::Task<void> LoadAsync(std::string language) override;
    void Unload() override;
    // The blocking twin of LoadAsync: loads the table now and returns it.
    std::shared_ptr<Definitions::StringTableData> Load(std::string_view language);

private:
    static std::string TablePath(std::string_view language);
};

}  // namespace Corvane::Localisation
