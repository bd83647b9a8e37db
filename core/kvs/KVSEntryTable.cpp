#include "core/kvs/KVSEntryTable.h"

#include <algorithm>
#include <cstring>

namespace Corvane::Core::KVS::Data {
namespace {

bool KeyBefore(const KVSEntryTable::Entry& entry, std::string_view key) { return entry.key < key; }

}  // namespace

KVSEntryTable::iterator KVSEntryTable::find(std::string_view key) {
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyBefore);
    return it != m_entries.end() && it->key == key ? it : m_entries.end();
}

KVSEntryTable::const_iterator KVSEntryTable::find(std::string_view key) const {
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyBefore);
    return it != m_entries.end() && it->key == key ? it : m_entries.end();
}

void KVSEntryTable::insert(std::string_view key, std::shared_ptr<IKVSValue> value) {
    auto bytes = std::make_unique_for_overwrite<char[]>(key.size());
    if (!key.empty()) std::memcpy(bytes.get(), key.data(), key.size());
    const std::string_view stored(bytes.get(), key.size());
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), stored, KeyBefore);
    m_entries.insert(at, Entry{stored, std::move(value), std::move(bytes)});
}

void KVSEntryTable::clear() {
    m_entries.clear();
    m_loaded.reset();
}

void KVSEntryTable::BeginLoad(size_t count) {
    m_loadStart = m_entries.size();
    m_loadOutOfOrder = false;
    m_entries.reserve(m_loadStart + count);
}

void KVSEntryTable::FinishLoad() {
    const auto loaded = m_entries.begin() + static_cast<std::ptrdiff_t>(m_loadStart);
    if (loaded != m_entries.end() && !m_loaded) m_loaded = std::make_unique<KVSValueArena>(m_entries.end() - loaded);
    for (auto it = loaded; it != m_entries.end(); ++it) it->key = m_loaded->Copy(it->key);

    const bool joinsInOrder = loaded == m_entries.begin() || loaded == m_entries.end() ||
                              std::prev(loaded)->key < loaded->key;
    if (!m_loadOutOfOrder && joinsInOrder) return;
    // Equal keys stay in the order they arrived, so the last of each run is
    // the value read (or set) last.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    auto out = m_entries.begin();
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        auto next = std::next(it);
        while (next != m_entries.end() && next->key == it->key) it = next++;
        if (out != it) *out = std::move(*it);
        ++out;
        it = next;
    }
    m_entries.erase(out, m_entries.end());
    m_loadStart = m_entries.size();
}

void KVSEntryTable::AbandonLoad() noexcept {
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(m_loadStart), m_entries.end());
}

}  // namespace Corvane::Core::KVS::Data
