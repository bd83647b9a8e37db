/*
 * Stands in for a real manifest by keeping one table per language in memory, from which a load
 * picks the current data.
 */
#pragma once
// A manifest whose tables are built in the test; its loads finish at once.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "localisation/LocalisationManifest.h"

namespace Corvane::Localisation::Testing {

class MemoryManifest : public LocalisationManifest {
public:
    MemoryManifest(std::string name, int sortingOrder) {
        SetName(std::move(name));
        m_sortingOrder = sortingOrder;
    }

    void AddTable(const std::string& language, std::vector<StringTableEntry> entries) {
        auto table = std::make_shared<Definitions::StringTableData>();
        table->Strings = std::move(entries);
        tables[language] = table;
        m_supportedLanguages.push_back(language);
    }

    Base::Task<void> LoadAsync(std::string language) override {
        auto it = tables.find(language);
        // A language without a table leaves the data null and the load still completes.
        m_loadedData = it == tables.end() ? nullptr : it->second;
        // Counts each load, also one that finds no table.
        ++loads;
        co_return;
    }
    // Drops just the current reference; the map keeps the table, so it can be loaded again.
    void Unload() override { m_loadedData.reset(); }

    std::map<std::string, std::shared_ptr<Definitions::StringTableData>> tables;
    int loads = 0;
};

}  // namespace Corvane::Localisation::Testing
