#pragma once
// A set that merges other sets: run-time sets before authored ones,
// later-added or later-listed sets before earlier ones, and within one set
// its first entry with a key. The group hands out copies of the members'
// entries, reused in place between rebuilds.
#include <memory>
#include <vector>

#include "ui/framework/text/InlineImageSet.h"

namespace Corvane::UI {

class InlineImageSetGroup : public AInlineImageSet {
public:
    ~InlineImageSetGroup() override;

    int Count() const override;
    const InlineImageInfo* Item(int index) const override;
    const InlineImageInfo* GetByKey(const std::string& key) override;
    void RebuildDictionary() override;
    using AInlineImageSet::RebuildDictionary;

    void AddRealtimeInlineImageSet(std::shared_ptr<ASubsetInlineImageSet> imageSet);
    void RemoveRealtimeInlineImageSet(const std::shared_ptr<ASubsetInlineImageSet>& imageSet);
    // Listens to the authored member sets only (run-time sets bound earlier
    // stay merged but no longer rebuild the group).
    void RebindInlineImageSetChangedEvent();
    // Stops listening to every bound set (the group is switched off).
    void UnbindAll();

    std::vector<std::shared_ptr<ASubsetInlineImageSet>> m_inlineImageSets;

private:
    void OnSubImageSetChanged();
    void EnsureBuilt() const;
    Base::Delegate<void()> Handler() { return {this, &InlineImageSetGroup::OnSubImageSetChanged}; }

    std::vector<std::shared_ptr<ASubsetInlineImageSet>> m_realtimeInlineImageSets;
    std::vector<std::unique_ptr<InlineImageInfo>> m_cachedInlineImageList;
    std::unordered_map<std::string, size_t> m_cachedInlineImageDict;
    std::vector<std::weak_ptr<ASubsetInlineImageSet>> m_boundInlineImageSets;
    bool m_built = false;
};

}  // namespace Corvane::UI
