#pragma once
// The scalar values decoded from one map or list, kept side by side in one
// block instead of one allocation each: a save of thousands of keys loads
// without thousands of small allocations. Each value's pointer shares the
// block's ownership, so the block (and every value in it) lives while any
// of its values is still held. Internal to the decoder.
#include <cstddef>
#include <memory>
#include <algorithm>
#include <new>

#include "core/kvs/KVSValue.h"

namespace Corvane::Core::KVS {

class KVSValueArena {
public:
    explicit KVSValueArena(size_t capacity)
        : m_slots(std::make_unique_for_overwrite<Slot[]>(capacity)), m_capacity(capacity) {}
    ~KVSValueArena() {
        for (size_t i = m_used; i-- > 0;) m_slots[i].value->~IKVSValue();
    }
    KVSValueArena(const KVSValueArena&) = delete;
    KVSValueArena& operator=(const KVSValueArena&) = delete;

    // A default V in the next free slot, or nullptr when the block is full.
    template <typename V>
    V* Create() {
        static_assert(sizeof(V) <= kSlotSize && alignof(V) <= kSlotAlign, "a scalar value outgrew the slots");
        if (m_used == m_capacity) return nullptr;
        Slot& slot = m_slots[m_used];
        V* created = ::new (static_cast<void*>(slot.storage)) V();
        slot.value = created;
        ++m_used;
        return created;
    }

private:
    static constexpr size_t kSlotSize =
        std::max({sizeof(Data::KVSValueBool), sizeof(Data::KVSValueLong), sizeof(Data::KVSValueDouble),
                  sizeof(Data::KVSValueDecimal), sizeof(Data::KVSValueString), sizeof(Data::KVSValueDateTime)});
    static constexpr size_t kSlotAlign = alignof(std::max_align_t);

    struct Slot {
        alignas(kSlotAlign) std::byte storage[kSlotSize];
        // The value's own base, for its destructor.
        Data::IKVSValue* value;
    };

    std::unique_ptr<Slot[]> m_slots;
    size_t m_capacity;
    size_t m_used = 0;
};

}  // namespace Corvane::Core::KVS
