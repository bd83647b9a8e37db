#pragma once
// A dictionary's entries as one table sorted by key, in place of a tree
// node and a key string per entry: a save of thousands of keys loads into
// a few allocations (the table, and an arena of key bytes and scalars)
// and a lookup is a binary search. Adding a key moves the entries
// after it, which stays cheap at the sizes a save holds.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "core/kvs/KVSValue.h"
#include "core/kvs/KVSValueArena.h"

namespace Corvane::Core::KVS::Data {

class KVSEntryTable {
public:
    struct Entry {
        std::string_view key;
        std::shared_ptr<IKVSValue> value;
        // The key's bytes when the key was added by a set; loaded keys view
        // the table's arena.
        std::unique_ptr<char[]> ownedKey;
    };
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    KVSEntryTable() = default;
    KVSEntryTable(const KVSEntryTable&) = delete;
    KVSEntryTable& operator=(const KVSEntryTable&) = delete;

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    iterator find(std::string_view key);
    const_iterator find(std::string_view key) const;
    // Adds a key the table does not hold yet, copying its bytes.
    void insert(std::string_view key, std::shared_ptr<IKVSValue> value);
    void erase(const_iterator at) { m_entries.erase(at); }
    void clear();

    // A load appends entries in the order read, their keys viewing the
    // reader's bytes; FinishLoad copies those keys into one block and, if
    // they came out of order, sorts them, a repeated key keeping the value
    // read last. AbandonLoad drops what the load appended.
    void BeginLoad(size_t count);
    void AppendLoaded(std::string_view key, std::shared_ptr<IKVSValue> value) {
        if (m_entries.size() > m_loadStart && !(m_entries.back().key < key)) m_loadOutOfOrder = true;
        m_entries.push_back(Entry{key, std::move(value), nullptr});
    }
    void FinishLoad();
    void AbandonLoad() noexcept;
    // Where a load's scalars and keys go. The table keeps the arena for as
    // long as it exists, so the entries hold those values without counting
    // them; such a value is never handed out.
    std::unique_ptr<KVSValueArena>& LoadedScalars() { return m_loaded; }

private:
    // Declared before the entries so that they outlive them.
    std::unique_ptr<KVSValueArena> m_loaded;
    std::vector<Entry> m_entries;
    size_t m_loadStart = 0;
    bool m_loadOutOfOrder = false;
};

}  // namespace Corvane::Core::KVS::Data
