#pragma once
// An inline image set that also takes images at run time, after its
// authored ones: authored entries keep the indexes 0 .. A-1 and run-time
// entry j has the index A + j. Lookups by key try the authored entries
// first, so a run-time image under an authored key is listed but never
// found by key.
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/framework/text/InlineImageSet.h"

namespace Corvane::UI {

class DynamicInlineImageSet : public InlineImageSet {
public:
    int Count() const override;
    const InlineImageInfo* Item(int index) const override;
    const InlineImageInfo* GetByKey(const std::string& key) override;
    // Renumbers the run-time entries and rebuilds the authored lookup; it
    // raises no change event by itself (RebuildDictionary(true) does).
    void RebuildDictionary() override;
    using AInlineImageSet::RebuildDictionary;

    // Appends the entry; the first entry added under a key is the one the
    // key finds. An entry without a key is reachable by index only.
    void AddImage(InlineImageInfo imageInfo);
    // Removes the first run-time entry with the key, moving the last one
    // into its place; nothing happens when no run-time entry has it.
    void RemoveImage(const std::string& key);
    void Clear();
    void Rebuild() { RebuildDictionary(); }

    int DynamicCount() const { return static_cast<int>(m_dynamicInlineImageList.size()); }

private:
    int AuthoredCount() const { return InlineImageSet::Count(); }
    void Renumber();

    std::vector<InlineImageInfo> m_dynamicInlineImageList;
    // Key to position in the run-time list.
    std::unordered_map<std::string, size_t> m_dynamicInlineImageDict;
};

}  // namespace Corvane::UI
