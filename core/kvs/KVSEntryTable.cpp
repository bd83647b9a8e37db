/*
 * Keeps entries in a sorted vector, with newly set keys in a small tree beside it until Fold
 * merges the two. A key is in one of them, never both, so Find and Erase try the vector first and
 * then the tree. A load runs BeginLoad, appends, then FinishLoad or AbandonLoad; between them the
 * vector may be unsorted and its new keys borrowed, so lookups must wait.
 */
#include "core/kvs/KVSEntryTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace Corvane::Core::KVS::Data {
namespace {

// Keys wait beside the table until they are this many, or an eighth of it:
// a join moves the table once for many sets.
constexpr size_t kMinWaiting = 64;

template <typename Entry>
bool KeyBefore(const Entry& entry, std::string_view key) {
    return entry.key < key;
}

}  // namespace

KVSEntryTable::Value* KVSEntryTable::Find(std::string_view key) {
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyBefore<Entry>);
    if (it != m_entries.end() && it->key == key) return &it->value;
    if (m_added.empty()) return nullptr;
    const auto added = m_added.find(key);
    return added != m_added.end() ? &added->second : nullptr;
}

const KVSEntryTable::Value* KVSEntryTable::Find(std::string_view key) const {
    return const_cast<KVSEntryTable*>(this)->Find(key);
}

void KVSEntryTable::Insert(std::string_view key, Value value) {
    m_added.emplace(std::string(key), std::move(value));
    // With 800 entries in the table the limit is 100, so the 101st waiting key triggers the join;
    // a small table joins at the 65th.
    if (m_added.size() > std::max(kMinWaiting, m_entries.size() / 8)) Fold();
}

bool KVSEntryTable::Erase(std::string_view key) {
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyBefore<Entry>);
    if (it != m_entries.end() && it->key == key) {
        m_entries.erase(it);
        return true;
    }
    const auto added = m_added.find(key);
    if (added == m_added.end()) return false;
    m_added.erase(added);
    return true;
}

void KVSEntryTable::Clear() {
    m_entries.clear();
    m_added.clear();
    // The arena goes last, because entries hold keys and scalars that live in it.
    m_loaded.reset();
}

void KVSEntryTable::Fold() {
    std::vector<Entry> joined;
    joined.reserve(size());
    auto table = m_entries.begin();
    for (auto& [key, value] : m_added) {
        for (; table != m_entries.end() && table->key < key; ++table) joined.push_back(std::move(*table));
        // The key gets its own heap block, which stays put when the vector moves the entry, so the
        // view remains valid.
        auto bytes = std::make_unique_for_overwrite<char[]>(key.size());
        if (!key.empty()) std::memcpy(bytes.get(), key.data(), key.size());
        // Braced initialisers run left to right, so the view is taken before bytes is moved from.
        joined.push_back(Entry{std::string_view(bytes.get(), key.size()), std::move(value), std::move(bytes)});
    }
    for (; table != m_entries.end(); ++table) joined.push_back(std::move(*table));
    m_entries = std::move(joined);
    m_added.clear();
}

void KVSEntryTable::BeginLoad(size_t count) {
    // Every key already held goes into the table, so that a repeated key
    // read now meets it there.
    if (!m_added.empty()) Fold();
    m_loadStart = m_entries.size();
    m_loadOutOfOrder = false;
    m_entries.reserve(m_loadStart + count);
}

void KVSEntryTable::FinishLoad() {
    const auto loaded = m_entries.begin() + static_cast<std::ptrdiff_t>(m_loadStart);
    if (loaded != m_entries.end() && !m_loaded) m_loaded = std::make_unique<KVSValueArena>(m_entries.end() - loaded);
    // Keys still view the reader's buffer here and must be copied before it goes away.
    for (auto it = loaded; it != m_entries.end(); ++it) it->key = m_loaded->Copy(it->key);

    const bool joinsInOrder = loaded == m_entries.begin() || loaded == m_entries.end() ||
                              std::prev(loaded)->key < loaded->key;
    if (!m_loadOutOfOrder && joinsInOrder) return;
    // Equal keys stay in the order they arrived, so the last of each run is
    // the value read (or set) last.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    auto out = m_entries.begin();
    // Each run of equal keys shrinks to its last entry: a=1, a=2, b=3 becomes a=2, b=3.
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
    // Entries held before the load stay; only those from m_loadStart on are dropped.
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(m_loadStart), m_entries.end());
}

}  // namespace Corvane::Core::KVS::Data
