/*
 * Joins a fixed list of authored images and a growing run-time list into one index range. Run-time
 * entries sit in a vector, and a map leads from key to vector position. Since positions leave out
 * the authored count, a change in that count calls for new Index values but leaves the map valid.
 * Pointers returned for run-time entries last only until the list is next changed.
 */
#include "ui/menus/glyphs/DynamicInlineImageSet.h"

#include <utility>

namespace Corvane::UI {

int DynamicInlineImageSet::Count() const { return AuthoredCount() + DynamicCount(); }

// With 3 authored and 2 run-time entries, index 4 is run-time position 1 and index 5 gives null,
// as does a negative index.
const AInlineImageSet::InlineImageInfo* DynamicInlineImageSet::Item(int index) const {
    if (index < 0) return nullptr;
    const int authored = AuthoredCount();
    if (index < authored) return InlineImageSet::Item(index);
    const size_t j = static_cast<size_t>(index - authored);
    return j < m_dynamicInlineImageList.size() ? &m_dynamicInlineImageList[j] : nullptr;
}

const AInlineImageSet::InlineImageInfo* DynamicInlineImageSet::GetByKey(const std::string& key) {
    if (const InlineImageInfo* authored = InlineImageSet::GetByKey(key)) return authored;
    auto it = m_dynamicInlineImageDict.find(key);
    return it == m_dynamicInlineImageDict.end() ? nullptr : &m_dynamicInlineImageList[it->second];
}

void DynamicInlineImageSet::RebuildDictionary() {
    Renumber();
    InlineImageSet::RebuildDictionary();
}

void DynamicInlineImageSet::AddImage(InlineImageInfo imageInfo) {
    imageInfo.Index = AuthoredCount() + DynamicCount();
    const size_t position = m_dynamicInlineImageList.size();
    // The key is read before the entry is moved into the list below, and emplace leaves an earlier
    // entry's mapping in place.
    if (!imageInfo.Key.empty()) m_dynamicInlineImageDict.emplace(imageInfo.Key, position);
    m_dynamicInlineImageList.push_back(std::move(imageInfo));
}

void DynamicInlineImageSet::RemoveImage(const std::string& key) {
    size_t found = m_dynamicInlineImageList.size();
    for (size_t i = 0; i < m_dynamicInlineImageList.size(); ++i) {
        if (m_dynamicInlineImageList[i].Key == key) {
            found = i;
            break;
        }
    }
    if (found == m_dynamicInlineImageList.size()) return;
    const size_t last = m_dynamicInlineImageList.size() - 1;
    m_dynamicInlineImageDict.erase(key);
    // Removing b from a, b, c, d gives a, d, c, so the order of run-time entries is not kept. When
    // the removed entry is the last, nothing has to move.
    if (found != last) {
        m_dynamicInlineImageList[found] = std::move(m_dynamicInlineImageList[last]);
        // The lookup keeps positions: the moved entry is found where it went.
        for (auto& entry : m_dynamicInlineImageDict)
            if (entry.second == last) entry.second = found;
    }
    m_dynamicInlineImageList.pop_back();
    // The moved entry still carries the Index of its old place until this runs.
    Renumber();
}

void DynamicInlineImageSet::Clear() {
    m_dynamicInlineImageList.clear();
    m_dynamicInlineImageDict.clear();
}

void DynamicInlineImageSet::Renumber() {
    const int authored = AuthoredCount();
    for (size_t i = 0; i < m_dynamicInlineImageList.size(); ++i)
        m_dynamicInlineImageList[i].Index = authored + static_cast<int>(i);
}

}  // namespace Corvane::UI
