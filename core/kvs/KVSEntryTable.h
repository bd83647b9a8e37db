#pragma once
// A dictionary's entries as one table sorted by key, in place of a tree
// node and a key string per entry: a save of thousands of keys loads into
// a few allocations (the table, and an arena of key bytes and scalars)
// and a lookup is a binary search. Keys added by sets wait in a small tree
// beside the table and join it once there are enough of them, so filling
// a large dictionary key by key does not move the whole table every time.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/kvs/KVSValue.h"
#include "core/kvs/KVSValueArena.h"

namespace Corvane::Core::KVS::Data {

class KVSEntryTable {
public:
    using Value = std::shared_ptr<IKVSValue>;

    KVSEntryTable() = default;
    KVSEntryTable(const KVSEntryTable&) = delete;
    KVSEntryTable& operator=(const KVSEntryTable&) = delete;

    size_t size() const { return m_entries.size() + m_added.size(); }
    bool empty() const { return size() == 0; }

    // The value stored under `key`, or null when the key is absent.
    Value* Find(std::string_view key);
    const Value* Find(std::string_view key) const;
    // Adds a key the table does not hold yet.
    void Insert(std::string_view key, Value value);
    // False when the key was absent.
    bool Erase(std::string_view key);
    void Clear();

    // Every entry in key order.
    template <typename F>
    void ForEach(F&& visit) const {
        auto table = m_entries.begin();
        auto added = m_added.begin();
        while (table != m_entries.end() || added != m_added.end()) {
            if (added == m_added.end() || (table != m_entries.end() && table->key < added->first)) {
                visit(table->key, table->value);
                ++table;
            } else {
                visit(std::string_view(added->first), added->second);
                ++added;
            }
        }
    }

    // A load appends entries in the order read, their keys viewing the
    // reader's bytes; FinishLoad copies those keys into the arena and, if
    // they came out of order, sorts them, a repeated key keeping the value
    // read last. AbandonLoad drops what the load appended.
    void BeginLoad(size_t count);
    void AppendLoaded(std::string_view key, Value value) {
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
    struct Entry {
        std::string_view key;
        Value value;
        // The key's bytes when it came from a set; loaded keys view the arena.
        std::unique_ptr<char[]> ownedKey;
    };
    // Moves the waiting keys into the table.
    void Fold();

    // Declared before the entries so that it outlives them.
    std::unique_ptr<KVSValueArena> m_loaded;
    std::vector<Entry> m_entries;
    std::map<std::string, Value, std::less<>> m_added;
    size_t m_loadStart = 0;
    bool m_loadOutOfOrder = false;
};

}  // namespace Corvane::Core::KVS::Data
