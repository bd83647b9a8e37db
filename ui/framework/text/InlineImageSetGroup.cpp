/*
 * Merges the entries of several member sets into one list of copies, numbered and keyed for the
 * group itself. The merge runs on the first read, when a run-time set is added or removed, and
 * when a bound member raises its change event. Except on that first read, the group then raises
 * its own event, so a change travels from member to group to listener.
 */
#include "ui/framework/text/InlineImageSetGroup.h"

#include <algorithm>

namespace Corvane::UI {

// The handler points at this group, and the members are shared and may outlive it, so it has to be
// taken off them here.
InlineImageSetGroup::~InlineImageSetGroup() { UnbindAll(); }

void InlineImageSetGroup::EnsureBuilt() const {
    if (!m_built) const_cast<InlineImageSetGroup*>(this)->RebuildDictionary();
}

int InlineImageSetGroup::Count() const {
    EnsureBuilt();
    return static_cast<int>(m_cachedInlineImageList.size());
}

const AInlineImageSet::InlineImageInfo* InlineImageSetGroup::Item(int index) const {
    EnsureBuilt();
    if (index < 0 || index >= static_cast<int>(m_cachedInlineImageList.size())) return nullptr;
    return m_cachedInlineImageList[static_cast<size_t>(index)].get();
}

const AInlineImageSet::InlineImageInfo* InlineImageSetGroup::GetByKey(const std::string& key) {
    EnsureBuilt();
    auto it = m_cachedInlineImageDict.find(key);
    return it == m_cachedInlineImageDict.end() ? nullptr : m_cachedInlineImageList[it->second].get();
}

void InlineImageSetGroup::RebuildDictionary() {
    m_built = true;
    m_cachedInlineImageDict.clear();
    size_t n = 0;
    // Sets are walked backwards and a key already taken is skipped, so the last set wins. With
    // authored sets A {x, y} and B {y, z}, y and z come from B at 0 and 1, then x from A at 2.
    auto merge = [&](const std::vector<std::shared_ptr<ASubsetInlineImageSet>>& sets) {
        for (auto set = sets.rbegin(); set != sets.rend(); ++set) {
            if (!*set) continue;
            const int count = (*set)->Count();
            for (int i = 0; i < count; ++i) {
                const InlineImageInfo* entry = (*set)->Item(i);
                if (!entry || entry->Key.empty() || m_cachedInlineImageDict.count(entry->Key)) continue;
                if (n < m_cachedInlineImageList.size())
                    m_cachedInlineImageList[n]->CopyFrom(*entry);
                else
                    m_cachedInlineImageList.push_back(std::make_unique<InlineImageInfo>(*entry));
                // CopyFrom leaves Index alone and the copy constructor brings the member's, so the
                // group's own position is written in both cases.
                m_cachedInlineImageList[n]->Index = static_cast<int>(n);
                m_cachedInlineImageDict.emplace(entry->Key, n);
                ++n;
            }
        }
    };
    merge(m_realtimeInlineImageSets);
    merge(m_inlineImageSets);
    // Surplus entries are destroyed here, so a pointer from Item or GetByKey must not be kept
    // across a rebuild; one that survives may by then describe another image.
    m_cachedInlineImageList.resize(n);
}

void InlineImageSetGroup::AddRealtimeInlineImageSet(std::shared_ptr<ASubsetInlineImageSet> imageSet) {
    if (!imageSet) return;
    imageSet->OnImageSetChanged().Add(Handler());
    m_boundInlineImageSets.push_back(imageSet);
    m_realtimeInlineImageSets.push_back(std::move(imageSet));
    RebuildDictionary(true);
}

void InlineImageSetGroup::RemoveRealtimeInlineImageSet(const std::shared_ptr<ASubsetInlineImageSet>& imageSet) {
    auto it = std::find(m_realtimeInlineImageSets.begin(), m_realtimeInlineImageSets.end(), imageSet);
    if (it != m_realtimeInlineImageSets.end()) m_realtimeInlineImageSets.erase(it);
    if (imageSet) imageSet->OnImageSetChanged().Remove(Handler());
    // Order of the bound list does not matter: move the last into the hole.
    for (size_t i = 0; i < m_boundInlineImageSets.size(); ++i) {
        if (m_boundInlineImageSets[i].lock() == imageSet) {
            m_boundInlineImageSets[i] = m_boundInlineImageSets.back();
            m_boundInlineImageSets.pop_back();
            break;
        }
    }
    RebuildDictionary(true);
}

void InlineImageSetGroup::RebindInlineImageSetChangedEvent() {
    // Must come before the clear, since UnbindAll finds the sets through that list.
    UnbindAll();
    m_boundInlineImageSets.clear();
    for (const auto& set : m_inlineImageSets) {
        if (!set) continue;
        set->OnImageSetChanged().Add(Handler());
        m_boundInlineImageSets.push_back(set);
    }
}

void InlineImageSetGroup::UnbindAll() {
    for (const auto& weak : m_boundInlineImageSets)
        if (auto set = weak.lock()) set->OnImageSetChanged().Remove(Handler());
}

void InlineImageSetGroup::OnSubImageSetChanged() { RebuildDictionary(true); }

}  // namespace Corvane::UI
